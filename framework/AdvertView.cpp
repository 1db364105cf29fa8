// The advert pane: its browser control, the host filter and the pages it is sent.
#include "framework/AdvertView.h"

#include "framework/FrameworkHelpers.h"
#include "framework/FrameworkMessages.h"
#include "framework/GameApp.h"
#include "net/DailyLog.h"

IMPLEMENT_DYNCREATE(CAdvertView, CGameFormView)

BEGIN_MESSAGE_MAP(CAdvertView, CGameFormView)
  ON_WM_SIZE()
  ON_MESSAGE(WM_GAME_ENTERED, OnGameEntered)
  ON_MESSAGE(WM_ADVERT_NAVIGATE, OnAdvertNavigate)
END_MESSAGE_MAP()

CAdvertView::CAdvertView() : CGameFormView(IDD_ADVERT_VIEW) {}

CAdvertView::~CAdvertView() {}

void CAdvertView::DoDataExchange(CDataExchange* pDX)
{
  CGameFormView::DoDataExchange(pDX);
}

void CAdvertView::OnInitialUpdate()
{
  CGameFormView::OnInitialUpdate();
  if (!m_htmlCtrl.CreateOverStatic(IDC_ADVERT_BROWSER, this)) {
    LogPrintf("Advert pane: the browser control could not be created");
    return;
  }
  m_htmlCtrl.EnableUrlFilter(TRUE);
  m_htmlCtrl.SetDomainListFile(GetDomainListPath());
  // The list is enciphered with the deployment's key, shared with the lobby that writes it.
  CString strKeyFile = m_strKeyFile;
  if (strKeyFile.IsEmpty()) {
    if (CGameApp* pApp = GetApp()) strKeyFile = pApp->GetKeyFilePath();
  }
  m_htmlCtrl.SetDomainKeyFile(strKeyFile);
}

void CAdvertView::OnSize(UINT nType, int cx, int cy)
{
  StoreClientSize(nType, cx, cy);
  if (m_htmlCtrl.m_hWnd != NULL) m_htmlCtrl.MoveWindow(0, 0, cx, cy);
}

void CAdvertView::NavigateToBlock(WPARAM wParam)
{
  char* pszBlock = reinterpret_cast<char*>(wParam);
  CString strAddress = pszBlock ? pszBlock : "";
  delete[] pszBlock;
  m_htmlCtrl.Navigate(strAddress);
}

LRESULT CAdvertView::OnGameEntered(WPARAM wParam, LPARAM)
{
  NavigateToBlock(wParam);
  return 0;
}

LRESULT CAdvertView::OnAdvertNavigate(WPARAM wParam, LPARAM)
{
  NavigateToBlock(wParam);
  return 0;
}
