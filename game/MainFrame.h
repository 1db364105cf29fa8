// CMainFrame: the game's main window. The table view on the left and a column of five panes on
// the right (operation, score board, advert, players, chat) between skinned splitter bars; a
// dialog bar; the game's answers to the framework's hooks (pane getters, skin, exit
// confirmation); the operation pane's commands; the fan-out of WM_GAME_ENTERED; the player
// details popup the lobby asks for; Enter as a shortcut to the chat input.
#pragma once

#include "controls/BarSplitterWnd.h"
#include "framework/GameFrameWnd.h"
#include "game/GamePanesHost.h"
#include "game/TablePanes.h"
#include "game/TableSplitterWnd.h"

class CGameNotifyHandler;
class CResultDlg;
class CGameRequest;
class CVornSkin;

enum {
  FRAME_CMD_RULES = 1001,
  FRAME_CMD_SETTINGS = 1002,
  FRAME_CMD_NOTHING = 1003,
  FRAME_CMD_CLOSE = 1004,
  FRAME_DIALOG_BAR = 141,
  FRAME_DIALOG_BAR_STYLE = 10288,  // top-aligned, bottom border, tool tips, fly-by
  FRAME_USER_INFO_DIALOG = 146,
  SIDE_ROW_OPERATE = 0,
  SIDE_ROW_SCORE = 1,
  SIDE_ROW_ADVERT = 2,
  SIDE_ROW_PLAYER = 3,
  SIDE_ROW_CHAT = 4,
};

class CMainFrame : public CGameFrameWnd, public ITablePanes, public IGamePanesHost
{
  DECLARE_DYNCREATE(CMainFrame)

public:
  CMainFrame();
  ~CMainFrame() override;

  BOOL PreTranslateMessage(MSG* pMsg) override;
  CGameTableView* GetTableView() override;
  CGameChatView* GetChatView() override;
  CGamePlayerView* GetPlayerView() override;
  void ApplySkin() override;
  BOOL ConfirmExit() override;

  virtual CVornSkin* GetSkinManager();
  virtual CGameNotifyHandler* GetNotifyHandler();
  virtual CGameRequest* GetRequestSender();

  // The panes as the game's classes (null while a pane is missing).
  CWnd* GetTablePane() const { return m_pTableView; }
  CWnd* GetScoreBoard() const { return m_pScoreBoard; }
  CWnd* GetPlayerPane() const { return m_pPlayerView; }
  CWnd* GetChatPane() const { return m_pChatView; }
  CWnd* GetOperatePane() const { return m_pOperateView; }
  CWnd* GetAdvertPane() const { return m_pAdvertView; }
  CWnd* GetUserInfoDlg() const { return m_pUserInfoDlg; }
  // The round result board while one exists; the board tells the frame when it is gone.
  CResultDlg* GetResultBoard() const { return m_pResultDlg; }
  void ForgetResultBoard(CWnd* pBoard);

  // ---- ITablePanes: the score board, the chat pane's notices and the result board ----
  void AddRoundScores(const GameResultRecord& result) override;
  void AddScorePlayer(SeatRecord* pSeat) override;
  void RemoveScorePlayer(SeatRecord* pSeat) override;
  void ResetScoreBoard() override;
  void ClearPointCards() override;
  int FindPointCard(int nCard) override;
  int TakeFreePointSlot(POINT* pPoint, int nCard) override;
  void AddPointCard(int nCard) override;
  void AppendChatNotice(LPCSTR pszMarkup) override;
  void ShowResult(const GameResultRecord& result, const TableResultSummary& summary) override;
  void DrawInfoPanel(CDC* pDC) override;
  void CountAutoPlay() override;

  // ---- IGamePanesHost: the game state, the table view, the requests, the exit popup ----
  GameStateRecord& GetGameState() override;
  int GetSavedBanker() override;
  int GetOwnChair() override;
  CWnd* GetTableWnd() override { return m_pTableView; }
  int GetTableWidth() override;
  int GetTableHeight() override;
  void PaintTableBackground(CDC* pDC, const CRect& rect) override;
  COLORREF GetTableColour() override;
  void StartClockTimer() override;
  RECT GetPlayedRect(int nPosition) override;
  int GetHandCount(int nPosition) override;
  void DrawCardFace(CDC* pDC, int x, int y, int nCard) override;
  void ShowChatBubble(const BYTE* pRecord) override;
  BOOL AnswerLookOn(int nLookerId, BOOL bAllow) override;
  BOOL AnswerExit(int nRequesterId, BOOL bAgree) override;
  BOOL PopupExitAnswer(CWnd* pOwner, int nRequesterId, const char* pszReason64,
                       const ExitPopupPlace& place) override;

protected:
  BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override;
  // Creates one pane of the right column; FALSE when it fails.
  BOOL CreateSidePane(int nRow, CRuntimeClass* pClass, int nHeight, CCreateContext* pContext);
  void ShowUserDetails(SeatRecord* pRecord);

  CWnd* m_pTableView;
  CWnd* m_pScoreBoard;
  CWnd* m_pPlayerView;
  CWnd* m_pChatView;
  CWnd* m_pUserInfoDlg;
  CWnd* m_pOperateView;
  CWnd* m_pAdvertView;
  CResultDlg* m_pResultDlg;
  CBarSplitterWnd m_wndSplitter;
  CTableSplitterWnd m_wndSideSplitter;
  CBarSplitterWnd m_wndSpareSplitter;
  CDialogBar m_wndDlgBar;

  afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
  afx_msg void OnRulesPage();
  afx_msg void OnSettings();
  afx_msg void OnNothing();
  afx_msg void OnCloseCommand();
  afx_msg LRESULT OnGameEntered(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnLobbyGameData(WPARAM wParam, LPARAM lParam);
  afx_msg void OnDestroy();
  afx_msg void OnClose();
  DECLARE_MESSAGE_MAP()
};
