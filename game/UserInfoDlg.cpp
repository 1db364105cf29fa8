// The player details dialog: the record's texts, the portrait, refresh and close.
#include "game/UserInfoDlg.h"

#include "framework/FrameworkDrawing.h"
#include "framework/GameApp.h"
#include "framework/GameSkinLibrary.h"
#include "framework/LobbyBlocks.h"
#include "game/UserInfoTexts.h"

// Fills a modeless dialog from one seat record and paints its portrait behind the controls.
// ShowRecord stores the record, writes its texts by control id and has LoadPortrait put the
// picture into the image list, from which OnEraseBkgnd draws it. The window, and with it the list
// made in OnInitDialog, must exist before ShowRecord is called. Closing only hides the window; the
// object frees itself in PostNcDestroy, so it must be allocated with new.
enum { USERINFO_SOUND_CLICK = 29010, USERINFO_PORTRAIT_ICON = 151 };

BEGIN_MESSAGE_MAP(CUserInfoDlg, CDialog)
  ON_WM_ERASEBKGND()
  ON_WM_CTLCOLOR()
  ON_CONTROL(STN_CLICKED, IDC_USERINFO_CLOSE, OnClose)
  ON_CONTROL(STN_CLICKED, IDC_USERINFO_REFRESH, OnRefresh)
END_MESSAGE_MAP()

CUserInfoDlg::CUserInfoDlg()
{
  memset(&m_record, 0, sizeof(m_record));
}

CUserInfoDlg::~CUserInfoDlg() {}

void CUserInfoDlg::DoDataExchange(CDataExchange* pDX)
{
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_USERINFO_REFRESH, m_lnkRefresh);
  DDX_Control(pDX, IDC_USERINFO_CLOSE, m_lnkClose);
}

BOOL CUserInfoDlg::OnInitDialog()
{
  CDialog::OnInitDialog();
  CSkinLibrary::SetDialogEraseBkgnd(GetSafeHwnd(), TRUE);
  m_imlPortrait.Create(32, 32, ILC_COLOR24 | ILC_MASK, 1, 1);
  return TRUE;
}

// Escape ends up here. The base class would call EndDialog, which is meant for modal dialogs, so
// it is not called.
void CUserInfoDlg::OnCancel()
{
  ShowWindow(SW_HIDE);
}

void CUserInfoDlg::PostNcDestroy()
{
  delete this;
}

void CUserInfoDlg::ShowRecord(const SeatRecord& record)
{
  m_record = record;
  UserInfoField aFields[USERINFO_FIELDS];
  GetUserInfoTexts(m_record, aFields);
  for (const UserInfoField& field : aFields)
    SetDlgItemText(field.nControlId, field.strText);
  LoadPortrait();
}

void CUserInfoDlg::LoadPortrait()
{
  if (!m_imlPortrait.GetSafeHandle())
    return;
  // OnEraseBkgnd draws image 0, so the old portrait goes first; otherwise the new one would land
  // at index 1 and stay unseen.
  if (m_imlPortrait.GetImageCount() > 0)
    m_imlPortrait.Remove(0);
  CGameApp* pApp = GetGameApp();
  CString strPath;
  if (pApp)
    strPath = GetPortraitBitmapPath(pApp->GetPortraitDir(), m_record.nPortrait);
  HBITMAP hBitmap = strPath.IsEmpty() ? NULL
                        : (HBITMAP)::LoadImageA(NULL, strPath, IMAGE_BITMAP, 0, 0,
                                                LR_LOADFROMFILE);
  if (hBitmap) {
    CBitmap bitmap;
    // The image list copies the pixels, and the CBitmap destructor then deletes the attached
    // handle.
    bitmap.Attach(hBitmap);
    m_imlPortrait.Add(&bitmap, RGB(0, 128, 128));  // 0x808000
  } else {
    HICON hIcon = ::LoadIcon(AfxGetResourceHandle(), MAKEINTRESOURCE(USERINFO_PORTRAIT_ICON));
    if (hIcon)
      m_imlPortrait.Add(hIcon);
  }
}

BOOL CUserInfoDlg::OnEraseBkgnd(CDC* pDC)
{
  CRect rc;
  GetClientRect(&rc);
  pDC->FillSolidRect(&rc, RGB(255, 255, 255));
  if (m_imlPortrait.GetSafeHandle() && m_imlPortrait.GetImageCount() > 0)
    ImageList_DrawEx(m_imlPortrait, 0, pDC->GetSafeHdc(), 10, 4, 32, 32, CLR_NONE, CLR_NONE,
                     ILD_NORMAL);
  // TRUE tells Windows that the background is done, so it does not erase over the portrait.
  return TRUE;
}

HBRUSH CUserInfoDlg::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
  HBRUSH hbr = CDialog::OnCtlColor(pDC, pWnd, nCtlColor);
  if (nCtlColor == CTLCOLOR_STATIC) {
    pDC->SetBkMode(TRANSPARENT);
    // The hollow brush lets the white background and the portrait show through the static
    // controls.
    return (HBRUSH)::GetStockObject(HOLLOW_BRUSH);
  }
  return hbr;
}

void CUserInfoDlg::OnClose()
{
  ::ReleaseCapture();
  PlayResourceSound(USERINFO_SOUND_CLICK);
  ShowWindow(SW_HIDE);
}

void CUserInfoDlg::OnRefresh()
{
  ::ReleaseCapture();
  PlayResourceSound(USERINFO_SOUND_CLICK);
  CGameApp* pApp = GetGameApp();
  HWND hLobby = pApp ? pApp->GetLobbyHwnd() : NULL;
  CWnd* pMain = AfxGetMainWnd();
  // Posted, not sent, so the dialog does not wait for the lobby. Without a lobby window the click
  // only plays its sound.
  if (hLobby)
    ::PostMessage(hLobby, WM_LOBBY_SHOWUSER, (WPARAM)(pMain ? pMain->GetSafeHwnd() : NULL),
                  (LPARAM)m_record.nUserId);
}
