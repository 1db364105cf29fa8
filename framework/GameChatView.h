// CGameChatView: the framework's chat pane. A read-only chat log that renders the chat markup,
// a one-line input box with a drop-down history, a face button and the face picker. It sends
// the player's chat and faces, writes a line for every framework event at the table, shows the
// welcome line and the downloaded notices, and opens clicked links.
#pragma once

#include "controls/IconButton.h"
#include "controls/MarkupRichEdit.h"
#include "framework/FaceWnd.h"
#include "framework/FrameworkMessages.h"
#include "framework/GameChatViewLines.h"
#include "framework/GameFormView.h"
#include "net/SeatRecords.h"

class CGameChatView : public CGameFormView
{
  DECLARE_DYNAMIC(CGameChatView)

public:
  // The chat font, then the face picker, the face button, the input box and the chat log go.
  ~CGameChatView() override;

  void OnInitialUpdate() override;

  // Sending (a send within 2000 ms of the last one does nothing and leaves the input as it is).
  virtual void SendChatAndEcho();   // request 201210 with the own echo line
  virtual void SendChat();          // request 201211, shown to everyone by the server; Enter
  virtual void SendFace(int nFace); // "<><z=n>" as 201210 with the echo line
  // A downloaded notice: appended with links on and a size cap of 3000 twips.
  virtual void AppendNotice(LPCSTR pszText);
  // Lines of the framework's events. Payload operations get the notification's payload and its
  // length; nothing beyond the payload is read.
  virtual void OnLookerOnArrived(SeatRecord* pRecord);
  virtual void OnLookerOnLeft(SeatRecord* pRecord);
  virtual void OnChat(const BYTE* pPayload, int nLength);
  virtual void OnChatLine(const BYTE* pPayload, int nLength);
  virtual void OnSafeBoxTransfer(const BYTE* pPayload, int nLength);
  virtual void OnMovedTable(const BYTE* pPayload, int nLength);
  virtual void OnCallPlayer(const BYTE* pPayload, int nLength);
  virtual void OnPlayerSeated(SeatRecord* pRecord);
  virtual void OnPlayerLeft(SeatRecord* pRecord);
  virtual void OnRandomSeated();
  virtual void OnAmuletUsed(const BYTE* pPayload, int nLength);
  virtual void OnSeatNames() {}
  // Settings of the log, the face button and the input box.
  virtual void SetMaxTextSize(int nTwips);
  virtual void SetFaceButtonIcon(UINT nIconId);
  virtual void SetFaceFolder(LPCSTR pszFolder);
  virtual void LoadQuickPhrases(LPCSTR pszPath);
  virtual void EnableLinks(BOOL bEnable);
  virtual void ShowFaceButton(BOOL bShow);
  virtual void CreateChatFont();
  virtual void CreateInputBox();
  virtual void CreateFaceButton();

  CMarkupRichEdit& GetChatLog() { return m_wndChatLog; }
  CComboBox& GetInputBox() { return m_wndInput; }
  CIconButton& GetFaceButton() { return m_btnFace; }
  CFaceWnd& GetFacePicker() { return m_wndFace; }
  DWORD GetLastSendTime() const { return m_dwLastSend; }

protected:
  explicit CGameChatView(UINT nIDTemplate);

  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

  // The markup line into the log, through WM_CHAT_APPEND as every other writer does.
  void AppendLine(LPCSTR pszLine);
  // The typed text to send now, or FALSE when it is empty or too soon after the last send.
  BOOL TakeInputToSend(CString* pText);
  // The input emptied, the text kept in its list, the send time noted.
  void FinishSend(LPCSTR pszText);
  ChatPaneContext GetContext();
  // Chat log, input box and face button in a client area of w x h.
  void Layout(int w, int h);

  afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
  afx_msg void OnSize(UINT nType, int cx, int cy);
  afx_msg BOOL OnEraseBkgnd(CDC* pDC);
  afx_msg void OnEnterKey();
  afx_msg void OnFaceButton();
  afx_msg LRESULT OnGameEntered(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnChatClear(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnChatAppend(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnChatSetInput(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnChatFace(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnChatLink(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()

  DWORD m_dwLastSend;          // tick count of the last chat or face send; 0 = never
  BOOL m_bFaceButtonShown;     // the layout gives the face button room
  CMarkupRichEdit m_wndChatLog;
  int m_nChatLogId;            // the chat log's control id on the pane's template
  CComboBox m_wndInput;        // drop-down combo box, id 1
  CIconButton m_btnFace;       // id 2
  CFaceWnd m_wndFace;          // created on the first click of the face button
  CFont m_fontChat;            // copy of the default GUI font
};
