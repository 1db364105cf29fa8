// The table view under Wine: a dealt table painted with the card faces and the skin (saved as
// an artifact), masked card drawing, clicks on the own hand and the notification payloads; the
// card pictures kept ready to draw against the masked copy, a later skin and GDI leaks.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
// GCC reports a write past the end inside stb's zlib writer once it is inlined; it is not one.
#pragma GCC diagnostic ignored "-Wstringop-overflow"
#include <stb_image_write.h>
#pragma GCC diagnostic pop

#include "framework/FrameworkDrawing.h"
#include "framework/GameApp.h"
#include "framework/GameSkinLibrary.h"
#include "game/GameHost.h"
#include "game/GameInfo.h"
#include "game/GamePanesHost.h"
#include "game/TablePanes.h"
#include "game/TableView.h"
#include "rules/Cards.h"
#include <winternl.h>

#include "MessagePump.h"
#include "WindowPixels.h"

namespace {

using window_pixels::WinPath;

// The test's application: identity set directly, and the game's host with its own state.
class CTableTestApp : public CGameApp, public IVornGameHost {
 public:
  CTableTestApp() : CGameApp("vorntable", 31385, 1, 3) {}
  void SetIdentity(int nUserId, int nChair, BOOL bLookOn) {
    m_line.nUserId = nUserId;
    m_line.nChair = nChair;
    m_line.nLookOn = bLookOn;
  }
  CGameInfo* GetGameInfo() override { return &m_info; }
  int GetChairUserId(int nChair) override { return 100 + nChair; }
  int GetClockPosition() override { return m_pView ? m_pView->GetSeatPanel()->GetClockPosition() : -1; }
  CWnd* GetTablePane() override { return m_pView; }
  int ShowTimedBox(LPCSTR pszText, int nSeconds, int nStyle) override { return IDOK; }
  CGameInfo m_info;
  CTableView* m_pView = nullptr;
};
CTableTestApp theApp;

// The seat panels reach the table through the panes' host: forwarded to the view.
class CForwardingPanesHost : public IGamePanesHost {
 public:
  GameStateRecord& GetGameState() override { return theApp.m_info.GetState(); }
  int GetSavedBanker() override { return theApp.m_info.GetSavedBanker(); }
  int GetOwnChair() override { return theApp.GetChair(); }
  CWnd* GetTableWnd() override { return theApp.m_pView; }
  int GetTableWidth() override { return theApp.m_pView->GetClientWidth(); }
  int GetTableHeight() override { return theApp.m_pView->GetClientHeight(); }
  void PaintTableBackground(CDC* pDC, const CRect& rect) override {
    theApp.m_pView->PaintBackground(pDC, rect);
  }
  COLORREF GetTableColour() override { return theApp.m_pView->GetBackColour(); }
  void StartClockTimer() override { theApp.m_pView->StartClockTimer(); }
  RECT GetPlayedRect(int nPos) override { return theApp.m_pView->GetLayout().GetPlayedOrigin(nPos); }
  int GetHandCount(int nPos) override { return theApp.m_pView->GetLayout().GetHandCount(nPos); }
  void DrawCardFace(CDC* pDC, int x, int y, int nCard) override {
    theApp.m_pView->DrawCardFace(pDC, x, y, nCard);
  }
  void ShowChatBubble(const BYTE* pRecord) override { theApp.m_pView->ShowChatBubble(pRecord, 128); }
  BOOL AnswerLookOn(int, BOOL) override { return FALSE; }
  BOOL AnswerExit(int, BOOL) override { return FALSE; }
  BOOL PopupExitAnswer(CWnd*, int, const char*, const ExitPopupPlace&) override { return FALSE; }
};
CForwardingPanesHost thePanesHost;

// The captured-points pane: a column of slots right of the table.
class CRecordingPanes : public ITablePanes {
 public:
  void AddRoundScores(const GameResultRecord&) override {}
  void AddScorePlayer(SeatRecord*) override {}
  void RemoveScorePlayer(SeatRecord*) override {}
  void ResetScoreBoard() override {}
  void ClearPointCards() override { m_anCards.clear(); }
  int FindPointCard(int nCard) override {
    for (size_t i = 0; i < m_anCards.size(); i++)
      if (m_anCards[i] == nCard) return (int)i;
    return -1;
  }
  int TakeFreePointSlot(POINT* pPoint, int) override {
    pPoint->x = 10;
    pPoint->y = 20 + 14 * (int)m_anCards.size();
    return (int)m_anCards.size();
  }
  void AddPointCard(int nCard) override { m_anCards.push_back(nCard); }
  void AppendChatNotice(LPCSTR) override {}
  void ShowResult(const GameResultRecord&, const TableResultSummary& summary) override {
    m_summary = summary;
    m_nResults++;
  }
  void DrawInfoPanel(CDC*) override {}
  void CountAutoPlay() override {}
  std::vector<int> m_anCards;
  TableResultSummary m_summary = {};
  int m_nResults = 0;
};
CRecordingPanes thePanes;


LRESULT CALLBACK ParentProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  return ::DefWindowProcA(hWnd, msg, wParam, lParam);
}

int Card(int nSuit, int nRank, int nPack = 0) { return nSuit * 52 + nPack * 13 + nRank - 1; }

// A payload of little-endian ints at byte offsets.
struct Payload {
  explicit Payload(int nBytes) : ab(nBytes, 0) {}
  Payload& Set(int nOffset, int nValue) {
    memcpy(&ab[nOffset], &nValue, 4);
    return *this;
  }
  std::vector<BYTE> ab;
};

// A play notice: chair, next chair, trick complete, cards left, first play, the cards.
Payload PlayNotice(int nChair, int nNext, BOOL bComplete, int nLeft, BOOL bFirst,
                   std::vector<int> ids) {
  Payload p(84 + 4 * (int)ids.size());
  p.Set(4, nChair).Set(8, nNext).Set(12, bComplete).Set(20, nLeft).Set(60, bFirst);
  p.Set(80, (int)ids.size());
  for (size_t i = 0; i < ids.size(); i++) p.Set(84 + 4 * (int)i, ids[i]);
  return p;
}

const int kWidth = 1024, kHeight = 720;

