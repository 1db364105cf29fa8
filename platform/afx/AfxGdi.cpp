// GDI wrappers: handle ownership, temporary wrappers for handles met in messages and
// selections, the device contexts bound to a window's painting, and the composite calls.
#include "afx/AfxApp.h"
#include "afx/AfxState.h"

IMPLEMENT_DYNAMIC(CGdiObject, CObject)
IMPLEMENT_DYNAMIC(CPen, CGdiObject)
IMPLEMENT_DYNAMIC(CBrush, CGdiObject)
IMPLEMENT_DYNAMIC(CFont, CGdiObject)
IMPLEMENT_DYNAMIC(CBitmap, CGdiObject)
IMPLEMENT_DYNAMIC(CRgn, CGdiObject)
IMPLEMENT_DYNAMIC(CDC, CObject)
IMPLEMENT_DYNAMIC(CPaintDC, CDC)
IMPLEMENT_DYNAMIC(CClientDC, CDC)
IMPLEMENT_DYNAMIC(CWindowDC, CDC)

// ---- CGdiObject ---------------------------------------------------------------------------

HGDIOBJ CGdiObject::GetSafeHandle() const
{
  return this == NULL ? NULL : m_hObject;
}

CGdiObject* PASCAL CGdiObject::FromHandle(HGDIOBJ hObject)
{
  if (hObject == NULL)
    return NULL;
  AFX_THREAD_STATE* pState = AfxGetThreadState();
  auto it = pState->m_tempGdi.find(hObject);
  if (it != pState->m_tempGdi.end())
    return static_cast<CGdiObject*>(it->second);
  // One wrapper class serves every kind: the typed FromHandle casts are layout-identical.
  CGdiObject* pObject = new CGdiObject;
  pObject->m_hObject = hObject;
  pState->m_tempGdi[hObject] = pObject;
  return pObject;
}

BOOL CGdiObject::Attach(HGDIOBJ hObject)
{
  if (hObject == NULL)
    return FALSE;
  m_hObject = hObject;
  return TRUE;
}

HGDIOBJ CGdiObject::Detach()
{
  HGDIOBJ hObject = m_hObject;
  m_hObject = NULL;
  return hObject;
}

BOOL CGdiObject::DeleteObject()
{
  if (m_hObject == NULL)
    return FALSE;
  return ::DeleteObject(Detach());
}

CBrush::CBrush(CBitmap* pBitmap)
{
  CreatePatternBrush(pBitmap);
}

BOOL CBrush::CreatePatternBrush(CBitmap* pBitmap)
{
  return Attach(::CreatePatternBrush((HBITMAP)pBitmap->GetSafeHandle()));
}

BOOL CFont::CreateFont(int nHeight, int nWidth, int nEscapement, int nOrientation, int nWeight,
                       BYTE bItalic, BYTE bUnderline, BYTE cStrikeOut, BYTE nCharSet,
                       BYTE nOutPrecision, BYTE nClipPrecision, BYTE nQuality,
                       BYTE nPitchAndFamily, LPCSTR lpszFacename)
{
  return Attach(::CreateFont(nHeight, nWidth, nEscapement, nOrientation, nWeight, bItalic,
                             bUnderline, cStrikeOut, nCharSet, nOutPrecision, nClipPrecision,
                             nQuality, nPitchAndFamily, lpszFacename));
}

BOOL CFont::CreatePointFont(int nPointSize, LPCSTR lpszFaceName, CDC* pDC)
{
  LOGFONT lf = {};
  lf.lfCharSet = DEFAULT_CHARSET;
  lstrcpynA(lf.lfFaceName, lpszFaceName, LF_FACESIZE);
  HDC hDC = pDC != NULL ? pDC->m_hDC : ::GetDC(NULL);
  lf.lfHeight = -MulDiv(nPointSize, ::GetDeviceCaps(hDC, LOGPIXELSY), 720);
  if (pDC == NULL)
    ::ReleaseDC(NULL, hDC);
  return CreateFontIndirect(&lf);
}

BOOL CBitmap::LoadBitmap(LPCSTR lpszResourceName)
{
  HINSTANCE hInst = AfxFindResourceHandle(lpszResourceName, RT_BITMAP);
  return Attach(::LoadBitmap(hInst, lpszResourceName));
}

BOOL CBitmap::LoadMappedBitmap(UINT nIDBitmap, UINT nFlags, LPCOLORMAP lpColorMap, int nMapSize)
{
  HINSTANCE hInst = AfxFindResourceHandle(MAKEINTRESOURCE(nIDBitmap), RT_BITMAP);
  return Attach(::CreateMappedBitmap(hInst, nIDBitmap, nFlags, lpColorMap, nMapSize));
}

BOOL CBitmap::CreateCompatibleBitmap(CDC* pDC, int nWidth, int nHeight)
{
  return Attach(::CreateCompatibleBitmap(pDC->m_hDC, nWidth, nHeight));
}

// ---- CDC ----------------------------------------------------------------------------------

CDC::~CDC()
{
  if (m_hDC != NULL)
    ::DeleteDC(Detach());
}

HDC CDC::GetSafeHdc() const
{
  return this == NULL ? NULL : m_hDC;
}

CDC* PASCAL CDC::FromHandle(HDC hDC)
{
  if (hDC == NULL)
    return NULL;
  AFX_THREAD_STATE* pState = AfxGetThreadState();
  auto it = pState->m_tempDC.find(hDC);
  if (it != pState->m_tempDC.end())
    return static_cast<CDC*>(it->second);
  CDC* pDC = new CDC;
  pDC->m_hDC = pDC->m_hAttribDC = hDC;
  pState->m_tempDC[hDC] = pDC;
  return pDC;
}

