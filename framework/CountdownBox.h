// The client's own message boxes that count down the seconds they stay: CCountdownBox, the
// modal box whose caller waits for the answer, and CCountdownLinkBox, the modeless notice that
// can open a web page from its OK button and closes the main window when it goes away.
#pragma once

#include "afx/afxwin.h"
#include "framework/CountdownBoxCore.h"

// What both boxes share: the layout of dialog 143, the countdown, the style's icon and close
// rights, the measuring and moving of the controls, and Enter or Space as OK.
class CCountdownBase : public CDialog
{
public:
  CString m_strOkText;      // text of button 1; empty keeps "确定"
  CString m_strCancelText;  // text of button 2; empty keeps "取消"
  CString m_strMessage;
  BOOL m_bFocusOk;
  BOOL m_bHideCancel;
  int m_nExtraHeight;       // 0: measured from the message
  int m_nExtraWidth;
  int m_nSeconds;           // seconds left
  COLORREF m_crText;
  UINT_PTR m_nTimer;
  int m_nStyle;

  BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
  CCountdownBase();
  // The in-memory layout of dialog 143.
  static LPCDLGTEMPLATE GetTemplate();

  BOOL OnInitDialog() override;
  virtual void DisableClose();
  virtual void MeasureText();
  virtual void ApplyExtraHeight();
  virtual void ApplyExtraWidth();
  virtual void ApplyHideCancel();
  BOOL IsCancelAllowed();
  void KillCountdown();

  afx_msg void OnTimer(UINT_PTR nIDEvent);
  afx_msg void OnDestroy();
  afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
  DECLARE_MESSAGE_MAP()

private:
  void ReadLayout(CountdownLayout& layout);
  void WriteLayout(const CountdownLayout& layout);
};

class CCountdownBox : public CCountdownBase
{
public:
  explicit CCountdownBox(CWnd* pParent);
  INT_PTR DoModal() override;

protected:
  void OnOK() override;
  void OnCancel() override;
};

class CCountdownLinkBox : public CCountdownBase
{
public:
  CString m_strLink;  // opened by OK when not empty
  BOOL m_bSign;       // the lobby's sign is appended to the link

  CCountdownLinkBox();
  // Creates and shows the box with pParent (the main window, or null) as its owner; the box
  // deletes itself when it goes. FALSE (the object deleted) when it cannot be made.
  BOOL CreateNotice(CWnd* pParent);

protected:
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  void PostNcDestroy() override;
};

// Opens a web address in Internet Explorer, else in the user's browser. Addresses that are not
// plain web addresses are logged and not opened. FALSE when nothing was opened.
BOOL OpenWebAddress(LPCSTR pszAddress);
