// CDialogTemplate: the in-memory dialog template writer.
#include "framework/DialogTemplate.h"

#include <cwchar>

CDialogTemplate::CDialogTemplate(DWORD dwStyle, short cx, short cy, const wchar_t* pszCaption,
                                 WORD nPointSize, const wchar_t* pszFont)
{
  DLGTEMPLATE dlg = {};
  dlg.style = dwStyle;
  dlg.cx = cx;
  dlg.cy = cy;
  Append(&dlg, sizeof(dlg));
  Word(0);  // no menu
  Word(0);  // the standard dialog class
  Text(pszCaption);
  Word(nPointSize);
  Text(pszFont);
}

void CDialogTemplate::Item(WORD nId, WORD wClass, DWORD dwStyle, short x, short y, short cx,
                           short cy, const wchar_t* pszText)
{
  while (m_data.size() % 4 != 0)
    m_data.push_back(0);
  DLGITEMTEMPLATE item = {};
  item.style = dwStyle;
  item.x = x;
  item.y = y;
  item.cx = cx;
  item.cy = cy;
  item.id = nId;
  Append(&item, sizeof(item));
  Word(0xFFFF);
  Word(wClass);
  Text(pszText);
  Word(0);  // no creation data
  ((DLGTEMPLATE*)m_data.data())->cdit++;
}

void CDialogTemplate::Append(const void* p, size_t n)
{
  const BYTE* pb = (const BYTE*)p;
  m_data.insert(m_data.end(), pb, pb + n);
}

void CDialogTemplate::Text(const wchar_t* psz)
{
  Append(psz, (wcslen(psz) + 1) * sizeof(wchar_t));
}