class TableWine : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    SetGamePanesHost(&thePanesHost);
    SetTablePanes(&thePanes);
    std::string strSkin = WinPath(std::string(VORN_TEST_SOURCE_DIR) + "/skins/skin1/skin.ini");
    ASSERT_TRUE(CSkinLibrary::Apply(strSkin.c_str()));
    WNDCLASSA wc;
    memset(&wc, 0, sizeof(wc));
    wc.lpfnWndProc = ParentProc;
    wc.hInstance = ::GetModuleHandle(NULL);
    wc.lpszClassName = "VornTableTestParent";
    ::RegisterClassA(&wc);
  }
  static void TearDownTestSuite() { CSkinLibrary::Remove(); }

  void SetUp() override {
    theApp.SetIdentity(700, 0, FALSE);
    GameStateRecord& st = theApp.m_info.GetState();
    memset(&st, 0, sizeof(st));
    st.nLevel = 2;
    st.nTrumpSuit = 4;
    st.nThrowWait = 20;
    st.nDealStartChair = 1;
    for (int i = 0; i < 54; i++) st.anHand[i] = 4 * i;  // four suits, ranks spread
    theApp.m_info.SetRoundRunning(FALSE);
    thePanes.m_anCards.clear();
    thePanes.m_nResults = 0;
    m_hParent = ::CreateWindowExA(0, "VornTableTestParent", "table", WS_POPUP | WS_VISIBLE |
                                  WS_CLIPCHILDREN, 0, 0, kWidth, kHeight, NULL, NULL,
                                  ::GetModuleHandle(NULL), NULL);
    ASSERT_TRUE(m_hParent != NULL);
    CreateView();
  }
  void TearDown() override {
    ::DestroyWindow(m_hParent);  // the view deletes itself with its window
    theApp.m_pView = nullptr;
    Pump(20);
  }
  void CreateView() {
    m_pView = new CTableView;
    theApp.m_pView = m_pView;
    ASSERT_TRUE(m_pView->Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, kWidth, kHeight),
                                CWnd::FromHandle(m_hParent), 0xE900, NULL));
    m_pView->OnInitialUpdate();
    m_pView->LoadSkin();
    m_pView->LayOut();
    Pump(50);
  }
  void DestroyView() {
    m_pView->DestroyWindow();  // the view deletes itself with its window
    m_pView = theApp.m_pView = nullptr;
    Pump(20);
  }
  CCardLayout& Layout() { return m_pView->GetLayout(); }
  void Deal() {
    theApp.m_info.SetStatus(5);
    theApp.m_info.SetRoundRunning(TRUE);
    m_pView->OnRoundStart(nullptr, 0);
    for (int i = 0; i < 216 && Layout().IsDealing(); i++) Layout().DealStep();
  }
  // The view's pixels as the screen shows them (buttons included), top row first.
  std::vector<DWORD> Capture() {
    Pump(50);
    return window_pixels::Capture(m_pView->GetSafeHwnd(), kWidth, kHeight);
  }
  static void SaveArtifact(const std::vector<DWORD>& px, const char* pszName) {
    EXPECT_TRUE(window_pixels::SaveArtifact(px, kWidth, kHeight, pszName));
  }
  HWND m_hParent = NULL;
  CTableView* m_pView = nullptr;
};

BOOL IsWhitish(DWORD p) { return ((p >> 16) & 0xFF) > 200 && ((p >> 8) & 0xFF) > 200 && (p & 0xFF) > 200; }

TEST_F(TableWine, CardMasksAreMonochromeAndKeepTheBackgroundOutsideTheCorners) {
  // Whatever depth the library's masks load with, the masked copy leaves the background
  // outside the card's rounded corners and draws the face inside.
  CClientDC dcView(m_pView);
  CDC mem;
  mem.CreateCompatibleDC(&dcView);
  CBitmap bmp;
  bmp.CreateCompatibleBitmap(&dcView, 100, 120);
  CBitmap* pOld = mem.SelectObject(&bmp);
  mem.FillSolidRect(0, 0, 100, 120, RGB(0, 200, 0));
  m_pView->DrawCardFace(&mem, 10, 10, Card(2, 12));
  EXPECT_EQ(RGB(0, 200, 0), mem.GetPixel(10, 10) & 0xFFFFFF);       // outside the corner
  EXPECT_EQ(RGB(0, 200, 0), mem.GetPixel(5, 50) & 0xFFFFFF);        // beside the card
  EXPECT_TRUE(IsWhitish(mem.GetPixel(10 + 8, 10 + 60)));            // the face's paper
  EXPECT_NE(RGB(0, 200, 0), mem.GetPixel(10 + 3, 10 + 48) & 0xFFFFFF);  // the edge is drawn
  mem.SelectObject(pOld);
}

