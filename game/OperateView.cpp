// The operation pane: skin picture, the button row and the commands sent to the main window.
#include "game/OperateView.h"

#include "framework/FrameworkDrawing.h"
#include "framework/FrameworkMessages.h"
#include "framework/GameApp.h"
#include "framework/GameFrameWnd.h"
#include "framework/GameSkin.h"
#include "framework/GameSkinLibrary.h"
#include "framework/GameTableView.h"
#include "framework/SkinButton.h"
#include "game/OperateViewLayout.h"

// Shows four owner-drawn buttons over a tiled skin picture and passes their commands to the main
// window. LoadSkin stores the picture and the button size, and PlaceButtons uses that size
// whenever the skin or the pane's size changes. Erasing the pane and drawing a button tile the
// same picture with the same fallback colour, so a button's surround matches the pane.
IMPLEMENT_DYNCREATE(COperateView, CGameFormView)

BEGIN_MESSAGE_MAP(COperateView, CGameFormView)
  ON_MESSAGE(WM_GAME_ENTERED, OnGameEntered)
  ON_WM_ERASEBKGND()
  ON_WM_SIZE()
  ON_WM_DRAWITEM()
  ON_COMMAND(IDC_OPERATE_RULES_BTN, OnRules)
  ON_COMMAND(IDC_OPERATE_SETTINGS_BTN, OnSettings)
  ON_COMMAND(IDC_OPERATE_SPARE_BTN, OnSpare)
  ON_COMMAND(IDC_OPERATE_EXIT_BTN, OnExit)
END_MESSAGE_MAP()

COperateView::COperateView()
    : CGameFormView(IDD_OPERATE_VIEW), m_hBackground(NULL), m_nButtonWidth(0),
      m_nButtonHeight(0), m_bForwarding(FALSE) {}

COperateView::~COperateView() {}

// Attaches the button members to the dialog's controls. Until this has run their handles are NULL,
// which PlaceButtons tests for.
void COperateView::DoDataExchange(CDataExchange* pDX)
{
  CGameFormView::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_OPERATE_RULES_BTN, m_btnRules);
  DDX_Control(pDX, IDC_OPERATE_SETTINGS_BTN, m_btnSettings);
  DDX_Control(pDX, IDC_OPERATE_SPARE_BTN, m_btnSpare);
  DDX_Control(pDX, IDC_OPERATE_EXIT_BTN, m_btnExit);
}

void COperateView::OnInitialUpdate()
{
  CGameFormView::OnInitialUpdate();
}

// May run before the pane has a window: the picture and sizes are then only stored, and the first
// placing after that uses them.
void COperateView::LoadSkin(CGameSkin* pSkin)
{
  m_hBackground = CSkinLibrary::GetBitmapRes("OperateBK");
  if (pSkin == NULL) {
    CGameApp* pApp = GetApp();
    pSkin = pApp ? pApp->GetSkin() : NULL;
  }
  m_nButtonWidth = pSkin ? pSkin->GetButtonWidth() : 0;
  m_nButtonHeight = pSkin ? pSkin->GetButtonHeight() : 0;
  if (m_hWnd != NULL) {
    CRect rc;
    GetClientRect(&rc);
    PlaceButtons(rc.Width(), rc.Height());
  }
}

LRESULT COperateView::OnGameEntered(WPARAM, LPARAM) { return 0; }

// The repaint is requested before the early return, so a new background shows even while the
// buttons are not attached. The rules button's handle speaks for all four, since they are attached
// together.
void COperateView::PlaceButtons(int cx, int cy)
{
  Invalidate(TRUE);
  if (m_btnRules.m_hWnd == NULL) return;
  RECT arc[OPERATE_BUTTON_COUNT];
  LayOutOperateButtons(cx, cy, m_nButtonWidth, m_nButtonHeight, arc);
  // The order here is the order on screen, left to right, because the layout fills its rectangles
  // that way.
  CButton* apButtons[OPERATE_BUTTON_COUNT] = {&m_btnRules, &m_btnSettings, &m_btnSpare,
                                              &m_btnExit};
  for (int i = 0; i < OPERATE_BUTTON_COUNT; ++i)
    apButtons[i]->MoveWindow(arc[i].left, arc[i].top, arc[i].right - arc[i].left,
                             arc[i].bottom - arc[i].top);
}

