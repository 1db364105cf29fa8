// Pure parts of the bitmap menu: template steps, accelerator padding, sizes, boxes, colours.
#include "controls/BitmapMenuLayout.h"

#include <algorithm>

namespace {

// Little-endian 16-bit reader over the template with a sticky error.
struct CTemplateReader {
  const BYTE* p;
  size_t nSize, nPos;
  BOOL bBad;
  WORD Word()
  {
    // A failed read leaves nPos where it is, and the 0 it returns also ends a text.
    if (nPos + 2 > nSize) {
      bBad = TRUE;
      return 0;
    }
    WORD w = (WORD)(p[nPos] | (p[nPos + 1] << 8));
    nPos += 2;
    return w;
  }
  std::wstring Text()
  {
    std::wstring str;
    for (;;) {
      WORD w = Word();
      if (bBad || w == 0)
        return str;
      str += (wchar_t)w;
    }
  }
};

}  // namespace

BOOL CBitmapMenuLayout::ParseMenuTemplate(const BYTE* pData, size_t nSize,
                                          std::vector<CMenuTemplateStep>& steps)
{
  steps.clear();
  // NULL data counts as size 0, so the first read sets the error and the check after the first
  // item reports it.
  CTemplateReader reader = {pData, pData ? nSize : 0, 0, FALSE};
  reader.Word();                      // version
  WORD wOffset = reader.Word();
  // The offset counts from the end of the two header words. One that points past the data needs no
  // check here, as the next read fails.
  reader.nPos += wOffset;
  // One "ended" mark per open level; the menu itself is the first.
  std::vector<BOOL> ended(1, FALSE);
  while (!ended.empty()) {
    UINT nFlags = reader.Word();
    // Popups store no command id; reading one would swallow the first character of the text.
    UINT nID = (nFlags & kMfPopup) ? 0 : reader.Word();
    std::wstring strText = reader.Text();
    if (reader.bBad) {
      steps.clear();
      return FALSE;
    }
    BOOL bEnd = (nFlags & kMfEnd) != 0;
    nFlags &= ~(UINT)kMfEnd;
    if (nFlags & kMfPopup) {
      // The end mark of a popup belongs to the level that contains it, so it is recorded before
      // the popup's own level is pushed.
      if (bEnd)
        ended.back() = TRUE;
      steps.push_back({CMenuTemplateStep::stepPopup, nFlags, 0, strText});
      ended.push_back(FALSE);
      continue;
    }
    steps.push_back({CMenuTemplateStep::stepItem, nFlags, nID, strText});
    if (bEnd)
      ended.back() = TRUE;
    // One item can close several levels. If the last popup of the menu holds a single item with
    // the end mark, the steps are popup, item, close, close, and the empty stack ends the outer
    // loop.
    while (!ended.empty() && ended.back()) {
      steps.push_back({CMenuTemplateStep::stepClose, 0, 0, std::wstring()});
      ended.pop_back();
    }
  }
  return TRUE;
}

void CBitmapMenuLayout::AlignAccelerators(std::vector<std::wstring>& texts,
                                          PFNTEXTWIDTH pfnWidth, void* pContext)
{
  // Labels without a tab count towards the widest too, though they are not padded. In a font with
  // equal widths, "Save As" sets a goal of 8 characters, and "Open" before a tab gets 4 spaces.
  int nWidest = 0;
  for (const std::wstring& str : texts)
    nWidest = std::max(nWidest, pfnWidth(str.substr(0, str.find(L'\t')) + L" ", pContext));
  for (std::wstring& str : texts) {
    size_t nTab = str.find(L'\t');
    if (nTab == std::wstring::npos)
      continue;
    std::wstring strLabel = str.substr(0, nTab);
    // A bound on the padding, so that a font whose space has no width cannot loop forever.
    for (int i = 0; i < 256 && pfnWidth(strLabel, pContext) < nWidest; ++i)
      strLabel += L' ';
    str = strLabel + str.substr(nTab);
  }
}

void CBitmapMenuLayout::SplitItemText(const std::wstring& strText, std::wstring& strLabel,
                                      std::wstring& strAccel)
{
  size_t nFirst = strText.find(L'\t');
  // Without a tab nFirst is npos and the whole text becomes the label. Text between the first and
  // the last tab lands in neither part.
  strLabel = strText.substr(0, nFirst);
  strAccel.clear();
  if (nFirst != std::wstring::npos)
    strAccel = strText.substr(strText.rfind(L'\t') + 1);
}

CMenuItemSize CBitmapMenuLayout::MeasureItem(BOOL bSeparator, int cxText, int cyMenu, int cxPicture,
                                    int cyPicture, int nExtraImages, int cxExtraImage,
                                    int nExtraLead, int nExtraGap)
{
  CMenuItemSize size;
  if (bSeparator) {
    size.cx = 0;
    size.cy = cyMenu / 2;
    return size;
  }
  // A 60 px text with a 16 x 15 picture asks for 93 px; with a menu height of 18 the item becomes
  // 19 high.
  size.cx = cxText + 2 * cxPicture + 1;
  size.cy = std::max(cyMenu, cyPicture + 4);
  // There is one gap fewer than images: three of 10 px with lead 4 and gap 4 add 30 + 8 + 4 = 42.
  if (nExtraImages > 0)
    size.cx += nExtraImages * cxExtraImage + (nExtraImages - 1) * nExtraGap + nExtraLead;
  return size;
}

CMenuItemBoxes CBitmapMenuLayout::ItemBoxes(const RECT& rc, int W, int H)
{
  CMenuItemBoxes b;
  // Centres the framed picture; an item lower than H + 4 gives 0 rather than a negative shift.
  // Height 23 with H = 15 gives dy 2 and g 4, so rcPicture runs from 3 to 20 below the top.
  b.dy = std::max(0, (int)(rc.bottom - rc.top - H - 4) / 2);
  b.g = b.dy + 2;
  const int l = rc.left, t = rc.top;
  b.rcPicture = {l + 1, t + b.dy + 1, l + W + 3, t + b.dy + H + 3};
  b.rcPictureFrame = {l, t + b.dy, l + W + 4, t + b.dy + H + 4};
  b.rcText = {l + W + 9, t + 1, rc.right, rc.bottom - 1};
  b.rcAccel = b.rcText;
  b.rcAccel.right -= W;
  b.rcCheckClassic = {l + 1, t + b.g, l + W + 1, t + b.dy + H + 2};
  b.rcCheckFlat = {l + 2, t + b.g, l + W + 2, t + b.dy + H + 3};
  b.rcColumn = {l, t, l + W + 5, rc.bottom};
  return b;
}

int CBitmapMenuLayout::ChooseLook(BOOL bPaletteDevice, COLORREF crFace, COLORREF crMenu)
{
  if (bPaletteDevice)
    return lookClassic;
  return crFace != crMenu ? lookFlat : lookClassic;
}

COLORREF CBitmapMenuLayout::LightenColour(COLORREF cr, double dFraction)
{
  // Written as a negation so that NaN is refused as well.
  if (!(dFraction > 0.0 && dFraction <= 1.0))
    return cr;
  auto lighten = [dFraction](int c) { return (BYTE)(int)(c + dFraction * (255 - c)); };
  return RGB(lighten(cr & 0xFF), lighten((cr >> 8) & 0xFF), lighten((cr >> 16) & 0xFF));
}

int CBitmapMenuLayout::TickTop(int i)
{
  static const int kTop[7] = {2, 3, 4, 3, 2, 1, 0};
  // The range check keeps the index inside the table; other columns give 0.
  return (i >= 0 && i < 7) ? kTop[i] : 0;
}
