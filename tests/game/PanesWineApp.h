// The application, the recording host and the pixel helpers of the game panes' window tests.
#pragma once

#include "framework/GameApp.h"
#include "game/GamePanesHost.h"

#include <functional>
#include <string>
#include <vector>

// The application of the tests: its own chair, user id and look-on state set directly.
class CPanesTestApp : public CGameApp {
public:
  CPanesTestApp() : CGameApp("vornpanes", 31385, 1, 3) {}
  void SetIdentity(int nUserId, int nChair, BOOL bLookOn)
  {
    m_line.nUserId = nUserId;
    m_line.nChair = nChair;
    m_line.nLookOn = bLookOn;
  }
  void SetLobbyWnd(HWND hWnd) { m_line.nLobbyWnd = (int)(INT_PTR)hWnd; }
  void SetOptionWord2(DWORD dw) { m_seats.GetRoomBlock().nOptionWord2 = (int32_t)dw; }
  void SetRejoiningFlag(BOOL b) { m_bRejoining = b; }
};

CPanesTestApp& PanesApp();
// Clears the application's eight seats and sits users 1001 to 1004 (东家, 南风, 西门, 北斗) in
// chairs 0 to 3, each seat naming its own chair.
void PanesSeatFourPlayers();

// A host that paints the table background in one colour, answers fixed table facts and
// records the requests and bubbles.
class CPanesTestHost : public IGamePanesHost {
public:
  CPanesTestHost();
  GameStateRecord& GetGameState() override { return m_state; }
  int GetSavedBanker() override { return m_nSavedBanker; }
  int GetOwnChair() override { return PanesApp().GetChair(); }
  CWnd* GetTableWnd() override { return m_pTable; }
  int GetTableWidth() override { return m_nWidth; }
  int GetTableHeight() override { return m_nHeight; }
  void PaintTableBackground(CDC* pDC, const CRect& rect) override;
  COLORREF GetTableColour() override { return m_crTable; }
  void StartClockTimer() override { m_nClockStarts++; }
  RECT GetPlayedRect(int nPosition) override;
  int GetHandCount(int nPosition) override { return m_anHandCount[nPosition & 3]; }
  void DrawCardFace(CDC* pDC, int x, int y, int nCard) override;
  void ShowChatBubble(const BYTE* pRecord) override;
  BOOL AnswerLookOn(int nLookerId, BOOL bAllow) override;
  BOOL AnswerExit(int nRequesterId, BOOL bAgree) override;
  BOOL PopupExitAnswer(CWnd* pOwner, int nRequesterId, const char* pszReason64,
                       const ExitPopupPlace& place) override;

  GameStateRecord m_state;
  int m_nSavedBanker = 0;
  CWnd* m_pTable = nullptr;
  int m_nWidth = 800, m_nHeight = 600;
  COLORREF m_crTable = RGB(0, 80, 0);
  int m_nClockStarts = 0;
  int m_anHandCount[4] = {0, 0, 0, 0};
  BOOL m_bRequestsSucceed = TRUE;
  std::vector<std::string> m_log;   // "bubble:<text>", "lookon:<id>,<flag>", "exit:<id>,<flag>"
  std::vector<int> m_aDrawnCards;
};

// Dispatches messages until the condition holds or the time has passed.
BOOL PanesPumpUntil(const std::function<bool()>& condition, DWORD nTimeoutMs = 3000);
void PanesPumpFor(DWORD nMs);
// Writes the bitmap selected in the memory context as a 24-bit BMP file under the build
// folder's "artifacts" directory; answers the path (empty on failure).
std::string SaveArtifact(CDC* pDC, int nWidth, int nHeight, const char* pszName);
// A plain top-level test window of the size, shown.
HWND CreateTestWindow(int nWidth, int nHeight);
