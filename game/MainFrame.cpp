// CMainFrame: the pane layout, the skin of its splitters, the exit confirmation, the
// operation pane's commands, the entered fan-out and the details popup.
#include "game/MainFrame.h"

#include "framework/AdvertView.h"
#include "framework/GameAppCore.h"
#include "framework/GameChatView.h"
#include "framework/GameFrameWnd.h"
#include "framework/GameSkinLibrary.h"
#include "framework/GameTableView.h"
#include "framework/FrameworkDrawing.h"
#include "game/ExitRequestDlg.h"
#include "game/ExitRequestLayout.h"
#include "game/GamePaneCalls.h"
#include "game/GameSetDlg.h"
#include "game/ResultDlg.h"
#include "game/VornApp.h"
#include "game/VornAppSettings.h"
#include "net/DailyLog.h"
#include "net/SysUtil.h"

#include <cstring>

// Builds the window as a two-column splitter, with the table on the left and a nested five-row
// splitter on the right, then registers the frame as the host through which other code reaches the
// panes. The pane pointers stay NULL until OnCreateClient has made the whole layout, and the
// destructor withdraws the registration. When the game is entered, the state is prepared first and
// the panes are told afterwards. Settings, requests and game state belong to the application
// object, which the handlers look up on each call and which may be null.
IMPLEMENT_DYNCREATE(CMainFrame, CGameFrameWnd)

BEGIN_MESSAGE_MAP(CMainFrame, CGameFrameWnd)
  ON_WM_CREATE()
  ON_COMMAND(FRAME_CMD_RULES, OnRulesPage)
  ON_COMMAND(FRAME_CMD_SETTINGS, OnSettings)
  ON_COMMAND(FRAME_CMD_NOTHING, OnNothing)
  ON_COMMAND(FRAME_CMD_CLOSE, OnCloseCommand)
  ON_MESSAGE(WM_GAME_ENTERED, OnGameEntered)
  ON_MESSAGE(WM_LOBBY_GAMEDATA, OnLobbyGameData)
  ON_WM_DESTROY()
  ON_WM_CLOSE()
END_MESSAGE_MAP()

CMainFrame::CMainFrame()
    : m_pTableView(NULL), m_pScoreBoard(NULL), m_pPlayerView(NULL), m_pChatView(NULL),
      m_pUserInfoDlg(NULL), m_pOperateView(NULL), m_pAdvertView(NULL), m_pResultDlg(NULL) {}

// Each registration is cleared only if it still points to this frame. Otherwise a frame that
// registered later would lose its place, while leaving our own would keep a dangling pointer.
CMainFrame::~CMainFrame() {
  if (GetTablePanes() == this)
    SetTablePanes(NULL);
  if (GetGamePanesHost() == this)
    SetGamePanesHost(NULL);
}

int CMainFrame::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  // Answering -1 to WM_CREATE makes Windows abandon the window, so both failures here end the
  // frame's creation.
  if (CGameFrameWnd::OnCreate(lpCreateStruct) == -1)
    return -1;
  if (!m_wndDlgBar.Create(this, FRAME_DIALOG_BAR, FRAME_DIALOG_BAR_STYLE, FRAME_DIALOG_BAR)) {
    LogPrintf("main frame: the dialog bar could not be created");
    return -1;
  }
  return 0;
}

BOOL CMainFrame::CreateSidePane(int nRow, CRuntimeClass* pClass, int nHeight,
                                CCreateContext* pContext) {
  // A null class is treated like a failed creation, before CreateView can see it.
  if (pClass == NULL ||
      !m_wndSideSplitter.CreateView(nRow, 0, pClass, CSize(0, nHeight), pContext)) {
    LogPrintf("main frame: pane %d of the right column could not be created", nRow);
    return FALSE;
  }
  return TRUE;
}