void COperateView::OnSize(UINT nType, int cx, int cy)
{
  StoreClientSize(nType, cx, cy);
  PlaceButtons(cx, cy);
}

// Asks the live table pane first, so both panes show one colour.
COLORREF COperateView::GetTableColour()
{
  CGameApp* pApp = GetApp();
  CGameFrameWnd* pFrame = pApp ? pApp->GetGameFrame() : NULL;
  CGameTableView* pTable = pFrame ? pFrame->GetTableView() : NULL;
  if (pTable != NULL) return pTable->GetBackColour();
  // No table pane (yet): the colour the table pane takes from the skin.
  CGameSkin* pSkin = pApp ? pApp->GetSkin() : NULL;
  return pSkin ? pSkin->GetColor("CommColors", "TableColor", 0x4000) : 0x4000;
}

BOOL COperateView::OnEraseBkgnd(CDC* pDC)
{
  CRect rc;
  GetClientRect(&rc);
  // The whole client area is painted here, and TRUE tells Windows that no further erasing is
  // needed.
  TileBitmap(pDC->GetSafeHdc(), rc, m_hBackground, GetTableColour());
  return TRUE;
}

void COperateView::OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT pItem)
{
  if (pItem == NULL || pItem->CtlType != ODT_BUTTON || nIDCtl < IDC_OPERATE_RULES_BTN ||
      nIDCtl > IDC_OPERATE_EXIT_BTN) {
    CGameFormView::OnDrawItem(nIDCtl, pItem);
    return;
  }
  // The pane's own background first, tiled from the pane's origin, so that the picture's
  // magenta corners show it.
  RECT rc = pItem->rcItem;
  RECT rcInPane = rc;
  ::MapWindowPoints(pItem->hwndItem, m_hWnd, (LPPOINT)&rcInPane, 2);
  // Shifts the origin so that pane coordinates land on the button. For a button at (24, 5) in the
  // pane whose item rectangle starts at (0, 0), the origin becomes (-24, -5) and pane point (24,
  // 5) falls on (0, 0). The old origin is restored before the face is drawn, which uses item
  // coordinates.
  POINT ptOld;
  ::SetViewportOrgEx(pItem->hDC, rc.left - rcInPane.left, rc.top - rcInPane.top, &ptOld);
  TileBitmap(pItem->hDC, rcInPane, m_hBackground, GetTableColour());
  ::SetViewportOrgEx(pItem->hDC, ptOld.x, ptOld.y, NULL);
  if (!DrawSkinButton(pItem))
    ::DrawFrameControl(pItem->hDC, &rc, DFC_BUTTON,
                       DFCS_BUTTONPUSH | ((pItem->itemState & ODS_SELECTED) ? DFCS_PUSHED : 0));
}

// SendMessage returns only after the main window has handled the command, so the flag stays set
// all that time. If the command is routed back to this pane meanwhile, the nested call stops at
// the test instead of looping.
void COperateView::ForwardCommand(UINT nId)
{
  CWnd* pMain = AfxGetMainWnd();
  if (pMain == NULL || pMain == this || m_bForwarding) return;
  m_bForwarding = TRUE;
  pMain->SendMessage(WM_COMMAND, MAKEWPARAM(nId, 0), 0);
  m_bForwarding = FALSE;
}

void COperateView::OnRules() { ForwardCommand(IDC_OPERATE_RULES_BTN); }
void COperateView::OnSettings() { ForwardCommand(IDC_OPERATE_SETTINGS_BTN); }
void COperateView::OnSpare() { ForwardCommand(IDC_OPERATE_SPARE_BTN); }
void COperateView::OnExit() { ForwardCommand(IDC_OPERATE_EXIT_BTN); }
