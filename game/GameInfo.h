// CGameInfo: the client's copy of the game at its table (one GameStateRecord kept up to date by
// the notifications, the running-game reply and the table view), the banker as last set here,
// the round's automatic plays and whether a round runs; it paints the information panel of the
// table view and watches how often the client had to play automatically.
#pragma once

#include "afx/AfxString.h"
#include "game/SeatHelper.h"
#include "rules/GameRecords.h"

// Status words as the client sets them; the tests are bitwise.
enum {
  GAME_STATUS_IDLE = 0,
  GAME_STATUS_READY = 4,
  GAME_STATUS_START = 5,          // running and calling
  GAME_STATUS_CALL_ENDED = 0x101, // running and playing
  GAME_STATUS_PLAYING = 0x100,
  GAME_STATUS_RUNNING_BIT = 0x1,
  GAME_STATUS_CALLING_BIT = 0x4,
  GAME_STATUS_PLAYING_BIT = 0x100,
};

// One glyph of the panel's number strip (bitmap 298: 0-9, J, Q, K, A, 13 pixels each).
struct PanelGlyph {
  int x;
  int y;
  int nGlyph;
};

enum {
  PANEL_GLYPHS = 14,
  PANEL_GLYPH_WIDTH = 13,
  PANEL_MAX_GLYPHS = 3 + 2 * 2,  // base score and two levels
  PANEL_MAX_CALL_CARDS = 4,      // corners of the called card (four packs)
};

// The glyphs of one panel number at (x, y). Face mode (levels): below 10 its digit, 10 as "1"
// at x - 8 and "0" at x + 5, 11 to 14 as J, Q, K, A. Number mode: one to three digits 13
// pixels apart. Answers the glyph count (at most 3), 0 for a value the strip cannot show.
int LayoutPanelNumber(int x, int y, int nValue, BOOL bFaceMode, PanelGlyph* pOut);

// What the information panel shows over its labels for an own chair: the glyphs of the base
// score and the two sides' levels (banker side after "庄：" at x 50, the other after "闲："
// at x 110) and the number of corners of the called card in the trump line. Before the first
// round nothing (answers 0 glyphs and 0 corners).
struct InfoPanelLayout {
  int nGlyphs;
  PanelGlyph aGlyphs[PANEL_MAX_GLYPHS];
  int nCallCorners;  // drawn 16 pixels apart from x 50 at y 58
};
void LayoutInfoPanel(const GameStateRecord& state, int nOwnChair, InfoPanelLayout& layout);

// The watchdog's verdict on one more automatic play of this client.
enum AutoPlayVerdict { AUTO_PLAY_QUIET = 0, AUTO_PLAY_WARN = 1, AUTO_PLAY_LEAVE = 2 };
// Nothing for a looker-on or without a limit (0, or below 0 from a bad record); otherwise counts the play and answers a warning
// at limit - 1 and leaving from the limit on.
AutoPlayVerdict CountAutoPlayStep(int* pnCount, int nLimit, BOOL bLookOn);

class CDC;

class CGameInfo : public CSeatHelper {
public:
  CGameInfo();
  virtual ~CGameInfo();

  GameStateRecord& GetState() { return m_state; }
  const GameStateRecord& GetState() const { return m_state; }

  int GetRound() const { return m_state.nRound; }
  int GetBaseScore() const { return m_state.nBaseScore; }
  int GetStatus() const { return m_state.nStatus; }
  void SetStatus(int nStatus) { m_state.nStatus = nStatus; }
  BOOL IsCalling() const { return (m_state.nStatus & GAME_STATUS_CALLING_BIT) != 0; }
  BOOL IsPlaying() const { return (m_state.nStatus & GAME_STATUS_PLAYING_BIT) != 0; }
  BOOL IsIdle() const { return m_state.nStatus == GAME_STATUS_IDLE; }
  BOOL IsTrickEmpty() const { return m_state.nTrickPlays == 0; }
  int GetLevel() const { return m_state.nLevel; }
  void SetLevel(int nLevel) { m_state.nLevel = nLevel; }
  int GetTrumpSuit() const { return m_state.nTrumpSuit; }
  void SetTrumpSuit(int nSuit) { m_state.nTrumpSuit = nSuit; }
  int GetBanker() const { return m_state.nBanker; }
  void SetBanker(int nChair) { m_state.nBanker = nChair; m_nSavedBanker = nChair; }
  int GetSavedBanker() const { return m_nSavedBanker; }
  void SaveBanker() { m_nSavedBanker = m_state.nBanker; }
  int GetCallChair() const { return m_state.nCallChair; }
  void SetCallChair(int nChair) { m_state.nCallChair = nChair; }
  int GetCallCard() const { return m_state.nCallCard; }
  void SetCallCard(int nCard) { m_state.nCallCard = nCard; }
  int GetCallCount() const { return m_state.nCallCount; }
  void SetCallCount(int nCount) { m_state.nCallCount = nCount; }
  int GetCallExtra() const { return m_state.nCallExtra; }
  void SetCallExtra(int nExtra) { m_state.nCallExtra = nExtra; }
  int GetThrowWait() const { return m_state.nThrowWait; }
  int GetAutoPlayLimit() const { return m_state.nAutoPlayLimit; }
  int GetDealStartChair() const { return m_state.nDealStartChair; }
  BOOL IsAnyOption4000() const { return m_state.bAnyOption4000 != 0; }
  // The own chair's exit requests of this game (the table counter of the chair).
  int GetExitRequestCount(int nChair) const;
  void AddExitRequest(int nChair);

  void GetLevelName(CString& strName) const { GetRankName(strName, m_state.nLevel); }
  // The full-width rank name of a rank value (1 = the two); empty outside 1 to 13.
  static void GetRankName(CString& strName, int nRank);

  // A round starts: the start record's head, hand and levels; status 5; banker saved; call
  // count and automatic plays back to 0. The trick, points, history and call stay.
  void StoreGameStart(const GameStartRecord& start);
  // The running game's state as the server sent it; the three own values stay.
  void ReplaceState(const GameStateRecord& state) { m_state = state; }
  // After entering: a level of 0 becomes 2; while playing a call count of 0 becomes 1.
  void PrepareEnteredState();

  BOOL IsRoundRunning() const { return m_bRoundRunning; }
  void SetRoundRunning(BOOL bRunning) { m_bRoundRunning = bRunning; }

  // The watchdog after each automatic play for this client (warns, then leaves the table).
  void CountAutoPlay();
  // Its count: one more automatic play and the verdict on it.
  AutoPlayVerdict StepAutoPlay(BOOL bLookOn)
  {
    return CountAutoPlayStep(&m_nAutoPlayCount, m_state.nAutoPlayLimit, bLookOn);
  }
  void ResetAutoPlayCount() { m_nAutoPlayCount = 0; }
  int GetAutoPlayCount() const { return m_nAutoPlayCount; }

  // The information panel in the top-left corner of the table view (Windows only).
  void DrawInfoPanel(CDC* pDC);
  void RefreshInfoPanel();

protected:
  GameStateRecord m_state;
  int m_nSavedBanker;
  int m_nAutoPlayCount;
  BOOL m_bRoundRunning;
};
