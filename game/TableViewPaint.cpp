// Table view painting: the full off-screen paint, the card layers, and the immediate repaints
// of one rectangle that keep the table current between full paints.
#include "framework/GameSkinLibrary.h"
#include "game/GameInfo.h"
#include "game/TablePanes.h"
#include "game/TableView.h"

// Draws the card table in two ways. OnDraw builds the whole client area in a memory bitmap, layer
// upon layer from the background to the clock, and copies it to the window in one go. An immediate
// repaint such as RedrawHand takes one rectangle from the layout and gives it to RepaintArea with
// a Compose method, which rebuilds the background and the cards there in a second, shared bitmap.
// Both ways use the same drawing helpers, which only read the card slots of m_layout, so the
// layout has to be up to date before a repaint is asked for.
enum { BACK_LARGE = 3, BACK_DECK = 3, MASK_CARD = 55, MASK_WIDE = 56, MASK_TALL = 57 };

static BOOL Meets(const RECT& a, const RECT& b) {
  RECT rc;
  return ::IntersectRect(&rc, &a, &b);
}

// One picture number covers three arrays. The starts are tested from the highest down, so the
// subtraction gives the index within the right array; a number outside the sheet gives NULL.
HBITMAP CTableView::GetPicture(int nPicture) const {
  if (nPicture < 0 || nPicture >= SHEET_CARD_PICTURES) return NULL;
  if (nPicture >= SHEET_BACK_SMALL) return m_hBackSmall[nPicture - SHEET_BACK_SMALL];
  if (nPicture >= SHEET_BACK_LARGE) return m_hBackLarge[nPicture - SHEET_BACK_LARGE];
  return m_ahCard[nPicture];
}

// Without the library's masks the pictures' corner colour is the key.
void CTableView::DrawPicture(CDC* pDC, int x, int y, int w, int h, int nPicture, int nMask) {
  m_pictures.Draw(pDC->GetSafeHdc(), x, y, w, h, nPicture, GetPicture(nPicture), m_ahCard[nMask],
                  CARD_MASK_KEY);
}

void CTableView::DrawCardFace(CDC* pDC, int x, int y, int nCard) {
  int nIndex = GetCardImageIndex(nCard);
  if (nIndex < 0) return;
  DrawPicture(pDC, x, y, CARD_W, CARD_H, nIndex, MASK_CARD);
}

// Slots are drawn in rising order, so a later card covers part of the one before it. Position 3
// shows faces or large backs; the other positions draw small backs only, and a face-up card there
// is skipped.
void CTableView::DrawHandInto(CDC* pDC, int nPos) {
  RECT hand = m_layout.GetHandRect(nPos);
  const CardSlot* pSlots = m_layout.m_aHand[nPos];
  for (int j = 0; j < LAYOUT_SLOTS; j++) {
    const CardSlot& s = pSlots[j];
    if (!s.bPresent) continue;
    int x = hand.left + s.x, y = hand.top + s.y;
    if (nPos == 3) {
      if (s.bFaceUp)
        DrawCardFace(pDC, x, y, s.nCard);
      else
        DrawPicture(pDC, x, y, CARD_W, CARD_H, SHEET_BACK_LARGE + BACK_LARGE, MASK_CARD);
    } else if (!s.bFaceUp) {
      BOOL bTall = nPos == 1;
      DrawPicture(pDC, x, y, bTall ? SIDE_BACK_SHORT : SIDE_BACK_LONG,
                  bTall ? SIDE_BACK_LONG : SIDE_BACK_SHORT, SHEET_BACK_SMALL + nPos,
                  bTall ? MASK_TALL : MASK_WIDE);
    }
  }
}

void CTableView::DrawPlayedInto(CDC* pDC, int nPos) {
  RECT o = m_layout.GetPlayedOrigin(nPos);
  BOOL bHidden = m_layout.IsPlayedHidden(nPos);
  for (int i = 0; i < LAYOUT_SLOTS; i++) {
    int j = nPos == 2 ? LAYOUT_SLOTS - 1 - i : i;  // the card further right lies on top
    const CardSlot& s = m_layout.m_aPlayed[nPos][j];
    if (!s.bPresent) continue;
    int x = o.left + s.x, y = o.top + s.y;
    if (bHidden || !s.bFaceUp)
      DrawPicture(pDC, x, y, CARD_W, CARD_H, SHEET_BACK_LARGE + BACK_LARGE, MASK_CARD);
    else
      DrawCardFace(pDC, x, y, s.nCard);
  }
}

