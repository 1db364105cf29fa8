// CWaitDlg: the comm thread's wait window, a borderless box with a text and a running wait bar.
#pragma once

#include "afx/afxwin.h"
#include "controls/WaitBar.h"

class CSignRequestList;

enum {
  IDD_WAIT_DIALOG = 142,
  IDC_WAIT_BAR = 1008,
  IDC_WAIT_TEXT = 1009,
  WAIT_HIDE_TIMER = 100,
  WAIT_SKIN_PATH_SIZE = 260,  // bytes of the skin.ini path block of WM_SKIN_COMMAND
};

#define WAIT_BAR_DEFAULT_PEAK RGB(0x2E, 0x46, 0x1A)  // 0x1A462E
#define WAIT_BAR_DEFAULT_BACK RGB(0x73, 0x94, 0x42)  // 0x429473

// What the wait window needs of the application: the current skin and the lobby's signs.
class CWaitDlgHost {
public:
  virtual ~CWaitDlgHost() {}
  virtual CString GetSkinIniPath() = 0;            // full path of the skin's skin.ini, or empty
  virtual const BYTE* GetLobbyKey() = 0;           // the lobby key, or null
  virtual CSignRequestList* GetSignRequests() = 0; // the pending sign requests, or null
};

class CWaitDlg : public CDialog
{
public:
  CWaitDlg();
  ~CWaitDlg() override;

  // Makes the hidden window (the dialog's layout is built in memory) as a child of pParent.
  BOOL CreateWait(CWnd* pParent, CWaitDlgHost* pHost);
  // Shows the text; with nSeconds > 0 the window hides itself after them.
  void ShowText(LPCSTR pszText, int nSeconds);
  // Reads the background picture and the bar colours of the skin file.
  void LoadSkin();

  CWaitBar& GetWaitBar() { return m_wndBar; }

protected:
  BOOL OnInitDialog() override;
  void OnOK() override {}      // Enter does not close it
  void OnCancel() override {}  // nor does Escape
  void DoDataExchange(CDataExchange* pDX) override;
  void PaintBackground(CDC* pDC);

  UINT_PTR m_nHideTimer;
  HBITMAP m_hBackground;
  CWaitBar m_wndBar;
  CString m_strSkinFile;
  CWaitDlgHost* m_pHost;

  afx_msg void OnShowWindow(BOOL bShow, UINT nStatus);
  afx_msg void OnPaint();
  afx_msg void OnTimer(UINT_PTR nIDEvent);
  afx_msg void OnDestroy();
  afx_msg BOOL OnEraseBkgnd(CDC* pDC);
  afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
  afx_msg LRESULT OnSkinCommand(WPARAM wParam, LPARAM lParam);
  afx_msg BOOL OnCopyData(CWnd* pWnd, COPYDATASTRUCT* pCopyDataStruct);
  DECLARE_MESSAGE_MAP()
};
