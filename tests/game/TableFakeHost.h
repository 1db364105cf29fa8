// A recording table for the card layout's tests: a fixed table size, a kept game state, and
// every repaint, sound, timer, button change and request written down.
#pragma once

#include <string.h>

#include <map>
#include <string>
#include <vector>

#include "game/CardLayout.h"

// Answers the layout's host interface from plain fields and writes down what the layout asks for,
// so a test can drive CCardLayout without a window. A test sets the fields first, runs a layout
// method and then reads what was recorded. Requests that carry data go into containers or fields
// of their own, while plain repaints and button changes become strings in one event log. The game
// state is a single record that the layout reaches by reference, so its writes show up in the
// test. TableFixture joins host and layout and builds the geometry, which has to be rebuilt if a
// flag it depends on changes later.
class CFakeTableHost : public ICardLayoutHost {
 public:
  CFakeTableHost(int nWidth = 1000, int nHeight = 700) : m_nWidth(nWidth), m_nHeight(nHeight) {
    // The record is cleared as raw bytes, so it has to stay plain data. Zero is a real card id and
    // a real chair, so a test that needs an empty list writes -1 into it.
    memset(&m_state, 0, sizeof(m_state));
    // Suits run from 0 to 3; 4 means that there is no trump suit.
    m_state.nTrumpSuit = 4;
    m_state.nLevel = 2;
    // The array has no initialiser at its declaration, so its first values come from here.
    for (int i = 0; i < 4; i++) m_abCallEnabled[i] = FALSE;
  }

  int GetTableWidth() override { return m_nWidth; }
  int GetTableHeight() override { return m_nHeight; }
  BOOL IsSmallScreen() override { return m_bSmall; }
  BOOL IsLookOn() override { return m_bLookOn; }
  int GetOwnChair() override { return m_nOwnChair; }
  GameStateRecord& GetGameState() override { return m_state; }
  int GetSavedBanker() override { return m_nSavedBanker; }
  void SetRoundRunning(BOOL b) override { m_bRoundRunning = b; }

  void RedrawHand(int nPos) override { Log("hand" + std::to_string(nPos)); }
  void RedrawPlayed(int nPos) override { Log("played" + std::to_string(nPos)); }
  void ErasePlayed(int nPos) override { Log("erase" + std::to_string(nPos)); }
  void RedrawDeckCard(int k) override { m_anDeckRedraws.push_back(k); }
  void RedrawHandSlot(int nPos, int nSlot) override { m_aSlotRedraws.push_back({nPos, nSlot}); }
  void PaintFlyStep(const RECT& rcUnion, const RECT& rcCard, int nCard) override {
    m_aFlyCards.push_back(rcCard);
  }
  void RedrawView() override { Log("view"); }

  void PlayGameSound(int nId, UINT nFlags) override { m_aSounds.push_back({nId, (int)nFlags}); }
  void PlayCallSound(int nId) override { m_anCallSounds.push_back(nId); }
  void StopAllSounds() override { Log("stopsounds"); }

  // No timer fires; the entry only shows that it is armed. Setting an id again overwrites its
  // interval, and a count of 0 after KillTimer reads as not armed.
  UINT SetTimer(UINT nId, UINT nElapse) override {
    m_mapTimers[nId] = nElapse;
    return nId;
  }
  void KillTimer(UINT nId) override { m_mapTimers.erase(nId); }
  // Adds the time up instead of waiting, which keeps the tests fast.
  void Sleep(DWORD dw) override { m_nSlept += dw; }

  void ShowPlayButton(BOOL b) override { Log(b ? "play+" : "play-"); }
  void MovePlayButton(const RECT& rc) override { m_rcPlayMoved = rc; m_bPlayMoved = TRUE; }
  void ShowReviewButtons(int n) override { Log("review" + std::to_string(n)); }
  void ShowCallButtons(BOOL b) override { m_bCallShown = b; }
  void DisableCallButtons() override {
    for (int i = 0; i < 4; i++) m_abCallEnabled[i] = FALSE;
  }
  void EnableCallButton(int nSuit, BOOL b) override { m_abCallEnabled[nSuit] = b; }
  BOOL IsCallButtonEnabled(int nSuit) override { return m_abCallEnabled[nSuit]; }

  void SetPassPending(BOOL b) override { m_bPassPending = b; }
  void ShowPassClock(int n) override { m_nPassClock = n; }

  // The call is recorded before the answer is given, so refused calls are counted as well.
  BOOL SendCallTrump(int nCard, int nExtra, int nCount) override {
    m_aCalls.push_back({nCard, nExtra, nCount});
    return m_bCallSucceeds;
  }