void CTableView::DrawDeckInto(CDC* pDC) {
  RECT deck = m_layout.GetDeckRect();
  for (int i = DECK_SLOTS - 1; i >= 0; i--) {
    const CardSlot& s = m_layout.m_aDeck[i];
    if (!s.bPresent) continue;
    DrawPicture(pDC, deck.left + s.x, deck.top + s.y, SIDE_BACK_SHORT, SIDE_BACK_LONG,
                SHEET_BACK_SMALL + BACK_DECK, MASK_TALL);
  }
}

// The centre picture is drawn whole as soon as it overlaps the rectangle, and the waiting picture
// whenever waiting is on. What falls outside is kept from the window by the caller's copy or
// clipping.
void CTableView::PaintBackground(CDC* pDC, const CRect& rect) {
  FillBackground(pDC, rect);
  if (Meets(rect, m_rcCentre))
    m_centre.Draw(pDC->GetSafeHdc(), m_rcCentre.left, m_rcCentre.top, CENTRE_W, CENTRE_H, 0,
                  (HBITMAP)m_bmpCentre.GetSafeHandle(), NULL, CENTRE_KEY);
  DrawWaiting(pDC);
}

// The memory DC and its bitmap stay alive after the paint, because the skin library is handed the
// DC for this window at the end; they are replaced at the next full paint.
void CTableView::OnDraw(CDC* pDC) {
  int w = GetClientWidth(), h = GetClientHeight();
  if (w <= 0 || h <= 0) return;
  // The DC goes first: a bitmap cannot be deleted while it is still selected into a DC.
  if (m_dcMemory.GetSafeHdc() != NULL) m_dcMemory.DeleteDC();
  if (m_bmpBack.GetSafeHandle() != NULL) m_bmpBack.DeleteObject();
  m_dcMemory.CreateCompatibleDC(pDC);
  m_bmpBack.CreateCompatibleBitmap(pDC, w, h);
  m_dcMemory.SelectObject(&m_bmpBack);
  CDC* pMem = &m_dcMemory;
  CRect rcAll(0, 0, w, h);
  PaintBackground(pMem, rcAll);
  ITablePanes* pPanes = GetTablePanes();
  if (pPanes != nullptr) pPanes->DrawInfoPanel(pMem);
  for (int p = 0; p < 4; p++) m_seats.DrawPlate(pMem, p);
  DrawDeckInto(pMem);
  for (int p = 0; p < 4; p++) DrawHandInto(pMem, p);
  for (int p = 0; p < 4; p++) DrawPlayedInto(pMem, p);
  // i serves twice: as a chair for ChairToScreen and IsOffline, and as a screen position for the
  // bubbles, which are kept by position. A negative nPos skips the ready and offline marks.
  for (int i = 0; i < 4; i++) {
    int nPos = m_layout.ChairToScreen(i);
    if (nPos >= 0 && m_ready.m_anReadyChair[nPos] != -1) m_seats.DrawReadyMark(pMem, nPos);
    if (m_bubbles.IsShown(i)) DrawChatBubble(i, pMem);
    if (nPos >= 0 && m_seats.IsOffline(i)) m_seats.DrawOfflineMark(pMem, nPos);
  }
  m_seats.DrawClock(pMem);
  pDC->BitBlt(0, 0, w, h, pMem, 0, 0, SRCCOPY);
  CSkinLibrary::SetBackgroundDC(GetSafeHwnd(), m_dcMemory.GetSafeHdc());
}

// ---- immediate repaints -----------------------------------------------------------------------

