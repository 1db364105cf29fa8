// CGameInfo on the table view: the information panel (bitmap 290 with the base score, the
// sides' levels and the trump call) and the watchdog's warning and leaving.
#include "game/GameInfo.h"

#include "afx/afxwin.h"
#include "framework/FrameworkDrawing.h"
#include "framework/GameApp.h"
#include "framework/GameTableView.h"
#include "game/GameHost.h"
#include "game/GamePaneCalls.h"

namespace {
// Paints the information panel from the layout computed out of the game state, and acts on the
// watchdog's verdicts. DrawInfoPanel draws into whatever device context it is given;
// RefreshInfoPanel calls it on a memory bitmap and copies the finished rectangle to the table view
// at once. CountAutoPlay steps the counter first and then warns, or leaves the table and closes
// the main window.
const COLORREF kPanelKey = 15471085;          // red 237, green 17, blue 236
const COLORREF kGlyphKey = RGB(255, 0, 255);
const int kPanelBitmap = 290;
const int kDigitsBitmap = 298;
const CRect kPanelRect(0, 0, 139, 104);
}  // namespace

void CGameInfo::DrawInfoPanel(CDC* pDC) {
  if (pDC == NULL)
    return;
  pDC->SetBkMode(TRANSPARENT);
  CBitmap bmpPanel;
  if (bmpPanel.LoadBitmap(kPanelBitmap)) {
    BITMAP bm;
    bmpPanel.GetBitmap(&bm);
    TransparentBltBitmap(pDC->GetSafeHdc(), 0, 0, bm.bmWidth, bm.bmHeight,
                         (HBITMAP)bmpPanel.GetSafeHandle(), kPanelKey);
  }
  IGameConnectionApp* pApp = dynamic_cast<IGameConnectionApp*>(AfxGetApp());
  InfoPanelLayout layout;
  // Without a connection object the panel is laid out as seen from chair 0.
  LayoutInfoPanel(m_state, pApp != NULL ? pApp->GetChair() : 0, layout);
  if (layout.nGlyphs > 0) {
    CBitmap bmpDigits;
    if (bmpDigits.LoadBitmap(kDigitsBitmap)) {
      BITMAP bm;
      bmpDigits.GetBitmap(&bm);
      int nGlyphWidth = bm.bmWidth / PANEL_GLYPHS;
      CDC dcDigits;
      dcDigits.CreateCompatibleDC(pDC);
      CBitmap* pOld = dcDigits.SelectObject(&bmpDigits);
      for (int i = 0; i < layout.nGlyphs; ++i) {
        const PanelGlyph& g = layout.aGlyphs[i];
        TransparentBltDC(pDC->GetSafeHdc(), g.x, g.y, nGlyphWidth, bm.bmHeight,
                         dcDigits.GetSafeHdc(), PANEL_GLYPH_WIDTH * g.nGlyph, 0, kGlyphKey);
      }
      // The bitmap must leave the device context before it is destroyed, since GDI does not delete
      // a bitmap that is still selected.
      dcDigits.SelectObject(pOld);
    }
  }
  // Up to four overlapping corners of the same card, at x 50, 66, 82 and 98.
  for (int i = 0; i < layout.nCallCorners; ++i)
    TableDrawCardCorner(pDC, m_state.nCallCard, 50 + 16 * i, 58);
}

void CGameInfo::RefreshInfoPanel() {
  CGameTableView* pTable = dynamic_cast<CGameTableView*>(FindTableView());
  if (pTable == NULL || pTable->GetSafeHwnd() == NULL)
    return;
  // Paints what is already pending first, because the ValidateRect at the end would otherwise
  // discard a pending repaint of this area.
  pTable->UpdateWindow();
  pTable->InvalidateRect(&kPanelRect, FALSE);
  CRect rcClient;
  pTable->GetClientRect(&rcClient);
  CClientDC dc(pTable);
  CDC dcMem;
  dcMem.CreateCompatibleDC(&dc);
  CBitmap bmpMem;
  // Made from the window's context: a new memory context holds a monochrome bitmap, and one
  // compatible with it would have no colours.
  bmpMem.CreateCompatibleBitmap(&dc, rcClient.Width(), rcClient.Height());
  CBitmap* pOld = dcMem.SelectObject(&bmpMem);
  // The background goes in before the panel, whose key-coloured pixels let it show through.
  pTable->PaintBackground(&dcMem, kPanelRect);
  DrawInfoPanel(&dcMem);
  dc.BitBlt(kPanelRect.left, kPanelRect.top, kPanelRect.Width(), kPanelRect.Height(), &dcMem,
            kPanelRect.left, kPanelRect.top, SRCCOPY);
  dcMem.SelectObject(pOld);
  // Cancels the invalidation above, so no further paint message repeats the area just copied.
  pTable->ValidateRect(&kPanelRect);
}

void CGameInfo::CountAutoPlay() {
  CGameApp* pApp = GetGameApp();
  IVornGameHost* pHost = GetVornHost();
  if (pApp == NULL || pHost == NULL)
    return;
  // This step changes the count, so it must run once per automatic play; the texts below show the
  // count after it.
  AutoPlayVerdict verdict = StepAutoPlay(pApp->IsLookOn());
  CString strText;
  if (verdict == AUTO_PLAY_WARN) {
    strText.Format("警告！您已经有%d次自动出牌，再次出现这种情况，系统将作断线逃跑处理！！！",
                   m_nAutoPlayCount);
    pHost->ShowTimedBox(strText, 10, 0);
  } else if (verdict == AUTO_PLAY_LEAVE) {
    // The table is left before the modal box opens, so leaving does not wait for the player or the
    // countdown.
    pApp->LeaveTable();
    strText.Format("您已经有%d次自动出牌，系统对此作断线逃跑处理。", m_nAutoPlayCount);
    pHost->ShowTimedBox(strText, 5, 0);
    CWnd* pMain = AfxGetMainWnd();
    // Posted, not sent, so this method returns before the window handles its closing.
    if (pMain != NULL && pMain->GetSafeHwnd() != NULL)
      pMain->PostMessage(WM_CLOSE);
  }
}