BOOL CMainFrame::OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) {
  if (!m_wndSplitter.CreateStatic(this, 1, 2, WS_CHILD | WS_VISIBLE, AFX_IDW_PANE_FIRST))
    return FALSE;
  CVornApp* pApp = GetVornApp();
  FrameLayout layout;
  // The sizes depend on the screen width and two application flags; without an application both
  // flags count as FALSE.
  ComputeFrameLayout(GetSystemMetrics(SM_CXSCREEN), pApp != NULL && pApp->IsSmallScreen(),
                     pApp != NULL && pApp->IsAnonymousRoom(), layout);

  if (!m_wndSplitter.CreateView(0, 0, GetTablePaneClass(), CSize(layout.nTableWidth, 0),
                                pContext))
    return FALSE;
  // The inner splitter is a child of the outer one and takes the id of cell (0, 1). The outer
  // splitter finds its panes by these ids, so with another id the right column would not be laid
  // out.
  if (!m_wndSideSplitter.CreateStatic(&m_wndSplitter, 5, 1, WS_CHILD | WS_VISIBLE,
                                      m_wndSplitter.IdFromRowCol(0, 1)))
    return FALSE;
  if (!CreateSidePane(SIDE_ROW_OPERATE, GetOperatePaneClass(), layout.nOperateHeight, pContext) ||
      !CreateSidePane(SIDE_ROW_SCORE, GetScorePaneClass(), layout.nScoreHeight, pContext) ||
      !CreateSidePane(SIDE_ROW_ADVERT, RUNTIME_CLASS(CAdvertView), layout.nAdvertHeight,
                      pContext) ||
      !CreateSidePane(SIDE_ROW_PLAYER, GetPlayerPaneClass(), layout.nPlayerHeight, pContext))
    return FALSE;
  // The chat is the one pane whose failure is tolerated. A static splitter needs a window in every
  // cell, so a blank pane fills the row; if that fails too, the frame is not created.
  BOOL bChat = m_wndSideSplitter.CreateView(SIDE_ROW_CHAT, 0, GetChatPaneClass(), CSize(0, 0),
                                            pContext);
  if (!bChat) {
    LogPrintf("main frame: the chat pane could not be created; a blank pane takes its place");
    if (!CreateSidePane(SIDE_ROW_CHAT, GetBlankChatPaneClass(), 0, pContext))
      return FALSE;
  }

  // From here on all cells are filled. The pointers are stored before the frame registers as host,
  // so callers find the panes, and before ApplySkin, which hands two of them on.
  m_pTableView = m_wndSplitter.GetPane(0, 0);
  m_pOperateView = m_wndSideSplitter.GetPane(SIDE_ROW_OPERATE, 0);
  m_pScoreBoard = m_wndSideSplitter.GetPane(SIDE_ROW_SCORE, 0);
  m_pAdvertView = m_wndSideSplitter.GetPane(SIDE_ROW_ADVERT, 0);
  m_pPlayerView = m_wndSideSplitter.GetPane(SIDE_ROW_PLAYER, 0);
  // With the blank pane in place this stays NULL, so GetChatView answers NULL instead of a window
  // that is no chat.
  m_pChatView = bChat ? m_wndSideSplitter.GetPane(SIDE_ROW_CHAT, 0) : NULL;
  // The operation pane keeps its height; the other bars can be dragged.
  m_wndSideSplitter.SetTracking(CSplitterWnd::vSplitterBar1, FALSE);
  SetTablePanes(this);
  SetGamePanesHost(this);
  ApplySkin();
  return TRUE;
}

// The cast gives NULL both for a missing pane and for one of another class, so callers must check
// the result.
CGameTableView* CMainFrame::GetTableView() { return dynamic_cast<CGameTableView*>(m_pTableView); }

CGameChatView* CMainFrame::GetChatView() { return dynamic_cast<CGameChatView*>(m_pChatView); }

CGamePlayerView* CMainFrame::GetPlayerView() { return AsFrameworkPlayerView(m_pPlayerView); }

