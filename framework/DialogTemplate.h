// CDialogTemplate: a dialog template written in memory, for boxes that have no resource script.
#pragma once

#include "compat/Win32Compat.h"

#include <vector>

// Writes a DLGTEMPLATE with its menu, class, caption and font, then one DLGITEMTEMPLATE per
// control (each on a 4-byte boundary, a predefined class by its atom, no creation data). The
// header's item count follows the items added.
class CDialogTemplate
{
public:
  // The header: no menu, the standard dialog class, pszCaption (L"" for none) and the font
  // of the DS_SETFONT style.
  CDialogTemplate(DWORD dwStyle, short cx, short cy, const wchar_t* pszCaption, WORD nPointSize,
                  const wchar_t* pszFont);

  // One control of a predefined class (0x0080 button, 0x0082 static) with its text.
  void Item(WORD nId, WORD wClass, DWORD dwStyle, short x, short y, short cx, short cy,
            const wchar_t* pszText);

  LPCDLGTEMPLATE Get() const { return (LPCDLGTEMPLATE)m_data.data(); }

private:
  void Append(const void* p, size_t n);
  void Word(WORD w) { Append(&w, sizeof(w)); }
  void Text(const wchar_t* psz);

  std::vector<BYTE> m_data;
};
