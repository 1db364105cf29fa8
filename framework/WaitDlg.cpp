// CWaitDlg: the wait window's layout, text, hide timer, skin picture and colours, and the
// lobby's sign replies that arrive at it.
#include "framework/WaitDlg.h"

#include "framework/DialogTemplate.h"
#include "framework/FrameworkHelpers.h"
#include "framework/FrameworkMessages.h"
#include "framework/LobbyLink.h"
#include "net/DailyLog.h"
#include "skin/SkinPathRules.h"

#include <cstring>
#include <string>

BEGIN_MESSAGE_MAP(CWaitDlg, CDialog)
  ON_WM_SHOWWINDOW()
  ON_WM_PAINT()
  ON_WM_TIMER()
  ON_WM_DESTROY()
  ON_WM_ERASEBKGND()
  ON_WM_CTLCOLOR()
  ON_MESSAGE(WM_SKIN_COMMAND, OnSkinCommand)
  ON_WM_COPYDATA()
END_MESSAGE_MAP()

namespace {

// The layout of dialog 142 as an in-memory template (dialog units):
//   popup 207 x 45, disabled, centred, no caption, 9-point 宋体
//   static 1009 at (17, 12) 174 x 18: the text
//   static 1008 at (5, 32) 197 x 9: the wait bar
class CWaitTemplate : public CDialogTemplate {
public:
  CWaitTemplate()
      : CDialogTemplate(WS_POPUP | WS_DISABLED | DS_CENTER | DS_SETFONT | DS_3DLOOK, 207, 45, L"",
                        9, L"宋体")
  {
    Item(IDC_WAIT_TEXT, 0x0082, WS_CHILD | WS_VISIBLE | SS_LEFT, 17, 12, 174, 18, L"");
    Item(IDC_WAIT_BAR, 0x0082, WS_CHILD | WS_VISIBLE | SS_LEFT, 5, 32, 197, 9, L"");
  }
};

}  // namespace

CWaitDlg::CWaitDlg() : m_nHideTimer(0), m_hBackground(NULL), m_pHost(NULL) {}

CWaitDlg::~CWaitDlg()
{
  if (m_hBackground != NULL)
    ::DeleteObject(m_hBackground);
}

BOOL CWaitDlg::CreateWait(CWnd* pParent, CWaitDlgHost* pHost)
{
  m_pHost = pHost;
  static const CWaitTemplate s_template;
  return CreateIndirect(s_template.Get(), pParent);
}

void CWaitDlg::DoDataExchange(CDataExchange* pDX)
{
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_WAIT_BAR, m_wndBar);
}

BOOL CWaitDlg::OnInitDialog()
{
  CDialog::OnInitDialog();  // binds the bar
  m_wndBar.StartAnimation(200);
  // The skin path travels as a block that the handler frees, as from the frame.
  char* pszPath = new char[WAIT_SKIN_PATH_SIZE];
  memset(pszPath, 0, WAIT_SKIN_PATH_SIZE);
  if (m_pHost != NULL)
    lstrcpyn(pszPath, m_pHost->GetSkinIniPath(), WAIT_SKIN_PATH_SIZE);
  SendMessage(WM_SKIN_COMMAND, (WPARAM)pszPath, 0);
  return TRUE;
}

void CWaitDlg::ShowText(LPCSTR pszText, int nSeconds)
{
  Invalidate();
  SetDlgItemText(IDC_WAIT_TEXT, pszText);
  SetForegroundWindow();
  ShowWindow(SW_SHOWNORMAL);
  if (nSeconds > 0)
    m_nHideTimer = SetTimer(WAIT_HIDE_TIMER, (UINT)nSeconds * 1000);
}

LRESULT CWaitDlg::OnSkinCommand(WPARAM wParam, LPARAM)
{
  char* pszPath = (char*)wParam;
  if (pszPath != NULL) {
    pszPath[WAIT_SKIN_PATH_SIZE - 1] = '\0';
    m_strSkinFile = pszPath;
    delete[] pszPath;
  }
  LoadSkin();
  Invalidate();
  return 0;
}