void CTableView::RepaintArea(const CRect& rect,
                             void (CTableView::*pfnCompose)(CDC*, const CRect&, int), int nArg) {
  // The window gets the rectangle only after pfnCompose has built it off screen. nArg is passed
  // through unread: a position for hands and played cards, k for the deck.
  int w = GetClientWidth(), h = GetClientHeight();
  if (GetSafeHwnd() == NULL || w <= 0 || h <= 0 || rect.IsRectEmpty()) return;
  // Pending paints are finished first, so that the update region then holds this rectangle alone.
  // CPaintDC clips to that region and validates it, so no second paint of the same area follows.
  UpdateWindow();
  InvalidateRect(&rect, TRUE);
  CPaintDC dc(this);
  CDC* pMem = GetRepaintDC(&dc);
  if (pMem == nullptr) return;
  (this->*pfnCompose)(pMem, rect, nArg);
  dc.BitBlt(rect.left, rect.top, rect.Width(), rect.Height(), pMem, rect.left, rect.top, SRCCOPY);
}

// One off-screen bitmap of the client size serves every immediate repaint; it is made again
// when the size changes.
CDC* CTableView::GetRepaintDC(CDC* pScreenDC) {
  int w = GetClientWidth(), h = GetClientHeight();
  // The bitmap keeps the pixels of the last repaint, so a composer has to begin with the
  // background of its rectangle.
  if (m_dcRepaint.GetSafeHdc() != NULL && m_sizeRepaint.cx == w && m_sizeRepaint.cy == h)
    return &m_dcRepaint;
  if (m_dcRepaint.GetSafeHdc() != NULL) m_dcRepaint.DeleteDC();
  if (m_bmpRepaint.GetSafeHandle() != NULL) m_bmpRepaint.DeleteObject();
  if (!m_dcRepaint.CreateCompatibleDC(pScreenDC) ||
      !m_bmpRepaint.CreateCompatibleBitmap(pScreenDC, w, h))
    return nullptr;
  m_dcRepaint.SelectObject(&m_bmpRepaint);
  m_sizeRepaint = CSize(w, h);
  return &m_dcRepaint;
}

// Keeps the stacking of the full paint. The two crossing hands go below the repainted one; for
// position 3, plates 0 and 2 and the deck do so too. When another position is repainted, hand 3
// follows last, since OnDraw also puts it above the other hands.
void CTableView::ComposeHand(CDC* pDC, const CRect& rect, int nPos) {
  PaintBackground(pDC, rect);
  int a = -1, b = -1;
  CSeatHelper::GetCrossPositions(nPos, &a, &b);
  for (int q : {a, b})
    if (q >= 0 && Meets(m_layout.GetHandRect(q), rect)) DrawHandInto(pDC, q);
  if (nPos == 3) {
    for (int q : {0, 2})
      if (Meets(m_seats.GetPlateRect(q), rect)) m_seats.DrawPlate(pDC, q);
    if (Meets(m_layout.GetDeckRect(), rect)) DrawDeckInto(pDC);
  }
  DrawHandInto(pDC, nPos);
  if (nPos != 3 && Meets(m_layout.GetHandRect(3), rect)) DrawHandInto(pDC, 3);
}

void CTableView::RedrawHand(int nPos) {
  if (nPos < 0 || nPos > 3) return;
  CRect rect(m_layout.GetHandRect(nPos));
  RepaintArea(rect, &CTableView::ComposeHand, nPos);
  if (nPos == 3 && m_layout.TakeRowsChanged()) {
    // The next full paint clears the second row the hand no longer has.
    CRect rcOld(rect.left, GetClientHeight() - 26 - 158, rect.right, GetClientHeight() - 26);
    // At a client height of 700 the band runs from 516 to 674, ending where the bottom row of
    // buttons begins, 26 pixels above the edge.
    InvalidateRect(&rcOld, TRUE);
  }
}

void CTableView::ComposePlayed(CDC* pDC, const CRect& rect, int nPos) {
  PaintBackground(pDC, rect);
  DrawPlayedInto(pDC, nPos);
}

void CTableView::RedrawPlayed(int nPos) {
  CRect rect(m_layout.GetPlayedRect(nPos));
  if (rect.IsRectEmpty()) return;
  RepaintArea(rect, &CTableView::ComposePlayed, nPos);
}

