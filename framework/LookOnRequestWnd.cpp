// The look-on request toast: opened over the main window, portrait and name, the answer.
#include "framework/LookOnRequestWnd.h"

#include "framework/FrameworkDrawing.h"
#include "framework/FrameworkHelpers.h"
#include "framework/GameApp.h"
#include "net/DailyLog.h"

// Asks the player about a looker-on in a small pop-up and posts the answer to the window that
// opened it. OpenLookOnRequest creates the object and gives it the requester, colours, size and
// place before Popup, because OnInitDialog looks up the portrait and name by the requester id.
// Both links end in Answer, which lets a single answer through.
BEGIN_MESSAGE_MAP(CLookOnRequestWnd, CNoticePopup)
  ON_COMMAND(LOOKON_CTRL_AGREE, OnAgree)
  ON_COMMAND(LOOKON_CTRL_REFUSE, OnRefuse)
END_MESSAGE_MAP()

CLookOnRequestWnd::CLookOnRequestWnd(CWnd* pOwner)
    : m_pOwner(pOwner), m_hOwner(pOwner->GetSafeHwnd()), m_nRequester(0), m_bAnswered(FALSE)
{
  // A missing bitmap is only logged: the toast can still open, and its portrait then depends on
  // the requester's own file.
  if (!m_bmpDefault.LoadBitmap(LOOKON_TOAST_PORTRAIT))
    LogPrintf("look-on toast: bitmap %d is missing", LOOKON_TOAST_PORTRAIT);
}

// The labels go with the members, after the window they were attached to.
CLookOnRequestWnd::~CLookOnRequestWnd() {}

void CLookOnRequestWnd::DoDataExchange(CDataExchange* pDX)
{
  CNoticePopup::DoDataExchange(pDX);
  DDX_Control(pDX, LOOKON_CTRL_NAME, m_lblName);
  DDX_Control(pDX, LOOKON_CTRL_REFUSE, m_lnkRefuse);
  DDX_Control(pDX, LOOKON_CTRL_AGREE, m_lnkAgree);
}

BOOL CLookOnRequestWnd::OnInitDialog()
{
  CNoticePopup::OnInitDialog();
  CGameApp* pApp = GetGameApp();
  // The default picture is the starting choice and is replaced only when the requester's file
  // exists, loads and is attached.
  HBITMAP hPortrait = (HBITMAP)m_bmpDefault.GetSafeHandle();
  if (pApp != NULL) {
    CString strPath;
    strPath.Format("%s%d_0.bmp", (LPCSTR)pApp->GetPortraitDir(), pApp->GetPlayerPortrait(m_nRequester));
    if (::GetFileAttributesA(strPath) != INVALID_FILE_ATTRIBUTES) {
      HBITMAP hLoaded = (HBITMAP)::LoadImageA(NULL, strPath, IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE);
      // Attach makes m_bmpPortrait the owner of the loaded bitmap, so the picture lives as long as
      // the toast that displays it and is deleted with it.
      if (hLoaded != NULL && m_bmpPortrait.Attach(hLoaded)) hPortrait = hLoaded;
    }
  }
  SendDlgItemMessage(LOOKON_CTRL_PORTRAIT, STM_SETIMAGE, IMAGE_BITMAP, (LPARAM)hPortrait);
  const COLORREF crWhite = RGB(255, 255, 255);
  m_lnkAgree.SetTextColours(0, 0, crWhite);
  m_lnkRefuse.SetTextColours(0, 0, crWhite);
  m_lblName.SetTextColours(crWhite, crWhite, crWhite);
  m_lblName.SetHoverCursor(NULL);
  m_lblName.SetWindowText(pApp != NULL ? (LPCSTR)pApp->GetPlayerName(m_nRequester) : "");
  return TRUE;
}

void CLookOnRequestWnd::Answer(int nAgree)
{
  ::ReleaseCapture();
  // A further click while the toast is closing stops here, so the owner gets at most one message
  // from each toast.
  if (m_bAnswered) return;
  // Set before the closing starts, so whatever the steps below set off already finds the toast
  // answered.
  m_bAnswered = TRUE;
  PlayResourceSound(LOOKON_SOUND_CLICK);
  StartClosing();
  // The owner may be gone by now: only its handle is used, never the object.
  if (m_hOwner != NULL && ::IsWindow(m_hOwner))
    ::PostMessage(m_hOwner, WM_LOOKON_ANSWER, (WPARAM)m_nRequester, (LPARAM)nAgree);
}

void CLookOnRequestWnd::OnAgree()
{
  Answer(1);
}

void CLookOnRequestWnd::OnRefuse()
{
  Answer(0);
}

CLookOnRequestWnd* OpenLookOnRequest(CWnd* pOwner, int nRequesterId)
{
  // The constructor copies the owner's window handle for the later post; without one the answer
  // would have nowhere to go, so neither sound nor toast is started.
  if (pOwner == NULL || pOwner->GetSafeHwnd() == NULL) return NULL;
  CWnd* pMain = AfxGetMainWnd();
  RECT rcMain = {0, 0, 0, 0}, rcWork = {0, 0, 0, 0};
  if (pMain != NULL && pMain->GetSafeHwnd() != NULL) pMain->GetWindowRect(&rcMain);
  ::SystemParametersInfoA(SPI_GETWORKAREA, 0, &rcWork, 0);
  PlayResourceSound(LOOKON_SOUND_REQUEST);
  CLookOnRequestWnd* pToast = new CLookOnRequestWnd(pOwner);
  // Must come before Popup: the constructor leaves the requester at 0, and OnInitDialog would look
  // up player 0.
  pToast->SetRequester(nRequesterId);
  pToast->SetTopColour(LOOKON_TOAST_COLOUR);
  pToast->SetBottomColour(LOOKON_TOAST_COLOUR);
  HDC hScreen = ::GetDC(NULL);
  // The toast has no window yet, so the resolution is read from the screen's device context.
  int nDpiX = ::GetDeviceCaps(hScreen, LOGPIXELSX), nDpiY = ::GetDeviceCaps(hScreen, LOGPIXELSY);
  ::ReleaseDC(NULL, hScreen);
  LookOnToastPlace place = PlaceLookOnToast(rcMain.right, rcMain.bottom, rcWork.bottom, nDpiX, nDpiY);
  pToast->SetSize(place.nWidth, place.nHeight);
  pToast->SetLeft(place.nLeft);
  pToast->RaiseBottom(place.nRaise);
  pToast->SetShowTime(LOOKON_TOAST_SECONDS);
  // When Popup fails, the object still belongs to this function and is freed here; the caller sees
  // only null.
  if (!pToast->Popup(LOOKON_TOAST_TEMPLATE, ::GetForegroundWindow())) {
    LogPrintf("look-on toast: dialog %d cannot be shown", LOOKON_TOAST_TEMPLATE);
    delete pToast;
    return NULL;
  }
  return pToast;
}
