// Captions that do not fit their controls: each visible button, check box, group box and text
// label of a dialog is measured in the control's own font against the room the control gives
// its text. An empty list means every caption is whole.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace caption_fit {

inline SIZE Measure(HWND hCtrl, const char* pszText, int nWrapWidth) {
  HDC hDC = ::GetDC(hCtrl);
  HGDIOBJ hOld = ::SelectObject(hDC, (HGDIOBJ)::SendMessageA(hCtrl, WM_GETFONT, 0, 0));
  RECT rc = {0, 0, nWrapWidth > 0 ? nWrapWidth : 0, 0};
  UINT nFormat = DT_CALCRECT | DT_NOPREFIX | (nWrapWidth > 0 ? DT_WORDBREAK : DT_SINGLELINE);
  ::DrawTextA(hDC, pszText, -1, &rc, nFormat);
  ::SelectObject(hDC, hOld);
  ::ReleaseDC(hCtrl, hDC);
  SIZE size = {rc.right - rc.left, rc.bottom - rc.top};
  return size;
}

inline std::vector<std::string> CutCaptions(HWND hDlg) {
  std::vector<std::string> cut;
  RECT rcDlg;
  ::GetClientRect(hDlg, &rcDlg);
  for (HWND h = ::GetWindow(hDlg, GW_CHILD); h != NULL; h = ::GetWindow(h, GW_HWNDNEXT)) {
    if (!::IsWindowVisible(h))
      continue;
    char szClass[32] = {}, szText[256] = {};
    ::GetClassNameA(h, szClass, sizeof(szClass));
    ::GetWindowTextA(h, szText, sizeof(szText));
    RECT rc;
    ::GetWindowRect(h, &rc);
    ::MapWindowPoints(NULL, hDlg, (POINT*)&rc, 2);
    std::string strWhat = std::string(szClass) + " " + std::to_string(::GetDlgCtrlID(h)) +
                          " \"" + szText + "\"";
    // A control that reaches beyond the dialog's client area shows only the part inside, and
    // its caption needs room there; one wholly outside is cut.
    RECT rcShown;
    if (!::IntersectRect(&rcShown, &rc, &rcDlg)) {
      cut.push_back(strWhat + " outside the dialog");
      continue;
    }
    rc = rcShown;
    if (szText[0] == '\0')
      continue;
    LONG lStyle = ::GetWindowLongA(h, GWL_STYLE);
    int cx = rc.right - rc.left, cy = rc.bottom - rc.top;
    int nRoom = 0;
    BOOL bWrap = FALSE;
    if (lstrcmpiA(szClass, "Button") == 0) {
      switch (lStyle & BS_TYPEMASK) {
        case BS_CHECKBOX: case BS_AUTOCHECKBOX: case BS_3STATE: case BS_AUTO3STATE:
        case BS_RADIOBUTTON: case BS_AUTORADIOBUTTON:
          // The box, the gap after it and the focus frame around the text.
          nRoom = cx - ::GetSystemMetrics(SM_CXMENUCHECK) - 6;
          break;
        case BS_GROUPBOX:
          nRoom = cx - 16;  // the caption sits in the frame's top line, indented
          break;
        case BS_OWNERDRAW:
          continue;
        default:
          nRoom = cx - 6;  // the button's edges and its focus frame
      }
    } else if (lstrcmpiA(szClass, "Static") == 0) {
      LONG lType = lStyle & SS_TYPEMASK;
      if (lType != SS_LEFT && lType != SS_CENTER && lType != SS_RIGHT && lType != SS_SIMPLE &&
          lType != SS_LEFTNOWORDWRAP)
        continue;  // pictures, frames
      nRoom = cx;
      bWrap = lType == SS_LEFT || lType == SS_CENTER || lType == SS_RIGHT;
    } else {
      continue;
    }
    SIZE need = Measure(h, szText, bWrap ? cx : 0);
    if (need.cy > cy || (!bWrap && need.cx > nRoom))
      cut.push_back(strWhat + " needs " + std::to_string(need.cx) + "x" +
                    std::to_string(need.cy) + " in " + std::to_string(cx) + "x" +
                    std::to_string(cy));
  }
  return cut;
}

inline std::string Joined(const std::vector<std::string>& lines) {
  std::string s;
  for (const std::string& line : lines) s += line + "\n";
  return s;
}

}  // namespace caption_fit