// The position's cards may still stand in the layout: they are passed over, while overlapping
// cards of other positions and the deck are put back. It paints straight into the window, without
// the shared bitmap.
void CTableView::ErasePlayed(int nPos) {
  CRect rect(m_layout.GetPlayedRect(nPos));
  if (rect.IsRectEmpty() || GetSafeHwnd() == NULL) return;
  UpdateWindow();
  InvalidateRect(&rect, TRUE);
  CPaintDC dc(this);
  PaintBackground(&dc, rect);
  for (int q = 0; q < 4; q++)
    if (q != nPos && Meets(m_layout.GetPlayedRect(q), rect)) DrawPlayedInto(&dc, q);
  if (Meets(m_layout.GetDeckRect(), rect)) DrawDeckInto(&dc);
}

void CTableView::ComposeDeckCard(CDC* pDC, const CRect& rect, int k) {
  PaintBackground(pDC, rect);
  // For k equal to DECK_COLUMN or DECK_SLOTS no deck card is drawn. The test also keeps DECK_SLOTS
  // from being used as an index past the last slot.
  if (k != DECK_COLUMN && k != DECK_SLOTS && k < DECK_SLOTS) {
    RECT deck = m_layout.GetDeckRect();
    const CardSlot& s = m_layout.m_aDeck[k];
    if (s.bPresent)
      DrawPicture(pDC, deck.left + s.x, deck.top + s.y, SIDE_BACK_SHORT, SIDE_BACK_LONG,
                  SHEET_BACK_SMALL + BACK_DECK, MASK_TALL);
  }
  for (int q = 0; q < 4; q++)
    if (Meets(m_layout.GetPlayedRect(q), rect)) DrawPlayedInto(pDC, q);
}

void CTableView::RedrawDeckCard(int k) {
  if (k <= 0 || k > DECK_SLOTS) return;
  // At the two column ends the place comes from slot k - 1, since slot k is no longer in that
  // column or not in the deck at all.
  int nSlot = (k == DECK_COLUMN || k == DECK_SLOTS) ? k - 1 : k;
  RECT deck = m_layout.GetDeckRect();
  const CardSlot& s = m_layout.m_aDeck[nSlot];
  CRect rect(deck.left + s.x, deck.top, deck.left + s.x + 52, deck.top + s.y + SIDE_BACK_LONG);
  RepaintArea(rect, &CTableView::ComposeDeckCard, k);
}

void CTableView::ComposeRows(CDC* pDC, const CRect& rect, int) {
  PaintBackground(pDC, rect);
  DrawHandInto(pDC, 3);
}

void CTableView::RedrawHandSlot(int nPos, int nSlot) {
  if (nPos < 0 || nPos > 3 || nSlot < 0 || nSlot >= LAYOUT_SLOTS || GetSafeHwnd() == NULL) return;
  if (nPos == 3) {
    RECT rc1 = {0, 0, 0, 0}, rc2 = {0, 0, 0, 0};
    CRect rect(0, 0, 0, 0);
    if (m_layout.GetFirstRowRect(&rc1)) rect = rc1;
    if (m_layout.GetRows() == 2 && m_layout.GetSecondRowRect(&rc2)) rect.UnionRect(&rect, &rc2);
    RepaintArea(rect, &CTableView::ComposeRows, 0);
    return;
  }
  RECT hand = m_layout.GetHandRect(nPos);
  const CardSlot& s = m_layout.m_aHand[nPos][nSlot];
  BOOL bTall = nPos == 1;
  int w = bTall ? SIDE_BACK_SHORT : SIDE_BACK_LONG, h = bTall ? SIDE_BACK_LONG : SIDE_BACK_SHORT;
  CRect rect(hand.left + s.x, hand.top + s.y, hand.left + s.x + w, hand.top + s.y + h);
  // The back is put on the window right away without its neighbours. The rectangle stays invalid,
  // so the next WM_PAINT draws the area again with its proper overlaps.
  InvalidateRect(&rect, TRUE);
  CClientDC dc(this);
  DrawPicture(&dc, rect.left, rect.top, w, h, SHEET_BACK_SMALL + nPos,
              bTall ? MASK_TALL : MASK_WIDE);
}