// This getter and the two below answer the address of an object inside the application. The caller
// does not own it and gets NULL when there is no application.
CVornSkin* CMainFrame::GetSkinManager() {
  CVornApp* pApp = GetVornApp();
  return pApp != NULL ? &pApp->GetVornSkin() : NULL;
}

CGameNotifyHandler* CMainFrame::GetNotifyHandler() {
  CVornApp* pApp = GetVornApp();
  return pApp != NULL ? &pApp->GetNotify() : NULL;
}

CGameRequest* CMainFrame::GetRequestSender() {
  CVornApp* pApp = GetVornApp();
  return pApp != NULL ? &pApp->GetRequest() : NULL;
}

// The splitters share the same two bitmaps. The pane calls below may receive NULL if this runs
// before the panes exist.
void CMainFrame::ApplySkin() {
  HBITMAP hVertical = CSkinLibrary::GetBitmapRes("SplitterVerBK");
  HBITMAP hHorizontal = CSkinLibrary::GetBitmapRes("SplitterHorBK");
  CBarSplitterWnd* apSplitters[3] = {&m_wndSplitter, &m_wndSideSplitter, &m_wndSpareSplitter};
  for (CBarSplitterWnd* pSplitter : apSplitters) {
    pSplitter->SetBarStyle(CBarSplitterWnd::barStyleTiled);
    pSplitter->SetBarBitmaps(hVertical, hHorizontal);
  }
  TableLoadSkin(m_pTableView);
  OperateLoadSkin(m_pOperateView);
}

// TRUE lets the exit go ahead. Without an application there is nothing to ask about, so the answer
// is TRUE.
BOOL CMainFrame::ConfirmExit() {
  CVornApp* pApp = GetVornApp();
  if (pApp == NULL)
    return TRUE;
  int nMade = pApp->GetGameInfo()->GetExitRequestCount(pApp->GetChair());
  // While this chair has exit requests left, and outside auto-match rooms, the exit goes through
  // the request dialog and only its OK confirms. With a limit of 3, counts 0 to 2 would come this
  // way and 3 would fall through to the boxes below.
  if (!pApp->IsAutoMatchRoom() && nMade < EXIT_REQUESTS_PER_GAME) {
    PlayResourceSound(29015);
    CExitRequestDlg dlg(this);
    return dlg.DoModal() == IDOK;
  }
  int nSeconds = 5;
  // Here the box only informs: whichever button ends it, the exit is refused.
  if (pApp->IsLeaveForbidden()) {
    pApp->CountdownBox("生命不息，战斗不止，请继续游戏。\r\n(如果有玩家长时间不活动，请您等待2分钟后再退出)",
                       "确定", "取消", &nSeconds, 0);
    return FALSE;
  }
  // Any result other than IDCANCEL counts as consent, not just the OK button.
  return pApp->CountdownBox("游戏还没有结束，现在退出要扣你分，还要扣你银子。确定退出吗？", "确定",
                            "取消", &nSeconds, 33) != IDCANCEL;
}

void CMainFrame::OnRulesPage() {
  CVornApp* pApp = GetVornApp();
  if (pApp == NULL)
    return;
  CWaitCursor wait;
  // The portal address of the application INI file, which ends with a slash.
  char szBase[512];
  // A missing entry gives the default address; one longer than 511 characters is cut to fit the
  // buffer.
  GetPrivateProfileStringA("PORTAL", "Address", APP_DEFAULT_PORTAL, szBase, sizeof(szBase),
                           pApp->GetAppIniPath());
  pApp->OpenUrl(MakeRulesUrl(szBase, "vorn"), FALSE);
}

void CMainFrame::OnSettings() {
  CVornApp* pApp = GetVornApp();
  if (pApp == NULL)
    return;
  CGameSetDlg dlg(this);
  dlg.m_nSilence = pApp->GetSilence();
  // The dialog does not show this value, but it must be loaded: SetSettings stores all three, and
  // the constructor's 0 would otherwise overwrite the saved colour.
  dlg.m_nBankerColor = pApp->GetBankerColor();
  dlg.m_nRejectKanPaiAsk = pApp->GetRejectKanPaiAsk();
  if (dlg.DoModal() != IDOK)
    return;
  pApp->SetSettings(dlg.m_nSilence, dlg.m_nBankerColor, dlg.m_nRejectKanPaiAsk);
  TableInvalidate();
  ScoreBoardRedraw();
}

