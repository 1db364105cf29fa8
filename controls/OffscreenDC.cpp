// COffscreenDC: composition off screen and one copy to the target at the end.
#include "controls/OffscreenDC.h"

COffscreenDC::COffscreenDC(CDC* pTargetDC, const RECT& rect)
  : m_hOldBitmap(NULL), m_pTargetDC(pTargetDC), m_rect(rect), m_bOffscreen(FALSE)
{
  const int cx = rect.right - rect.left, cy = rect.bottom - rect.top;
  BOOL bPrinting = ::GetDeviceCaps(pTargetDC->m_hDC, TECHNOLOGY) == DT_RASPRINTER;
  if (!bPrinting && cx > 0 && cy > 0 && CreateCompatibleDC(pTargetDC) &&
      m_bitmap.CreateCompatibleBitmap(pTargetDC, cx, cy)) {
    m_hOldBitmap = ::SelectObject(m_hDC, m_bitmap.GetSafeHandle());
    ::SetWindowOrgEx(m_hDC, rect.left, rect.top, NULL);
    m_bOffscreen = TRUE;
    return;
  }
  // Drawn on the target itself: a printer, or no memory for the picture.
  if (m_hDC != NULL)
    DeleteDC();
  m_hDC = m_hAttribDC = pTargetDC->m_hDC;
}

COffscreenDC::~COffscreenDC()
{
  if (!m_bOffscreen) {
    m_hDC = m_hAttribDC = NULL;   // the target's, not ours to delete
    return;
  }
  ::BitBlt(m_pTargetDC->m_hDC, m_rect.left, m_rect.top, m_rect.right - m_rect.left,
           m_rect.bottom - m_rect.top, m_hDC, m_rect.left, m_rect.top, SRCCOPY);
  ::SelectObject(m_hDC, m_hOldBitmap);
  m_bitmap.DeleteObject();
}