TEST_F(TableWine, DealtTableWithCallsPlaysAndABubble) {
  Deal();
  for (int p = 0; p < 4; p++) EXPECT_EQ(54, Layout().GetHandCount(p)) << p;
  EXPECT_FALSE(Layout().IsDealing());
  EXPECT_TRUE(m_pView->m_bPassPending);
  EXPECT_TRUE(::IsWindowVisible(::GetDlgItem(m_pView->GetSafeHwnd(), IDC_TABLE_CALL0)));
  EXPECT_TRUE(::IsWindowVisible(::GetDlgItem(m_pView->GetSafeHwnd(), IDC_TABLE_HINT)));
  EXPECT_FALSE(::IsWindowVisible(::GetDlgItem(m_pView->GetSafeHwnd(), IDC_TABLE_PLAY)));
  // The own hand is sorted, highest first.
  int t = 4, l = 2;
  for (int j = 1; j < 54; j++)
    EXPECT_GE(GetCardSortKey(Layout().m_aHand[3][j - 1].nCard, t, l),
              GetCardSortKey(Layout().m_aHand[3][j].nCard, t, l));

  // Chair 2 (the top seat) calls with two cards; the call phase ends with the own banker.
  GameStateRecord& st = theApp.m_info.GetState();
  st.nCallChair = 2;
  st.nCallCard = -1;
  st.nCallCount = 2;
  m_pView->OnTrumpCalled(nullptr, 0);
  EXPECT_EQ(2, Layout().GetPlayedCount(1));
  theApp.m_info.SetStatus(0x101);
  theApp.m_info.SetBanker(0);
  theApp.m_info.SetTrumpSuit(2);
  st.nCallCard = Card(2, 2);
  m_pView->OnCallEnded(nullptr, 0);
  EXPECT_EQ(0, Layout().GetPlayedCount(1));
  EXPECT_EQ(3, m_pView->GetSeatPanel()->GetClockPosition());
  theApp.m_info.SetStatus(0x100);
  m_pView->OnPlayPhaseStart();

  // The own lead was a pair; then the right, top and left seats follow.
  int anLead[LAYOUT_SLOTS];
  ClearCardList(anLead);
  anLead[0] = Card(0, 9, 1);
  anLead[1] = Card(0, 9, 2);
  Layout().SetPlayedCards(3, 2, anLead);
  Layout().SetLeadCards(anLead, LAYOUT_SLOTS);
  int anHand[LAYOUT_SLOTS];
  Layout().GetHandCards(3, anHand);
  anHand[0] = anHand[1] = -1;
  Layout().SetHand(3, 52, anHand);
  Payload p1 = PlayNotice(3, 2, FALSE, 52, FALSE, {Card(0, 4, 1), Card(0, 4, 2)});
  m_pView->OnCardsPlayed(p1.ab.data(), (int)p1.ab.size());
  Payload p2 = PlayNotice(2, 1, FALSE, 52, FALSE, {Card(0, 12, 1), Card(0, 11, 3)});
  m_pView->OnCardsPlayed(p2.ab.data(), (int)p2.ab.size());
  Payload p3 = PlayNotice(1, 0, FALSE, 52, FALSE, {Card(0, 13, 1), Card(0, 13, 3)});
  m_pView->OnCardsPlayed(p3.ab.data(), (int)p3.ab.size());
  for (int p = 0; p < 3; p++) EXPECT_EQ(2, Layout().GetPlayedCount(p)) << p;
  EXPECT_EQ(52, Layout().GetHandCount(0));
  EXPECT_EQ(3, m_pView->GetSeatPanel()->GetClockPosition());
  EXPECT_TRUE(::IsWindowVisible(::GetDlgItem(m_pView->GetSafeHwnd(), IDC_TABLE_PLAY)));

  // Two cards of the own hand picked with the mouse stand higher.
  RECT hand = Layout().GetHandRect(3);
  int nLast = Layout().GetLastCardSlot(3);
  const CardSlot& s = Layout().m_aHand[3][nLast];
  m_pView->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON,
                       MAKELPARAM(hand.left + s.x + 40, hand.top + s.y + 50));
  m_pView->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON,
                       MAKELPARAM(hand.left + Layout().m_aHand[3][nLast - 1].x + 5, hand.top + 60));
  EXPECT_EQ(2, Layout().GetSelectedCount(3));
  EXPECT_EQ(HAND_ROW_Y - RAISE_Y, Layout().m_aHand[3][nLast].y);

  // A chat line of the top seat shows as a bubble.
  Payload chat(128);
  chat.Set(0, 102).Set(12, 2);
  strcpy((char*)&chat.ab[48], "<>快出牌啊");
  m_pView->ShowChatBubble(chat.ab.data(), (int)chat.ab.size());
  EXPECT_TRUE(m_pView->m_bubbles.IsShown(1));

  m_pView->Redraw();
  std::vector<DWORD> px = Capture();
  SaveArtifact(px, "table-dealt.png");
  // A face of the own hand, a back of the left hand and a played face on the left.
  RECT rcCard = Layout().GetCardRect(3, Layout().GetFirstCardSlot(3));
  EXPECT_TRUE(IsWhitish(px[(size_t)(rcCard.top + 60) * kWidth + rcCard.left + 8]));
  // The left hand's backs are the skin's blue picture, over the green cloth.
  RECT left = Layout().GetHandRect(0);
  DWORD pxBack = px[(size_t)(left.top + 106 + 25) * kWidth + left.left + 34];
  EXPECT_GT((int)(pxBack & 0xFF), (int)((pxBack >> 8) & 0xFF) + 40) << std::hex << pxBack;
  RECT played = Layout().GetPlayedRect(0);
  EXPECT_TRUE(IsWhitish(px[(size_t)(played.top + 60) * kWidth + played.left + 8]));
}

TEST_F(TableWine, PayloadsThatDoNotHoldWhatTheyClaimAreDropped) {
  Deal();
  theApp.m_info.SetStatus(0x100);
  struct Row {
    const char* pszWhat;
    Payload payload;
  } rows[] = {
      {"too many cards", PlayNotice(1, 2, FALSE, 52, TRUE, std::vector<int>(55, 3))},
      {"a chair off the table", PlayNotice(9, 2, FALSE, 52, TRUE, {3, 4})},
      {"a next chair off the table", PlayNotice(1, -1, FALSE, 52, TRUE, {3, 4})},
  };
  for (Row& r : rows) {
    SCOPED_TRACE(r.pszWhat);
    m_pView->OnCardsPlayed(r.payload.ab.data(), (int)r.payload.ab.size());
    EXPECT_EQ(54, Layout().GetHandCount(0));
    EXPECT_EQ(0, Layout().GetPlayedCount(0));
  }
  // A list that runs past the payload's end.
  Payload cut = PlayNotice(1, 2, FALSE, 52, TRUE, {3, 4});
  m_pView->OnCardsPlayed(cut.ab.data(), (int)cut.ab.size() - 2);
  EXPECT_EQ(0, Layout().GetPlayedCount(0));
  m_pView->OnTrickWon(cut.ab.data(), 8);  // points of chairs 0-3 missing
  EXPECT_EQ(0, m_pView->GetSeatPanel()->m_aPlate[0].nPoints);
  m_pView->OnGameResult(cut.ab.data(), (int)cut.ab.size());  // far shorter than a result
  // The full notice is taken.
  m_pView->OnCardsPlayed(cut.ab.data(), (int)cut.ab.size());
  EXPECT_EQ(2, Layout().GetPlayedCount(0));
  EXPECT_EQ(52, Layout().GetHandCount(0));
}

TEST_F(TableWine, ClicksDoNothingDuringTheDealAndARightClickBesideTheHandClears) {
  theApp.m_info.SetStatus(5);
  m_pView->OnRoundStart(nullptr, 0);
  for (int i = 0; i < 40; i++) Layout().DealStep();
  RECT hand = Layout().GetHandRect(3);
  const CardSlot& s = Layout().m_aHand[3][0];
  m_pView->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(hand.left + s.x + 5, hand.top + 60));
  EXPECT_EQ(0, Layout().GetSelectedCount(3));  // the deal runs
  for (int i = 40; i < 216; i++) Layout().DealStep();
  m_pView->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(hand.left + s.x + 5, hand.top + 60));
  EXPECT_EQ(1, Layout().GetSelectedCount(3));
  m_pView->SendMessage(WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(20, 200));
  EXPECT_EQ(0, Layout().GetSelectedCount(3));
}

