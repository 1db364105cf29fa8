// CIconButton: an owner-drawn, flat push button with an icon, state colours that light up
// while the mouse is over it, and a tooltip.
#pragma once

#include "afx/afxwin.h"
#include "controls/IconButtonLook.h"

class CIconButton : public CButton
{
public:
  CIconButton();
  ~CIconButton() override;

  // Keeps the icons (the button destroys them). hIdle NULL: none; (HICON)-2: a grey copy of
  // hActive. BTNST_INVALIDRESOURCE when an icon cannot be read (all images are then freed).
  UINT SetIcons(HICON hActive, HICON hIdle);
  // Icon resources at their stored size; idle 0: none, (UINT)-2: a grey copy.
  UINT LoadIcons(UINT nActiveID, UINT nIdleID);
  UINT SetStateColour(BYTE nIndex, COLORREF cr, BOOL bRepaint = TRUE);
  UINT ShiftStateColour(BYTE nIndex, short nShift, BOOL bRepaint = TRUE);
  UINT SetDefaultColours(BOOL bRepaint = TRUE);
  // NULL text: nothing. Otherwise one tool over the client area with this text.
  void SetTip(LPCSTR lpszText, BOOL bActivate = TRUE);
  // 0: pressed offset (1, 1); 1: (0, 2); anything else BTNST_INVALIDPRESSEDSTYLE.
  UINT SetPressedStyle(BYTE nStyle, BOOL bRepaint = TRUE);
  UINT SetChecked(BOOL bChecked, BOOL bRepaint = TRUE);  // check-box mode only
  // An address a click opens; at most 259 bytes are kept, never half a double-byte character.
  void SetUrl(LPCSTR lpszUrl);

  COLORREF GetStateColour(int nIndex) const { return m_crColours[nIndex]; }
  BOOL IsHovering() const { return m_bHovering; }
  CToolTipCtrl& GetToolTip() { return m_tooltip; }

  BOOL PreTranslateMessage(MSG* pMsg) override;
  void DrawItem(LPDRAWITEMSTRUCT lpDIS) override;

protected:
  void PreSubclassWindow() override;

  virtual void DrawFace(CDC* pDC, const RECT& rc);
  virtual BOOL DrawFrame(CDC* pDC, const RECT& rc);  // a hook for derived buttons
  virtual void DrawIconImage(CDC* pDC, BOOL bHasCaption, const RECT& rcItem, RECT* prcCaption, BOOL bPressed,
                             BOOL bDisabled);
  virtual void DrawCaption(CDC* pDC, const CString& strText, const RECT& rcItem, RECT* prcCaption, BOOL bPressed,
                           BOOL bDisabled);

  void FreeImages();
  void CancelHover();
  void EnsureTooltip();
  void Repaint(BOOL bRepaint);
  static HICON MakeGreyIcon(HICON hIcon);

  struct IconSlot
  {
    HICON hIcon;
    int nWidth, nHeight;
  };

  int m_nMarginX, m_nMarginY;
  int m_nPressedOffsetX, m_nPressedOffsetY;
  BOOL m_bFlat;       // fixed TRUE: state colours and hover carry the look
  BOOL m_bHovering;
  BOOL m_bPressed, m_bFocused, m_bDisabled;  // the drawing in progress
  BOOL m_bDefault;
  BOOL m_bCheckBox;
  BOOL m_bDrawFrame;  // fixed TRUE: DrawFrame on flat buttons when hovered or pressed
  COLORREF m_crColours[BTNST_MAX_COLORS];
  CToolTipCtrl m_tooltip;
  BOOL m_bHoverInactive;  // fixed TRUE: light up also while no window of the thread is active
  BOOL m_bChecked;
  int m_nButtonType;
  char m_szUrl[MAX_PATH];
  IconSlot m_active, m_idle;

  afx_msg LRESULT OnSetStyle(WPARAM wParam, LPARAM lParam);
  afx_msg UINT OnGetDlgCode();
  afx_msg LRESULT OnSetCheck(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnGetCheck(WPARAM wParam, LPARAM lParam);
  afx_msg HBRUSH CtlColor(CDC* pDC, UINT nCtlColor);
  afx_msg void OnSysColorChange();
  afx_msg void OnEnable(BOOL bEnable);
  afx_msg void OnKillFocus(CWnd* pNewWnd);
  afx_msg void OnCancelMode();
  afx_msg void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized);
  afx_msg void OnMouseMove(UINT nFlags, CPoint point);
  afx_msg LRESULT OnMouseLeave(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnSecondClick(WPARAM wParam, LPARAM lParam);
  afx_msg BOOL OnClicked();
  DECLARE_MESSAGE_MAP()
};
