// CExitAnswerDlg: the slide-up notice on the other clients when a player asks to leave: the
// requester's portrait, name and reason and the links agree and refuse. The answer goes to the
// owner (the player pane) as WM_EXIT_ANSWER (wParam the requester's user id, lParam 1 / 0).
#pragma once

#include "controls/LinkLabel.h"
#include "controls/NoticePopup.h"

enum { EXIT_ANSWER_REASON_BYTES = 64 };

class CExitAnswerDlg : public CNoticePopup
{
public:
  explicit CExitAnswerDlg(CWnd* pOwner);
  ~CExitAnswerDlg() override;

  // The requester and the reason (64 bytes, terminated here whatever came).
  void SetRequest(int nRequesterId, const char* pszReason64);

  CWnd* m_pOwner;
  CBitmap m_bmpDefault;
  int m_nRequester;
  char m_szReason[EXIT_ANSWER_REASON_BYTES];
  CLinkLabel m_lblName;
  CLinkLabel m_lblRefuse;
  CLinkLabel m_lblAgree;

protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void Answer(BOOL bAgree);
  afx_msg void OnAgree();
  afx_msg void OnRefuse();
  DECLARE_MESSAGE_MAP()

  CBitmap m_bmpPortrait;
  HWND m_hOwner;  // the owner's window: the answer is posted only while it exists
};