BOOL Visible(CTableView* pView, int nId) {
  return ::IsWindowVisible(::GetDlgItem(pView->GetSafeHwnd(), nId));
}

TEST_F(TableWine, ALookerOnSeesNoPlayerButtons) {
  theApp.SetIdentity(700, 0, TRUE);
  m_pView->OnInitialUpdate();  // the bottom hand of a looker-on starts face down
  Deal();
  EXPECT_EQ(54, Layout().GetHandCount(3));
  EXPECT_FALSE(Layout().IsFaceUp(3));
  EXPECT_FALSE(m_pView->m_bPassPending);
  const int anIds[] = {IDC_TABLE_READY, IDC_TABLE_PLAY, IDC_TABLE_CALL0, IDC_TABLE_CALL0 + 3,
                       IDC_TABLE_HINT, IDC_TABLE_LAST_TRICK, IDC_TABLE_POINT_CARDS};
  for (int nId : anIds) EXPECT_FALSE(Visible(m_pView, nId)) << nId;
  // During trump calling neither the screenshot nor the ask-to-see button shows.
  m_pView->ShowReviewButtons(SW_SHOW);
  EXPECT_FALSE(Visible(m_pView, IDC_TABLE_SCREENSHOT));
  EXPECT_FALSE(Visible(m_pView, IDC_TABLE_ASK_TO_SEE));
  m_pView->ShowPlayButton(TRUE);
  EXPECT_FALSE(Visible(m_pView, IDC_TABLE_PLAY));
}

TEST_F(TableWine, ALookerOnIsShownTheWatchedHandUntilThePlayerForbidsIt) {
  theApp.SetIdentity(700, 2, TRUE);
  m_pView->OnInitialUpdate();
  Deal();
  theApp.m_info.SetStatus(0x100);
  // Asking to see: the button waits 15 s before it can ask again.
  ::EnableWindow(::GetDlgItem(m_pView->GetSafeHwnd(), IDC_TABLE_ASK_TO_SEE), TRUE);
  m_pView->SendMessage(WM_COMMAND, IDC_TABLE_ASK_TO_SEE, 0);
  EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(m_pView->GetSafeHwnd(), IDC_TABLE_ASK_TO_SEE)));
  m_pView->SendMessage(WM_TIMER, TIMER_ASK_TO_SEE, 0);
  EXPECT_TRUE(::IsWindowEnabled(::GetDlgItem(m_pView->GetSafeHwnd(), IDC_TABLE_ASK_TO_SEE)));
  // The hand of another chair is not for this looker-on.
  Payload other(12 + 4 * 54);
  other.Set(4, 1).Set(8, 54);
  for (int i = 0; i < 54; i++) other.Set(12 + 4 * i, 54 + i);
  m_pView->OnLookOnHand(other.ab.data(), (int)other.ab.size());
  EXPECT_FALSE(Layout().IsFaceUp(3));
  Payload hand(12 + 4 * 54);
  hand.Set(4, 2).Set(8, 54);
  for (int i = 0; i < 54; i++) hand.Set(12 + 4 * i, 4 * i);
  m_pView->OnLookOnHand(hand.ab.data(), (int)hand.ab.size());
  EXPECT_TRUE(Layout().IsFaceUp(3));
  for (int j = 1; j < 54; j++)
    EXPECT_GE(GetCardSortKey(Layout().m_aHand[3][j - 1].nCard, 4, 2),
              GetCardSortKey(Layout().m_aHand[3][j].nCard, 4, 2));
  // Another looker-on's permission changes nothing; the own one turns the hand over again.
  Payload forbid(24);
  forbid.Set(16, 701).Set(20, 0);
  m_pView->OnLookPermission(forbid.ab.data(), (int)forbid.ab.size());
  EXPECT_TRUE(Layout().IsFaceUp(3));
  forbid.Set(16, 700);
  m_pView->OnLookPermission(forbid.ab.data(), (int)forbid.ab.size());
  EXPECT_FALSE(Layout().IsFaceUp(3));
}

TEST_F(TableWine, TheNextRoundIsPreparedOnlyAtAnIdleTableAndTwiceLeavesTheSameTable) {
  Deal();
  m_pView->PrepareNextRound(2, 5);  // a round runs and the own hand holds cards
  EXPECT_EQ(54, Layout().GetHandCount(3));
  EXPECT_EQ(2, theApp.m_info.GetLevel());
  theApp.m_info.SetRoundRunning(FALSE);
  Layout().SetHandPresent(3, FALSE);
  for (int i = 0; i < 2; i++) {
    SCOPED_TRACE(i);
    m_pView->PrepareNextRound(2, 5);
    EXPECT_EQ(5, theApp.m_info.GetLevel());
    EXPECT_EQ(2, theApp.m_info.GetSavedBanker());
    EXPECT_EQ(0, theApp.m_info.GetStatus());
    for (int p = 0; p < 4; p++) EXPECT_EQ(0, Layout().GetHandCount(p));
    EXPECT_TRUE(Layout().m_aDeck[0].bPresent);
    EXPECT_TRUE(Layout().m_aDeck[215].bPresent);
    EXPECT_TRUE(Visible(m_pView, IDC_TABLE_READY));
    EXPECT_FALSE(Visible(m_pView, IDC_TABLE_SCREENSHOT));
    EXPECT_FALSE(m_pView->m_bPassPending);
    EXPECT_TRUE(m_pView->GetSeatPanel()->m_aPlate[1].bBanker);  // chair 2 sits on top
  }
}

TEST_F(TableWine, AReviewShowsForTwoSecondsAndLeavesThePlayedCards) {
  Deal();
  int anIds[LAYOUT_SLOTS];
  ClearCardList(anIds);
  anIds[0] = Card(1, 9);
  Layout().SetPlayedCards(2, 1, anIds);
  Layout().CopyPlayedToLastTrick();
  Layout().ClearPlayed(2);
  m_pView->SendMessage(WM_COMMAND, IDC_TABLE_LAST_TRICK, 0);
  EXPECT_TRUE(m_pView->m_bShowingLastTrick);
  EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(m_pView->GetSafeHwnd(), IDC_TABLE_POINT_CARDS)));
  EXPECT_EQ(0, Layout().GetPlayedCount(2));  // only the screen shows the review
  m_pView->SendMessage(WM_TIMER, LAST_TRICK_TIMER, 0);
  EXPECT_FALSE(m_pView->m_bShowingLastTrick);
  EXPECT_TRUE(::IsWindowEnabled(::GetDlgItem(m_pView->GetSafeHwnd(), IDC_TABLE_POINT_CARDS)));
  EXPECT_TRUE(::IsWindowEnabled(::GetDlgItem(m_pView->GetSafeHwnd(), IDC_TABLE_LAST_TRICK)));
}

