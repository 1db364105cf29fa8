// CLinkLabel: a dialog's static text item drawn as a link, with a hover colour, a hand cursor
// and a tooltip; the parent handles its STN_CLICKED.
#pragma once

#include "afx/afxwin.h"

class CLinkLabel : public CStatic
{
public:
  CLinkLabel();
  ~CLinkLabel() override;

  // A hover colour of (COLORREF)-1 is the system highlight colour. Repaints when the window exists.
  void SetTextColours(COLORREF crLink, COLORREF crVisited, COLORREF crHover);
  // NULL: no cursor of the label's own. The label neither copies nor destroys this cursor.
  void SetHoverCursor(HCURSOR hCursor);

  BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
  void PreSubclassWindow() override;
  void Redraw();
  void ReleaseOwnCursor();

  COLORREF m_crLink;
  COLORREF m_crVisited;
  COLORREF m_crHover;
  BOOL m_bHovering;
  BOOL m_bVisited;
  BOOL m_bUnderline;
  CString m_strTip;  // the window text unless set before subclassing
  CFont m_font;      // the dialog font with the underline attribute applied
  HCURSOR m_hHoverCursor;
  CToolTipCtrl m_tooltip;
  BOOL m_bOwnCursor;  // m_hHoverCursor is the label's own copy of the hand cursor

  afx_msg HBRUSH CtlColor(CDC* pDC, UINT nCtlColor);
  afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
  afx_msg void OnMouseMove(UINT nFlags, CPoint point);
  DECLARE_MESSAGE_MAP()
};
