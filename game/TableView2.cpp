// The captured points picture: slots, paint over the table's background, total box.
#include "game/TableView2.h"

#include "framework/FrameworkMessages.h"
#include "framework/GameApp.h"
#include "framework/GameSkinLibrary.h"
#include "game/GamePanesHost.h"
#include "res/dialogs/GamePanesResource.h"

enum { POINTS_PICTURE_TOP = 23 };   // the picture lies under the score board's tabs
const COLORREF POINTS_TOTAL_YELLOW = RGB(255, 255, 0);

IMPLEMENT_DYNCREATE(CTableView2, CGameFormView)

BEGIN_MESSAGE_MAP(CTableView2, CGameFormView)
  ON_WM_SIZE()
  ON_MESSAGE(WM_GAME_ENTERED, OnGameEntered)
END_MESSAGE_MAP()

static void CreateGuiFont(CFont& font, int nHeight, int nWeight)
{
  LOGFONT lf;
  memset(&lf, 0, sizeof(lf));
  ::GetObject(::GetStockObject(DEFAULT_GUI_FONT), sizeof(lf), &lf);
  lf.lfHeight = -nHeight;
  lf.lfWeight = nWeight;
  font.CreateFontIndirect(&lf);
}

CTableView2::CTableView2() : CTableView2(IDD_GAME_TABLE_VIEW2) {}

CTableView2::CTableView2(UINT nIDTemplate) : CGameFormView(nIDTemplate)
{
  CreateGuiFont(m_fontLabel, 16, FW_NORMAL);
  CreateGuiFont(m_fontTotal, 20, FW_BOLD);
}

CTableView2::~CTableView2()
{
  // The picture's context goes before the base deletes the bitmap selected into it.
  m_dcMemory.DeleteDC();
  m_fontLabel.DeleteObject();
  m_fontTotal.DeleteObject();
}

void CTableView2::OnInitialUpdate()
{
  CFormView::OnInitialUpdate();
}

void CTableView2::RepaintNow()
{
  if (!GetSafeHwnd())
    return;
  Invalidate(FALSE);
  UpdateWindow();
}

int CTableView2::AddPointCard(int nCard)
{
  int nSlot = m_slots.AddPointCard(nCard);
  if (nSlot >= 0)
    RepaintNow();
  return nSlot;
}

void CTableView2::ClearPointCards()
{
  m_slots.ClearPointCards();
  RepaintNow();
}

void CTableView2::SetPointCards(int nCount, const int* pCards)
{
  m_slots.SetPointCards(nCount, pCards);
  RepaintNow();
}

void CTableView2::OnSize(UINT nType, int cx, int cy)
{
  if (StoreClientSize(nType, cx, cy)) {
    m_slots.LayoutColumns(cx);
    Invalidate(FALSE);
  }
}

LRESULT CTableView2::OnGameEntered(WPARAM, LPARAM)
{
  CGameApp* pApp = GetApp();
  IGamePanesHost* pHost = GetGamePanesHost();
  if (pApp && pHost && (pApp->IsRejoining() || pApp->IsLookOn())) {
    const GameStateRecord& state = pHost->GetGameState();
    m_slots.SetPointCards(state.nPointCardCount, state.anPointCards);
  }
  RepaintNow();
  return 0;
}

void CTableView2::OnDraw(CDC* pDC)
{
  const int W = GetClientWidth(), H = GetClientHeight();
  // 1. A fresh off-screen picture, one pixel higher than the area.
  // The context goes first, so that the bitmap is no longer selected when it is deleted.
  m_dcMemory.DeleteDC();
  m_bmpBack.DeleteObject();
  if (W <= 0 || H <= 0 || !m_dcMemory.CreateCompatibleDC(pDC))
    return;
  m_bmpBack.CreateCompatibleBitmap(pDC, W, H + 1);
  m_dcMemory.SelectObject(&m_bmpBack);
  // 2. The table's background, so that the pane looks like part of the table.
  IGamePanesHost* pHost = GetGamePanesHost();
  CRect rcClient(0, 0, W, H + 1);
  if (pHost)
    pHost->PaintTableBackground(&m_dcMemory, rcClient);
  else
    m_dcMemory.FillSolidRect(&rcClient, RGB(0, 0, 0));
  // 3. The cards, rows from suit 3 down, then the total.
  PointCardPlace aPlaces[POINT_CARD_SLOTS];
  int nPlaces = m_slots.ComputePlaces(aPlaces);
  for (int i = 0; i < nPlaces && pHost; i++)
    pHost->DrawCardFace(&m_dcMemory, aPlaces[i].nX, aPlaces[i].nY, aPlaces[i].nCard);
  DrawTotal(&m_dcMemory);
  // 4. One transfer under the tabs; the skin library paints child controls over it.
  pDC->BitBlt(0, POINTS_PICTURE_TOP, W, H + 1, &m_dcMemory, 0, 0, SRCCOPY);
  CSkinLibrary::SetBackgroundDC(GetSafeHwnd(), m_dcMemory.GetSafeHdc());
}

void CTableView2::DrawTotal(CDC* pDC)
{
  int nTotal = m_slots.GetPointsTotal();
  if (nTotal == 0)
    return;
  const int W = GetClientWidth(), H = GetClientHeight();
  CString strTotal;
  strTotal.Format("%d", nTotal);
  CFont* pOld = pDC->SelectObject(&m_fontLabel);
  CSize szLabel = pDC->GetTextExtent("抓分", 4);
  pDC->SelectObject(&m_fontTotal);
  CSize szTotal = pDC->GetTextExtent(strTotal, strTotal.GetLength());
  int x0 = W - szLabel.cx - szTotal.cx - 2;
  IGamePanesHost* pHost = GetGamePanesHost();
  pDC->FillSolidRect(x0 - 2, H - szTotal.cy, W - (x0 - 2), szTotal.cy,
                     pHost ? pHost->GetTableColour() : RGB(0, 0, 0));
  int nOldMode = pDC->SetBkMode(TRANSPARENT);
  COLORREF crOld = pDC->SetTextColor(POINTS_TOTAL_YELLOW);
  pDC->SelectObject(&m_fontLabel);
  pDC->TextOut(x0, H - szTotal.cy + 2, "抓", 2);
  pDC->TextOut(x0 + szLabel.cx / 2 + szTotal.cx, H - szTotal.cy + 3, "分", 2);
  pDC->SelectObject(&m_fontTotal);
  pDC->TextOut(x0 + szLabel.cx / 2, H - szTotal.cy, strTotal, strTotal.GetLength());
  pDC->SelectObject(pOld);
  pDC->SetTextColor(crOld);
  pDC->SetBkMode(nOldMode);
}