TEST_F(TableWine, WaitingFramesCycleUntilTheAnimationStops) {
  m_pView->ShowWaiting(TRUE);
  EXPECT_EQ(0, m_pView->m_wait.GetFrame());
  for (int i = 0; i < 5; i++) m_pView->SendMessage(WM_TIMER, TIMER_WAITING, 0);
  EXPECT_EQ(1, m_pView->m_wait.GetFrame());
  m_pView->ShowWaiting(FALSE);
  m_pView->SendMessage(WM_TIMER, TIMER_WAITING, 0);
  EXPECT_EQ(-1, m_pView->m_wait.GetFrame());
}

// After a round's result the server clears the ready marks, and the handler of that notice
// starts the waiting animation while no round runs. Whatever goes on next at a full table, the
// animation must be gone: the ready button shown when the result board closes, a random seating,
// or the next round's start with its deal.
TEST_F(TableWine, TheWaitingAnimationAfterAResultEndsWhenPlayGoesOn) {
  struct Case {
    const char* pszAfter;
    void (*pfnAfter)(CTableView* pView);
  } aCases[] = {
      {"the ready button shown", [](CTableView* pView) { pView->PrepareNextRound(2, 5); }},
      {"a random seating", [](CTableView* pView) { pView->OnRandomSeated(); }},
      {"the next round's start", [](CTableView* pView) {
         theApp.m_info.SetRoundRunning(TRUE);
         pView->OnRoundStart(nullptr, 0);
       }},
      {"the ready button, then the round's start", [](CTableView* pView) {
         pView->PrepareNextRound(2, 5);
         theApp.m_info.SetRoundRunning(TRUE);
         pView->OnRoundStart(nullptr, 0);
       }},
  };
  for (const Case& c : aCases) {
    SCOPED_TRACE(c.pszAfter);
    Deal();
    std::vector<BYTE> ab(sizeof(GameResultRecord), 0);
    theApp.m_info.SetRoundRunning(FALSE);
    m_pView->OnGameResult(ab.data(), (int)ab.size());
    Layout().SetHandPresent(3, FALSE);
    // The ready marks cleared with no round running, as the notification handler does it.
    m_pView->ClearReadyMarks();
    m_pView->ShowWaiting(TRUE);
    ASSERT_TRUE(m_pView->m_wait.m_bWaiting);
    c.pfnAfter(m_pView);
    EXPECT_FALSE(m_pView->m_wait.m_bWaiting);
    EXPECT_EQ(0, m_pView->m_wait.m_nWaitTimer);
    EXPECT_EQ(-1, m_pView->m_wait.GetFrame());
  }
}

// Deletes the screenshots an earlier run of the test left; answers their name pattern.
CString ForgetScreenshots() {
  CString strPattern = theApp.GetTempDir() + "vorntable_700_*.jpg";
  WIN32_FIND_DATAA fd;
  HANDLE hFind;
  while ((hFind = ::FindFirstFileA(strPattern, &fd)) != INVALID_HANDLE_VALUE) {
    ::FindClose(hFind);
    ::DeleteFileA(theApp.GetTempDir() + fd.cFileName);
  }
  return strPattern;
}

TEST_F(TableWine, AScreenshotIsSavedUnderTheProgramsTempFolder) {
  CString strPattern = ForgetScreenshots();
  WIN32_FIND_DATAA fd;
  HANDLE hFind;
  m_pView->SendMessage(WM_COMMAND, IDC_TABLE_SCREENSHOT, 0);
  hFind = ::FindFirstFileA(strPattern, &fd);
  ASSERT_NE(INVALID_HANDLE_VALUE, hFind);
  ::FindClose(hFind);
  EXPECT_GT(fd.nFileSizeLow, 1000u);
  ::DeleteFileA(theApp.GetTempDir() + fd.cFileName);
}