// rcUnion has to cover the card's last place as well as rcCard, because only this rectangle is
// restored and copied; a part left outside would stay on the window as a trace.
void CTableView::PaintFlyStep(const RECT& rcUnion, const RECT& rcCard, int nCard) {
  int w = GetClientWidth(), h = GetClientHeight();
  if (GetSafeHwnd() == NULL || w <= 0 || h <= 0) return;
  CRect rect(rcUnion);
  UpdateWindow();
  InvalidateRect(&rect, TRUE);
  CPaintDC dc(this);
  CDC* pMem = GetRepaintDC(&dc);
  if (pMem == nullptr) return;
  CDC& mem = *pMem;
  PaintBackground(&mem, rect);
  for (int i = 0; i < 4; i++) {
    int nPos = m_layout.ChairToScreen(i);
    if (nPos >= 0 && m_seats.IsOffline(i)) m_seats.DrawOfflineMark(&mem, nPos);
  }
  if (Meets(m_seats.GetPlateRect(2), rect)) m_seats.DrawPlate(&mem, 2);
  for (int q = 0; q < 4; q++) {
    if (Meets(m_layout.GetHandRect(q), rect)) DrawHandInto(&mem, q);
    if (Meets(m_layout.GetPlayedRect(q), rect)) DrawPlayedInto(&mem, q);
  }
  DrawCardFace(&mem, rcCard.left, rcCard.top, nCard);
  dc.BitBlt(rect.left, rect.top, rect.Width(), rect.Height(), &mem, rect.left, rect.top, SRCCOPY);
}

// ---- chat bubbles and the waiting animation ---------------------------------------------------

CRect CTableView::GetBubbleRect(int nPos) {
  return CRect(::GetBubbleRect(nPos, m_layout.GetPlayedOrigin(nPos), ::GetSystemMetrics(SM_CXSCREEN)));
}

void CTableView::DrawChatBubble(int nPos, CDC* pDC) {
  CRect rect = GetBubbleRect(nPos);
  m_imgBubble[nPos].Draw(pDC->GetSafeHdc(), rect);
  CRect rcText(GetBubbleTextRect(nPos, rect));
  CFont* pOld = pDC->SelectObject(&m_seats.m_fontName[1]);
  pDC->SetBkMode(TRANSPARENT);
  pDC->SetTextColor(RGB(255, 255, 255));
  ::DrawTextA(pDC->GetSafeHdc(), m_bubbles.m_strBubble[nPos], -1, &rcText,
              DT_WORDBREAK | DT_EDITCONTROL | DT_END_ELLIPSIS);
  pDC->SelectObject(pOld);
}

// The composers of the immediate repaints draw no bubbles, so a change has to go through a normal
// paint; UpdateWindow makes it happen now.
void CTableView::InvalidateBubble(int nPos) {
  if (GetSafeHwnd() == NULL) return;
  CRect rect = GetBubbleRect(nPos);
  InvalidateRect(&rect, TRUE);
  UpdateWindow();
}

void CTableView::InvalidateBubbles() {
  for (int p = 0; p < 4; p++)
    if (m_bubbles.IsShown(p)) InvalidateBubble(p);
}

void CTableView::DrawWaiting(CDC* pDC) {
  int nFrame = m_wait.GetFrame();
  if (nFrame < 0) return;
  m_imgWait[nFrame].Draw(pDC->GetSafeHdc(), GetWaitingRect(GetClientWidth(), GetClientHeight()));
}

void CTableView::ShowWaiting(BOOL bOn) {
  // The old timer is killed before m_wait.Show, which sets m_nWaitTimer to 0 and so forgets that
  // one was running.
  if (m_wait.m_nWaitTimer != 0) CWnd::KillTimer(TIMER_WAITING);
  if (m_wait.Show(bOn)) CWnd::SetTimer(TIMER_WAITING, WAITING_PERIOD, NULL);
  if (GetSafeHwnd() != NULL) {
    CRect rect(GetWaitingRect(GetClientWidth(), GetClientHeight()));
    InvalidateRect(&rect, TRUE);
  }
}