void CMainFrame::OnNothing() {}

// Goes through WM_CLOSE so that the command and the window's own close button share one path.
void CMainFrame::OnCloseCommand() { SendMessage(WM_CLOSE); }

LRESULT CMainFrame::OnGameEntered(WPARAM wParam, LPARAM lParam) {
  CVornApp* pApp = GetVornApp();
  if (pApp != NULL)
    pApp->GetGameInfo()->PrepareEnteredState();
  ChatSendEntered();
  OperateSendEntered();
  PlayerSendEntered();
  TableSendEntered();
  ScoreSendEntered();
  if (m_pAdvertView != NULL && m_pAdvertView->GetSafeHwnd() != NULL && pApp != NULL) {
    CString strUrl = pApp->GetAdvertUrl();
    // The message is posted and handled after strUrl is gone, so the text travels in a heap copy
    // with room for its NUL. Once posted, the copy belongs to the receiver; it is freed here only
    // when posting fails.
    char* pszCopy = new char[strUrl.GetLength() + 1];
    memcpy(pszCopy, (LPCSTR)strUrl, strUrl.GetLength() + 1);
    if (!m_pAdvertView->PostMessage(WM_GAME_ENTERED, (WPARAM)pszCopy, 0))
      delete[] pszCopy;
  }
  if (m_wndDlgBar.GetSafeHwnd() != NULL)
    m_wndDlgBar.PostMessage(WM_GAME_ENTERED, 0, 0);
  return 0;
}

LRESULT CMainFrame::OnLobbyGameData(WPARAM wParam, LPARAM lParam) {
  // The sender's record is valid during the call only and not ours to change: a copy is shown.
  const SeatRecord* pSent = reinterpret_cast<const SeatRecord*>(wParam);
  if (pSent == NULL)
    return 0;
  SeatRecord record = *pSent;
  ShowUserDetails(&record);
  return 0;
}

// May overwrite the name in pRecord, so pass a record that can be changed.
void CMainFrame::ShowUserDetails(SeatRecord* pRecord) {
  if (pRecord == NULL)
    return;
  CVornApp* pApp = GetVornApp();
  // A player at a chair (not a looker-on) shows the chair's current name.
  if (pApp != NULL && pRecord->nLookOn == 0 && pRecord->nChair >= 0 && pRecord->nChair < 4) {
    CString strName = pApp->GetSeatName(pRecord->nChair);
    CopyBounded(pRecord->szName, strName, sizeof(pRecord->szName));
  }
  // The previous popup is handed in and the answer replaces it, so the next call starts from the
  // current one.
  m_pUserInfoDlg = ShowUserInfoDialog(m_pUserInfoDlg, this, pRecord, m_pPlayerView, m_pTableView);
}

BOOL CMainFrame::PreTranslateMessage(MSG* pMsg) {
  // The range also covers WM_CHAR and WM_KEYUP, so one press of Enter can move the focus more than
  // once. The message is not swallowed: the base class still gets it.
  if (pMsg->message >= WM_KEYDOWN && pMsg->message <= WM_KEYLAST && pMsg->wParam == VK_RETURN)
    FocusChatInput(m_pChatView);
  return CGameFrameWnd::PreTranslateMessage(pMsg);
}

void CMainFrame::OnDestroy() {
  // The board goes before the base class handles the destruction, while the frame can still be
  // told that it is gone.
  if (m_pResultDlg != NULL && m_pResultDlg->GetSafeHwnd() != NULL)
    m_pResultDlg->DestroyWindow();  // deletes itself and forgets itself here
  CGameFrameWnd::OnDestroy();
}

void CMainFrame::OnClose() { CGameFrameWnd::OnClose(); }
