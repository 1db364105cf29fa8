// The exit-answer notice: portrait (or bitmap 162), name, reason, and the two answers.
#include "game/ExitAnswerDlg.h"

#include "framework/FrameworkDrawing.h"
#include "framework/FrameworkMessages.h"
#include "game/VornApp.h"
#include "net/SysUtil.h"
#include "res/dialogs/GameAppResource.h"

#include <cstring>

// Shows who wants to leave and why, and turns a click on either link into one posted message. The
// caller constructs the object, stores the request with SetRequest, and only then creates the
// window, because OnInitDialog reads the id and reason once. Both click handlers end in Answer,
// which starts closing the notice and reports to the owner's window handle saved by the
// constructor.
BEGIN_MESSAGE_MAP(CExitAnswerDlg, CNoticePopup)
  ON_STN_CLICKED(IDC_EXIT_AGREE, OnAgree)
  ON_STN_CLICKED(IDC_EXIT_REFUSE, OnRefuse)
END_MESSAGE_MAP()

CExitAnswerDlg::CExitAnswerDlg(CWnd* pOwner)
    : m_pOwner(pOwner), m_nRequester(0),
      m_hOwner(pOwner != NULL ? pOwner->GetSafeHwnd() : NULL) {
  memset(m_szReason, 0, sizeof(m_szReason));
  // The fallback picture is loaded up front, so it is ready whenever the player's portrait file
  // cannot be read.
  m_bmpDefault.LoadBitmap(162);
}

CExitAnswerDlg::~CExitAnswerDlg() {}

void CExitAnswerDlg::SetRequest(int nRequesterId, const char* pszReason64) {
  m_nRequester = nRequesterId;
  memset(m_szReason, 0, sizeof(m_szReason));
  if (pszReason64 != NULL) {
    // strnlen stops at 64 bytes, so a reason that fills its field without a closing zero is not
    // read beyond it. A null reason leaves the text empty.
    CString strReason(pszReason64, (int)strnlen(pszReason64, EXIT_ANSWER_REASON_BYTES));
    CopyBounded(m_szReason, strReason, EXIT_ANSWER_REASON_BYTES);
  }
}

void CExitAnswerDlg::DoDataExchange(CDataExchange* pDX) {
  CNoticePopup::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_EXIT_NAME, m_lblName);
  DDX_Control(pDX, IDC_EXIT_REFUSE, m_lblRefuse);
  DDX_Control(pDX, IDC_EXIT_AGREE, m_lblAgree);
}

BOOL CExitAnswerDlg::OnInitDialog() {
  CNoticePopup::OnInitDialog();
  CVornApp* pApp = GetVornApp();
  HBITMAP hPortrait = NULL;
  if (pApp != NULL) {
    CString strPath;
    // The directory must already end in a separator, as none is added: portrait 12 gives the
    // directory followed by "12_0.bmp".
    strPath.Format("%s%d_0.bmp", (LPCSTR)pApp->GetPortraitDir(),
                   pApp->GetPlayerPortrait(m_nRequester));
    hPortrait = (HBITMAP)::LoadImageA(NULL, strPath, IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE);
    // Attach makes m_bmpPortrait the owner of the handle. The static control only borrows it, so
    // the bitmap has to live as long as the dialog shows it.
    if (hPortrait != NULL)
      m_bmpPortrait.Attach(hPortrait);
  }
  CStatic* pPortrait = static_cast<CStatic*>(GetDlgItem(IDC_EXIT_PORTRAIT));
  if (pPortrait != NULL)
    ::SendMessage(pPortrait->GetSafeHwnd(), STM_SETIMAGE, IMAGE_BITMAP,
                  (LPARAM)(hPortrait != NULL ? hPortrait : (HBITMAP)m_bmpDefault.GetSafeHandle()));
  const COLORREF crBlack = RGB(0, 0, 0), crWhite = RGB(255, 255, 255);
  m_lblAgree.SetTextColours(crBlack, crBlack, crWhite);
  m_lblRefuse.SetTextColours(crBlack, crBlack, crWhite);
  m_lblName.SetTextColours(crWhite, crWhite, crWhite);
  m_lblName.SetHoverCursor(NULL);
  if (pApp != NULL)
    m_lblName.SetWindowText(pApp->GetPlayerName(m_nRequester));
  CWnd* pReason = GetDlgItem(IDC_EXIT_REASON_SHOW);
  if (pReason != NULL) {
    // The reason is for display only, so its control is disabled.
    pReason->EnableWindow(FALSE);
    pReason->SetWindowText(m_szReason);
  }
  return TRUE;
}

// The requester's id travels with the answer so that the owner knows whom it concerns. Posting
// instead of sending means that the notice does not wait for the owner to handle it.
void CExitAnswerDlg::Answer(BOOL bAgree) {
  ReleaseCapture();
  PlayResourceSound(29010);
  StartClosing();
  // The popup may outlive its pane (the frame closed meanwhile): the window is checked, not
  // the object.
  if (m_hOwner != NULL && ::IsWindow(m_hOwner))
    ::PostMessageA(m_hOwner, WM_EXIT_ANSWER, (WPARAM)m_nRequester, bAgree ? 1 : 0);
}

void CExitAnswerDlg::OnAgree() { Answer(TRUE); }

void CExitAnswerDlg::OnRefuse() { Answer(FALSE); }