// An owner-drawn button reports a quick second click as a double click; the table takes it
// as a click, so the second of two quick clicks on the screenshot button saves a picture too.
TEST_F(TableWine, AQuickSecondClickOnAButtonIsAClick) {
  CString strPattern = ForgetScreenshots();
  WIN32_FIND_DATAA fd;
  HANDLE hFind;
  HWND hButton = ::GetDlgItem(m_pView->GetSafeHwnd(), IDC_TABLE_SCREENSHOT);
  ASSERT_TRUE(hButton != NULL);
  ASSERT_TRUE(::GetWindowLongA(hButton, GWL_STYLE) & BS_OWNERDRAW);
  ::SendMessageA(hButton, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(5, 5));
  ::SendMessageA(hButton, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
  Pump(50);
  hFind = ::FindFirstFileA(strPattern, &fd);
  ASSERT_NE(INVALID_HANDLE_VALUE, hFind);
  ::FindClose(hFind);
  ::DeleteFileA(theApp.GetTempDir() + fd.cFileName);
}

TEST_F(TableWine, TheRoundResultGoesToTheBoardWithItsSummary) {
  Deal();
  std::vector<BYTE> ab(sizeof(GameResultRecord), 0);
  GameResultRecord* pResult = (GameResultRecord*)ab.data();
  pResult->nResultFlags = 0x1;
  pResult->nLastTrickPoints = 20;
  pResult->nLastTrickMultiple = 4;
  pResult->nDefenderPoints = 85;
  pResult->nNextBanker = 2;
  for (int i = 0; i < 8; i++) pResult->anChairLevel[i] = 3 + i;
  for (int i = 0; i < 4; i++) pResult->anScoreChange[i] = i % 2 ? -2 : 2;
  m_pView->OnGameResult(ab.data(), (int)ab.size());
  ASSERT_EQ(1, thePanes.m_nResults);
  EXPECT_EQ(20, thePanes.m_summary.nLastTrickPoints);
  EXPECT_EQ(4, thePanes.m_summary.nLastTrickMultiple);
  EXPECT_EQ(85, thePanes.m_summary.nDefenderPoints);
  EXPECT_EQ(2, thePanes.m_summary.nNextBanker);
  EXPECT_EQ(5, thePanes.m_summary.nNextBankerLevel);
  EXPECT_EQ(-2, thePanes.m_summary.anScoreChange[3]);
  EXPECT_EQ(9, theApp.m_info.GetState().anChairLevel[6]);
  EXPECT_FALSE(Visible(m_pView, IDC_TABLE_HINT));  // the table was reset
  EXPECT_EQ(0u, m_pView->GetClockTimerId());
  // The posted ready click finds the ready button hidden and does nothing.
  Pump(50);
  EXPECT_FALSE(Visible(m_pView, IDC_TABLE_READY));
}


// ---- the skinned buttons ---------------------------------------------------------------------

const DWORD kMagenta = 0xFF00FF;            // the skin's key colour, as the capture reads it
const DWORD kPlayNumber = 0xF8E46B;         // the play button's count, as the capture reads it

// A button's rectangle in the view's client coordinates.
RECT ButtonRect(CTableView* pView, int nId) {
  RECT rc;
  HWND hButton = ::GetDlgItem(pView->GetSafeHwnd(), nId);
  ::GetWindowRect(hButton, &rc);
  ::MapWindowPoints(NULL, pView->GetSafeHwnd(), (LPPOINT)&rc, 2);
  return rc;
}

int CountPixels(const std::vector<DWORD>& px, const RECT& rc, DWORD dwColour) {
  int n = 0;
  for (int y = rc.top; y < rc.bottom; y++)
    for (int x = rc.left; x < rc.right; x++)
      if (px[(size_t)y * kWidth + x] == dwColour) n++;
  return n;
}

std::vector<DWORD> Crop(const std::vector<DWORD>& px, const RECT& rc) {
  std::vector<DWORD> out;
  for (int y = rc.top; y < rc.bottom; y++)
    for (int x = rc.left; x < rc.right; x++) out.push_back(px[(size_t)y * kWidth + x]);
  return out;
}

// Pixels of a colour that is not a shade of grey (channels further apart than a tint).
int CountColoured(const std::vector<DWORD>& px) {
  int n = 0;
  for (DWORD p : px) {
    int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
    if (p != kMagenta && (abs(r - g) > 40 || abs(g - b) > 40 || abs(r - b) > 40)) n++;
  }
  return n;
}

TEST_F(TableWine, SkinnedButtonsShowTheTableThroughTheKeyColourOfTheirPictures) {
  Deal();
  const int anIds[] = {IDC_TABLE_READY,      IDC_TABLE_PLAY,        IDC_TABLE_CALL0,
                       IDC_TABLE_CALL0 + 1,  IDC_TABLE_CALL0 + 2,   IDC_TABLE_CALL0 + 3,
                       IDC_TABLE_SCREENSHOT, IDC_TABLE_ASK_TO_SEE,  IDC_TABLE_LAST_TRICK,
                       IDC_TABLE_POINT_CARDS, IDC_TABLE_HINT};
  for (int nId : anIds) ::ShowWindow(::GetDlgItem(m_pView->GetSafeHwnd(), nId), SW_SHOW);
  m_pView->EnableCallButton(1, TRUE);  // the others stay disabled: both looks are drawn
  m_pView->Redraw();
  std::vector<DWORD> px = Capture();
  SaveArtifact(px, "table-buttons.png");
  for (int nId : anIds) {
    SCOPED_TRACE(nId);
    RECT rc = ButtonRect(m_pView, nId);
    ASSERT_FALSE(::IsRectEmpty(&rc));
    EXPECT_EQ(0, CountPixels(px, rc, kMagenta));
    // the corner shows what the table has there, not the button's face
    DWORD dwCorner = px[(size_t)rc.top * kWidth + rc.left];
    DWORD dwCentre = px[(size_t)((rc.top + rc.bottom) / 2) * kWidth + rc.left + 2];
    EXPECT_NE(dwCorner, dwCentre) << std::hex << dwCorner;
  }
}

TEST_F(TableWine, ThePlayButtonShowsItsFaceAndCountAlsoWhileDisabled) {
  Deal();
  theApp.m_info.SetStatus(0x100);
  m_pView->GetSeatPanel()->MoveClock(3);
  int anLead[LAYOUT_SLOTS];
  ClearCardList(anLead);
  for (int i = 0; i < 4; i++) anLead[i] = Card(0, 3 + i, 3);
  Layout().SetLeadCards(anLead, LAYOUT_SLOTS);
  m_pView->ShowPlayButton(TRUE);
  HWND hPlay = ::GetDlgItem(m_pView->GetSafeHwnd(), IDC_TABLE_PLAY);
  ASSERT_TRUE(::IsWindowVisible(hPlay));
  RECT rc = ButtonRect(m_pView, IDC_TABLE_PLAY);
  RECT rcFace = {rc.left + 12, rc.top + 5, rc.left + 12 + 56, rc.top + 5 + 20};
  struct Row {
    const char* pszWhat;
    BOOL bLeading;
    int nSelected;
    BOOL bEnabled;
    int nCount;  // 0: "ThrowCenter" without a count
  } rows[] = {
      {"shao 2", FALSE, 2, FALSE, 2},
      {"duo 1", FALSE, 5, FALSE, 1},
      {"a lead of one card", TRUE, 1, TRUE, 0},
  };
  std::vector<std::vector<DWORD>> faces;
  for (const Row& r : rows) {
    SCOPED_TRACE(r.pszWhat);
    m_pView->GetSeatPanel()->SetLeading(r.bLeading);
    Layout().SelectAll(3, FALSE);
    int nSlot = Layout().GetFirstCardSlot(3);
    for (int k = 0; k < r.nSelected; k++) Layout().SetSelected(3, nSlot + k, TRUE);
    ::EnableWindow(hPlay, m_pView->UpdatePlayButton());
    EXPECT_EQ(r.bEnabled, ::IsWindowEnabled(hPlay));
    ::RedrawWindow(hPlay, NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
    std::vector<DWORD> px = Capture();
    std::string strName = std::string("table-play-") + r.pszWhat + ".png";
    for (char& c : strName)
      if (c == ' ') c = '-';
    SaveArtifact(px, strName.c_str());
    EXPECT_EQ(0, CountPixels(px, rc, kMagenta));
    std::vector<DWORD> face = Crop(px, rcFace);
    // the face picture is on screen (the skin's faces are coloured on a dark green plate)
    EXPECT_GT(CountColoured(face), 200);
    if (r.nCount > 0)
      EXPECT_GT(CountPixels(px, rcFace, kPlayNumber), 4);
    else
      EXPECT_EQ(0, CountPixels(px, rcFace, kPlayNumber));
    faces.push_back(face);
  }
  EXPECT_TRUE(faces[0] != faces[1]);  // "shao" with 2 is not "duo" with 1
  EXPECT_TRUE(faces[0] != faces[2]);
}

// ---- the card pictures kept ready to draw ----------------------------------------------------

// A memory DC holding a bitmap: colour (of the screen's format) or monochrome.
struct MemoryPicture {
  MemoryPicture(int w, int h, BOOL bMonochrome) : w(w), h(h) {
    HDC hdcScreen = ::GetDC(NULL);
    hdc = ::CreateCompatibleDC(hdcScreen);
    hBitmap = bMonochrome ? ::CreateBitmap(w, h, 1, 1, NULL)
                          : ::CreateCompatibleBitmap(hdcScreen, w, h);
    ::ReleaseDC(NULL, hdcScreen);
    hOld = ::SelectObject(hdc, hBitmap);
  }
  ~MemoryPicture() {
    ::SelectObject(hdc, hOld);
    ::DeleteObject(hBitmap);
    ::DeleteDC(hdc);
  }
  // The bitmap leaves the DC, so that it can be selected elsewhere.
  HBITMAP Release() {
    ::SelectObject(hdc, hOld);
    return hBitmap;
  }
  // The pixels as 0xRRGGBB, top row first (the bitmap leaves the DC for the read).
  std::vector<DWORD> Pixels() {
    std::vector<DWORD> px((size_t)w * h);
    BITMAPINFO bi;
    memset(&bi, 0, sizeof(bi));
    bi.bmiHeader.biSize = sizeof(bi.bmiHeader);
    bi.bmiHeader.biWidth = w;
    bi.bmiHeader.biHeight = -h;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    ::SelectObject(hdc, hOld);
    ::GetDIBits(hdc, hBitmap, 0, h, px.data(), &bi, DIB_RGB_COLORS);
    ::SelectObject(hdc, hBitmap);
    for (DWORD& p : px) p &= 0xFFFFFF;
    return px;
  }
  void Fill(COLORREF (*pfnColour)(int x, int y)) {
    for (int y = 0; y < h; y++)
      for (int x = 0; x < w; x++) ::SetPixel(hdc, x, y, pfnColour(x, y));
  }
  int w, h;
  HDC hdc;
  HBITMAP hBitmap;
  HGDIOBJ hOld;
};

COLORREF TargetColour(int x, int y) { return RGB(x * 2, y * 2, 255 - x - y); }

// A card drawn from the kept pictures has exactly the pixels of the masked copy of its
// picture (the framework's transparent copies, picture and mask selected for the one card),
// over a target of every colour, also where the picture or its mask is smaller than the card,
// where the card leaves the target and where a picture has no mask but its key colour.
TEST_F(TableWine, CardsFromTheKeptPicturesHaveThePixelsOfTheMaskedCopy) {
  struct Case {
    const char* pszWhat;
    int nPictureW, nPictureH;
    int nMaskW, nMaskH;  // 0: no mask, the key colour is left out
    int w, h;            // the card drawn
    int x, y;            // where, on a 120 x 120 target
  } aCases[] = {
      {"a face", 71, 96, 71, 96, 71, 96, 20, 10},
      {"a small back lying", 68, 50, 68, 50, 68, 50, 30, 40},
      {"a small back standing", 50, 68, 50, 68, 50, 68, 5, 5},
      {"a picture smaller than the card", 60, 80, 71, 96, 71, 96, 20, 10},
      {"a mask smaller than the card", 71, 96, 60, 80, 71, 96, 20, 10},
      {"a card partly off the target", 71, 96, 71, 96, 71, 96, 80, -30},
      {"a picture without a mask", 71, 96, 0, 0, 71, 96, 20, 10},
  };
  const COLORREF crKey = CARD_MASK_KEY;
  for (const Case& c : aCases) {
    SCOPED_TRACE(c.pszWhat);
    MemoryPicture picture(c.nPictureW, c.nPictureH, FALSE);
    picture.Fill([](int x, int y) -> COLORREF {
      // stripes of the key colour, black and white among other colours
      if (x % 9 == 0) return CARD_MASK_KEY;
      if (y % 11 == 0) return RGB(0, 0, 0);
      if ((x + y) % 13 == 0) return RGB(255, 255, 255);
      return RGB(x * 3, 255 - y * 2, (x * y) & 0xFF);
    });
    std::unique_ptr<MemoryPicture> pMask;
    if (c.nMaskW > 0) {
      pMask.reset(new MemoryPicture(c.nMaskW, c.nMaskH, TRUE));
      pMask->Fill([](int x, int y) -> COLORREF {
        return (x < 4 && y < 4) || (x * 7 + y * 3) % 5 == 0 ? RGB(255, 255, 255) : RGB(0, 0, 0);
      });
    }
    MemoryPicture expected(120, 120, FALSE);
    expected.Fill(TargetColour);
    if (pMask)
      TransparentBltMask(expected.hdc, c.x, c.y, c.w, c.h, picture.hdc, pMask->hdc, 0, 0);
    else
      TransparentBltDC(expected.hdc, c.x, c.y, c.w, c.h, picture.hdc, 0, 0, crKey);
    std::vector<DWORD> want = expected.Pixels();
    HBITMAP hPicture = picture.Release();
    HBITMAP hMask = pMask ? pMask->Release() : NULL;
    CMaskedPictures pictures(8, SHEET_CARD_W, SHEET_CARD_H);
    for (int nDraw = 0; nDraw < 2; nDraw++) {  // copied into the sheets first, then from them
      SCOPED_TRACE(nDraw);
      MemoryPicture drawn(120, 120, FALSE);
      drawn.Fill(TargetColour);
      pictures.Draw(drawn.hdc, c.x, c.y, c.w, c.h, 7, hPicture, hMask, crKey);
      EXPECT_TRUE(want == drawn.Pixels());
    }
  }
}

// The inner part (clear of the rounded corners) of a 68 x 50 card at (x, y) of a capture.
std::vector<DWORD> LyingBackInside(const std::vector<DWORD>& px, int x, int y) {
  RECT rc = {x + 6, y + 6, x + SIDE_BACK_LONG - 6, y + SIDE_BACK_SHORT - 6};
  return Crop(px, rc);
}

// A copy of the default skin in a folder of its own whose left seat's small back is the
// right seat's picture; the default skin is applied again when it goes.
struct SwappedBackSkin {
  SwappedBackSkin() {
    char szTemp[MAX_PATH];
    ::GetTempPathA(sizeof(szTemp), szTemp);
    strFolder = std::string(szTemp) + "vorn_table_swapped_skin\\";
    ::CreateDirectoryA(strFolder.c_str(), NULL);
    std::string strSource = WinPath(std::string(VORN_TEST_SOURCE_DIR) + "/skins/skin1/");
    WIN32_FIND_DATAA fd;
    HANDLE hFind = ::FindFirstFileA((strSource + "*").c_str(), &fd);
    if (hFind == INVALID_HANDLE_VALUE) return;
    do {
      if (fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) continue;
      ::CopyFileA((strSource + fd.cFileName).c_str(), (strFolder + fd.cFileName).c_str(), FALSE);
      asFiles.push_back(fd.cFileName);
    } while (::FindNextFileA(hFind, &fd));
    ::FindClose(hFind);
    // Later keys of a section do not override the first: the line itself is changed.
    std::string strIni = strFolder + "skin.ini";
    FILE* pFile = fopen(strIni.c_str(), "rb");
    if (pFile == NULL) return;
    std::string strText;
    char ab[4096];
    size_t n;
    while ((n = fread(ab, 1, sizeof(ab), pFile)) > 0) strText.append(ab, n);
    fclose(pFile);
    const std::string strOld = "CardBack_Small0=CardBack_Small0.bmp";
    size_t nAt = strText.find(strOld);
    if (nAt == std::string::npos) return;
    strText.replace(nAt, strOld.size(), "CardBack_Small0=CardBack_Small2.bmp");
    pFile = fopen(strIni.c_str(), "wb");
    if (pFile == NULL) return;
    bWritten = fwrite(strText.data(), 1, strText.size(), pFile) == strText.size();
    fclose(pFile);
  }
  ~SwappedBackSkin() {
    std::string strDefault = WinPath(std::string(VORN_TEST_SOURCE_DIR) + "/skins/skin1/skin.ini");
    CSkinLibrary::Apply(strDefault.c_str());
    for (const std::string& strFile : asFiles) ::DeleteFileA((strFolder + strFile).c_str());
    ::RemoveDirectoryA(strFolder.c_str());
  }
  std::string strFolder;
  std::vector<std::string> asFiles;
  BOOL bWritten = FALSE;
};

// The table keeps its pictures ready once drawn; a skin applied after that is what the next
// paint shows.
TEST_F(TableWine, ASkinAppliedAfterThePaintShowsItsBacks) {
  Deal();
  m_pView->Redraw();
  RECT left = Layout().GetHandRect(0), right = Layout().GetHandRect(2);
  const CardSlot& sLeft = Layout().m_aHand[0][Layout().GetLastCardSlot(0)];
  const CardSlot& sRight = Layout().m_aHand[2][Layout().GetLastCardSlot(2)];  // drawn last: on top
  std::vector<DWORD> px = Capture();
  EXPECT_FALSE(LyingBackInside(px, left.left + sLeft.x, left.top + sLeft.y) ==
               LyingBackInside(px, right.left + sRight.x, right.top + sRight.y));
  SwappedBackSkin skin;
  ASSERT_TRUE(skin.bWritten);
  ASSERT_TRUE(CSkinLibrary::Apply((skin.strFolder + "skin.ini").c_str()));
  m_pView->LoadSkin();
  m_pView->Redraw();
  px = Capture();
  SaveArtifact(px, "table-swapped-back.png");
  EXPECT_TRUE(LyingBackInside(px, left.left + sLeft.x, left.top + sLeft.y) ==
              LyingBackInside(px, right.left + sRight.x, right.top + sRight.y));
}

// The process's live GDI objects. Wine answers 0 to GetGuiResources; there they are counted
// in the process's GDI handle table, which the process environment block points at (its
// GdiSharedHandleTable: 65536 entries of 24 bytes, the type byte at 14 is 0 in a free entry).
int LiveGdiObjects() {
  DWORD n = ::GetGuiResources(::GetCurrentProcess(), GR_GDIOBJECTS);
  if (n != 0) return (int)n;
  typedef LONG(WINAPI * QueryProcess)(HANDLE, PROCESSINFOCLASS, PVOID, ULONG, PULONG);
  QueryProcess pfnQuery = (QueryProcess)(void*)::GetProcAddress(::GetModuleHandleA("ntdll.dll"),
                                                                "NtQueryInformationProcess");
  PROCESS_BASIC_INFORMATION info;
  if (pfnQuery == nullptr ||
      pfnQuery(::GetCurrentProcess(), ProcessBasicInformation, &info, sizeof(info), NULL) != 0)
    return -1;
  const BYTE* pTable = *(const BYTE* const*)((const BYTE*)info.PebBaseAddress + 0xF8);
  if (pTable == nullptr) return -1;
  int nLive = 0;
  for (int i = 0; i < 0x10000; i++)
    if (pTable[24 * i + 14] != 0) nLive++;
  return nLive;
}

// Paints, immediate repaints and skin changes leave no GDI object behind, and a table view
// takes every DC and bitmap it made with it when it goes.
TEST_F(TableWine, PaintsSkinChangesAndTheViewsEndLeaveNoGdiObjects) {
  Deal();
  m_pView->Redraw();
  for (int p = 0; p < 4; p++) m_pView->RedrawHand(p);
  int nAfterFirstPaint = LiveGdiObjects();
  ASSERT_GT(nAfterFirstPaint, 0);
  for (int i = 0; i < 30; i++) {
    if (i % 10 == 9) m_pView->LoadSkin();
    m_pView->Redraw();
    m_pView->RedrawHand(i % 4);
    m_pView->RedrawPlayed(i % 4);
  }
  EXPECT_EQ(nAfterFirstPaint, LiveGdiObjects());

  DestroyView();
  int nWithoutView = LiveGdiObjects();
  CreateView();
  Deal();
  m_pView->Redraw();
  for (int p = 0; p < 4; p++) m_pView->RedrawHand(p);
  EXPECT_GT(LiveGdiObjects(), nWithoutView);
  DestroyView();
  EXPECT_EQ(nWithoutView, LiveGdiObjects());
}

}  // namespace