BOOL CDC::Attach(HDC hDC)
{
  if (hDC == NULL)
    return FALSE;
  m_hDC = m_hAttribDC = hDC;
  return TRUE;
}

HDC CDC::Detach()
{
  HDC hDC = m_hDC;
  m_hDC = m_hAttribDC = NULL;
  return hDC;
}

BOOL CDC::DeleteDC()
{
  if (m_hDC == NULL)
    return FALSE;
  return ::DeleteDC(Detach());
}

BOOL CDC::CreateCompatibleDC(CDC* pDC)
{
  return Attach(::CreateCompatibleDC(pDC->GetSafeHdc()));
}

BOOL CDC::CreateDC(LPCSTR lpszDriverName, LPCSTR lpszDeviceName, LPCSTR lpszOutput, const void* lpInitData)
{
  return Attach(::CreateDC(lpszDriverName, lpszDeviceName, lpszOutput, (const DEVMODE*)lpInitData));
}

CWnd* CDC::GetWindow() const
{
  return CWnd::FromHandle(::WindowFromDC(m_hDC));
}

CGdiObject* CDC::SelectGdiObject(HGDIOBJ hObject)
{
  if (hObject == NULL)
    return NULL;
  return CGdiObject::FromHandle(::SelectObject(m_hDC, hObject));
}

void CDC::FillSolidRect(LPCRECT lpRect, COLORREF clr)
{
  COLORREF clrOld = ::SetBkColor(m_hDC, clr);
  ::ExtTextOut(m_hDC, 0, 0, ETO_OPAQUE, lpRect, NULL, 0, NULL);
  ::SetBkColor(m_hDC, clrOld);
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF clr)
{
  RECT rect = {x, y, x + cx, y + cy};
  FillSolidRect(&rect, clr);
}

void CDC::Draw3dRect(LPCRECT lpRect, COLORREF clrTopLeft, COLORREF clrBottomRight)
{
  Draw3dRect(lpRect->left, lpRect->top, lpRect->right - lpRect->left, lpRect->bottom - lpRect->top,
             clrTopLeft, clrBottomRight);
}

// A one-pixel frame: the top row and left column (but their last pixels) in the first colour,
// the right column and bottom row in the second.
void CDC::Draw3dRect(int x, int y, int cx, int cy, COLORREF clrTopLeft, COLORREF clrBottomRight)
{
  RECT rcTop = {x, y, x + cx - 1, y + 1};
  RECT rcLeft = {x, y, x + 1, y + cy - 1};
  RECT rcRight = {x + cx - 1, y, x + cx, y + cy};
  RECT rcBottom = {x, y + cy - 1, x + cx, y + cy};
  FillSolidRect(&rcTop, clrTopLeft);
  FillSolidRect(&rcLeft, clrTopLeft);
  FillSolidRect(&rcRight, clrBottomRight);
  FillSolidRect(&rcBottom, clrBottomRight);
}

BOOL CDC::TransparentBlt(int xDest, int yDest, int nDestWidth, int nDestHeight, CDC* pSrcDC,
                         int xSrc, int ySrc, int nSrcWidth, int nSrcHeight, UINT clrTransparent)
{
  return ::TransparentBlt(m_hDC, xDest, yDest, nDestWidth, nDestHeight, pSrcDC->GetSafeHdc(), xSrc,
                          ySrc, nSrcWidth, nSrcHeight, clrTransparent);
}

BOOL CDC::AlphaBlend(int xDest, int yDest, int nDestWidth, int nDestHeight, CDC* pSrcDC,
                     int xSrc, int ySrc, int nSrcWidth, int nSrcHeight, BLENDFUNCTION blend)
{
  return ::AlphaBlend(m_hDC, xDest, yDest, nDestWidth, nDestHeight, pSrcDC->GetSafeHdc(), xSrc,
                      ySrc, nSrcWidth, nSrcHeight, blend);
}

BOOL CDC::TextOut(int x, int y, const CString& str)
{
  return ::TextOut(m_hDC, x, y, str, str.GetLength());
}

int CDC::DrawText(const CString& str, LPRECT lpRect, UINT nFormat)
{
  return ::DrawText(m_hDC, str, str.GetLength(), lpRect, nFormat);
}

CSize CDC::GetTextExtent(LPCSTR lpszString, int nCount) const
{
  SIZE size = {0, 0};
  ::GetTextExtentPoint32(m_hAttribDC, lpszString, nCount, &size);
  return size;
}

CSize CDC::GetTextExtent(const CString& str) const
{
  return GetTextExtent(str, str.GetLength());
}

// ---- window device contexts ---------------------------------------------------------------

CPaintDC::CPaintDC(CWnd* pWnd) : m_hWnd(pWnd->m_hWnd)
{
  Attach(::BeginPaint(m_hWnd, &m_ps));
}

CPaintDC::~CPaintDC()
{
  ::EndPaint(m_hWnd, &m_ps);
  Detach();
}

CClientDC::CClientDC(CWnd* pWnd) : m_hWnd(pWnd->GetSafeHwnd())
{
  Attach(::GetDC(m_hWnd));
}

CClientDC::~CClientDC()
{
  ::ReleaseDC(m_hWnd, Detach());
}

CWindowDC::CWindowDC(CWnd* pWnd) : m_hWnd(pWnd->GetSafeHwnd())
{
  Attach(::GetWindowDC(m_hWnd));
}

CWindowDC::~CWindowDC()
{
  ::ReleaseDC(m_hWnd, Detach());
}