  // Scripted answers of the play request, first to last; past the end every play is accepted
  // with the next chair 1, not leading.
  struct PlayAnswer {
    BOOL bAccepted;
    int nNextChair, nLeading;
    std::vector<int> corrected;
  };
  BOOL SendPlay(const int* pIds, int* pCorrected, int* pnNextChair, int* pnLeading) override {
    std::vector<int> sent;
    // The whole list is scanned because -1 marks a gap and does not end it.
    for (int i = 0; i < LAYOUT_SLOTS; i++)
      if (pIds[i] != -1) sent.push_back(pIds[i]);
    m_aPlaysSent.push_back(sent);
    PlayAnswer a = {TRUE, 1, 0, {}};
    // One scripted refusal followed by a second request therefore gives a refusal and then the
    // default acceptance.
    if (m_nPlayAnswer < m_aPlayAnswers.size()) a = m_aPlayAnswers[m_nPlayAnswer++];
    if (!a.bAccepted) {
      // Only as many entries as the correction has are written. An empty correction leaves the
      // caller's buffer as it was, and the next chair and leading flag are not set on a refusal.
      for (size_t i = 0; i < a.corrected.size(); i++) pCorrected[i] = a.corrected[i];
      return FALSE;
    }
    *pnNextChair = a.nNextChair;
    *pnLeading = a.nLeading;
    return TRUE;
  }
  void RefetchGameState() override { m_nRefetches++; }
  BOOL CanPlaySelection() override { return m_bCanPlay; }
  void EndReview() override { Log("endreview"); }
  void MoveClockAfterOwnPlay(int nPos, BOOL bLeading) override {
    m_nClockPos = nPos;
    m_bLeading = bLeading;
  }
  int GetClockPosition() override { return m_nClockPos; }
  void InvalidateBubbles() override { Log("bubbles"); }

  int FindPointCard(int nCard) override {
    for (size_t i = 0; i < m_anPane.size(); i++)
      if (m_anPane[i] == nCard) return (int)i;
    return -1;
  }
  // The slot is not reserved: it counts as taken only after AddPointCard, so two calls in a row
  // give the same place. With three cards in the pane the answer is slot 3 at x = 10 + 20 * 3 =
  // 70.
  int TakeFreePointSlot(POINT* pPoint, int nCard) override {
    if ((int)m_anPane.size() >= m_nPaneSlots) return -1;
    pPoint->x = 10 + 20 * (int)m_anPane.size();
    pPoint->y = 40;
    return (int)m_anPane.size();
  }
  void AddPointCard(int nCard) override { m_anPane.push_back(nCard); }

  void Log(const std::string& s) { m_astrEvents.push_back(s); }
  BOOL HasEvent(const std::string& s) const {
    for (const std::string& e : m_astrEvents)
      if (e == s) return TRUE;
    return FALSE;
  }

  struct Sound { int nId, nFlags; };
  struct Call { int nCard, nExtra, nCount; };
  int m_nWidth, m_nHeight;
  BOOL m_bSmall = FALSE;
  BOOL m_bLookOn = FALSE;
  int m_nOwnChair = 0;
  int m_nSavedBanker = 0;
  BOOL m_bRoundRunning = FALSE;
  GameStateRecord m_state;
  std::vector<std::string> m_astrEvents;
  std::vector<int> m_anDeckRedraws;
  std::vector<std::pair<int, int>> m_aSlotRedraws;
  std::vector<RECT> m_aFlyCards;
  std::vector<Sound> m_aSounds;
  std::vector<int> m_anCallSounds;
  std::map<UINT, UINT> m_mapTimers;
  DWORD m_nSlept = 0;
  RECT m_rcPlayMoved = {0, 0, 0, 0};
  BOOL m_bPlayMoved = FALSE;
  BOOL m_bCallShown = FALSE;
  BOOL m_abCallEnabled[4];
  BOOL m_bPassPending = FALSE;
  int m_nPassClock = 0;
  BOOL m_bCallSucceeds = TRUE;
  std::vector<Call> m_aCalls;
  std::vector<int> m_anPane;
  int m_nPaneSlots = 100;
  std::vector<PlayAnswer> m_aPlayAnswers;
  size_t m_nPlayAnswer = 0;
  std::vector<std::vector<int>> m_aPlaysSent;
  int m_nRefetches = 0;
  BOOL m_bCanPlay = TRUE;
  int m_nClockPos = 3;
  BOOL m_bLeading = FALSE;
};

// A layout on a fake table, geometry built.
struct TableFixture {
  explicit TableFixture(int nWidth = 1000, int nHeight = 700, BOOL bSmall = FALSE)
      : host(nWidth, nHeight) {
    // The size class has to be known before the geometry is built, because it changes the number
    // of cards per row.
    host.m_bSmall = bSmall;
    layout.SetHost(&host);
    layout.BuildHandGeometry();
    layout.InitLayers();
  }
  // Lays the ids (terminated by -1) out as the hand of the position.
  void Hand(int nPos, std::vector<int> ids) {
    int an[LAYOUT_SLOTS];
    ClearCardList(an);
    for (size_t i = 0; i < ids.size() && i < LAYOUT_SLOTS; i++) an[i] = ids[i];
    layout.SetHand(nPos, (int)ids.size(), an);
  }
  std::vector<int> Cards(int nPos) {
    int an[LAYOUT_SLOTS];
    int n = layout.GetHandCards(nPos, an);
    return std::vector<int>(an, an + n);
  }
  // Declared before the layout, so it is destroyed after it and the layout's host pointer stays
  // valid throughout.
  CFakeTableHost host;
  CCardLayout layout;
};

// A 54-entry list from a few ids.
inline void MakeList(int* pOut, std::vector<int> ids) {
  ClearCardList(pOut);
  // A -1 among the ids is copied as a gap, and ids beyond the list's length are dropped.
  for (size_t i = 0; i < ids.size() && i < LAYOUT_SLOTS; i++) pOut[i] = ids[i];
}