void CWaitDlg::LoadSkin()
{
  char szName[258] = "";
  ::GetPrivateProfileString("BitmapResource", "CommDlgBK", "", szName, sizeof(szName),
                            m_strSkinFile);
  if (m_hBackground != NULL) {
    ::DeleteObject(m_hBackground);
    m_hBackground = NULL;
  }
  if (szName[0] != '\0') {
    // The picture must stay inside the skin folder.
    if (CSkinPathRules::IsSafeRelativeName(szName)) {
      std::string strFile = CSkinPathRules::FolderOf(m_strSkinFile) + szName;
      m_hBackground = (HBITMAP)::LoadImage(NULL, strFile.c_str(), IMAGE_BITMAP, 0, 0,
                                           LR_LOADFROMFILE);
    } else {
      LogPrintf("wait window: CommDlgBK \"%s\" leaves the skin folder, not loaded", szName);
    }
  }
  char szColor[64] = "";
  ::GetPrivateProfileString("CommColors", "WaitBarfg", "", szColor, sizeof(szColor), m_strSkinFile);
  COLORREF crPeak = ParseColor(szColor, WAIT_BAR_DEFAULT_PEAK);
  ::GetPrivateProfileString("CommColors", "WaitBarbg", "", szColor, sizeof(szColor), m_strSkinFile);
  COLORREF crBack = ParseColor(szColor, WAIT_BAR_DEFAULT_BACK);
  m_wndBar.SetColors(crPeak, crBack);
}

void CWaitDlg::PaintBackground(CDC* pDC)
{
  RECT rc;
  GetClientRect(&rc);
  BITMAP bm = {};
  ::GetObject(m_hBackground, sizeof(bm), &bm);
  HDC hMem = ::CreateCompatibleDC(pDC->m_hDC);
  HGDIOBJ hOld = ::SelectObject(hMem, m_hBackground);
  ::StretchBlt(pDC->m_hDC, 0, 0, rc.right, rc.bottom, hMem, 0, 0, bm.bmWidth, bm.bmHeight, SRCCOPY);
  ::SelectObject(hMem, hOld);
  ::DeleteDC(hMem);
}

BOOL CWaitDlg::OnEraseBkgnd(CDC* pDC)
{
  if (m_hBackground == NULL)
    return CDialog::OnEraseBkgnd(pDC);
  PaintBackground(pDC);
  return TRUE;
}

void CWaitDlg::OnPaint()
{
  CPaintDC dc(this);
  if (m_hBackground != NULL) {
    PaintBackground(&dc);
  } else {
    RECT rc;
    GetClientRect(&rc);
    ::FillRect(dc.m_hDC, &rc, ::GetSysColorBrush(COLOR_BTNFACE));
  }
  m_wndBar.DrawBar();
}

void CWaitDlg::OnShowWindow(BOOL bShow, UINT nStatus)
{
  CDialog::OnShowWindow(bShow, nStatus);
  if (bShow)
    m_wndBar.StartAnimation(200);
  else
    m_wndBar.StopAnimation();
}

void CWaitDlg::OnTimer(UINT_PTR nIDEvent)
{
  if (nIDEvent == WAIT_HIDE_TIMER) {
    ShowWindow(SW_HIDE);
    KillTimer(WAIT_HIDE_TIMER);
    m_nHideTimer = 0;
  }
  CDialog::OnTimer(nIDEvent);
}

HBRUSH CWaitDlg::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
  HBRUSH hBrush = CDialog::OnCtlColor(pDC, pWnd, nCtlColor);
  if (nCtlColor == CTLCOLOR_STATIC) {
    ::SetBkMode(pDC->m_hDC, TRANSPARENT);
    hBrush = (HBRUSH)::GetStockObject(NULL_BRUSH);
  }
  return hBrush;
}

BOOL CWaitDlg::OnCopyData(CWnd* pWnd, COPYDATASTRUCT* pCopyDataStruct)
{
  if (pCopyDataStruct != NULL && pCopyDataStruct->dwData == LOBBY_DATA_SIGN_REPLY &&
      m_pHost != NULL && m_pHost->GetLobbyKey() != NULL && m_pHost->GetSignRequests() != NULL)
    OnLobbySignReply(pCopyDataStruct, m_pHost->GetLobbyKey(), *m_pHost->GetSignRequests());
  return CDialog::OnCopyData(pWnd, pCopyDataStruct);
}

void CWaitDlg::OnDestroy()
{
  if (m_hBackground != NULL) {
    ::DeleteObject(m_hBackground);
    m_hBackground = NULL;
  }
  if (m_nHideTimer != 0) {
    KillTimer(WAIT_HIDE_TIMER);
    m_nHideTimer = 0;
  }
  CDialog::OnDestroy();
}
