// CNoticePopup: a modeless dialog that slides up above the task bar, stays for a while, slides
// back down and deletes itself. Derived popups give the template and the buttons.
#pragma once

#include "afx/afxwin.h"
#include "controls/MultiGradient.h"
#include "controls/NoticePopupSlide.h"

class CNoticePopup : public CDialog
{
public:
  CNoticePopup();
  ~CNoticePopup() override;

  // Called after construction and before Popup.
  void SetTopColour(COLORREF cr) { m_crTop = cr; }
  void SetBottomColour(COLORREF cr) { m_crBottom = cr; }
  void SetSize(int nWidth, int nHeight);
  void SetLeft(int x) { m_nLeft = x; }
  void RaiseBottom(int n) { m_rcWorkArea.bottom -= n; }  // slide from a line n px higher
  void SetShowTime(int nSeconds) { m_nShowTime = nSeconds * 1000; }

  // Creates the dialog from its template on the desktop, gives the foreground back to
  // hWndFront and starts rising. FALSE: no window; the caller still owns the object.
  BOOL Popup(UINT nIDTemplate, HWND hWndFront);
  // Slides down from where the popup stands; it then destroys and deletes itself.
  void StartClosing();

  static int GetOpenCount() { return s_nOpen; }

protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void PostNcDestroy() override;  // deletes the object
  BOOL OnInitDialog() override;

  // Hooks for derived popups. The first, second and fourth fire once in the life of the
  // process, for whichever popup reaches the point first.
  virtual void OnSinkToTwoThirds();
  virtual void OnRiseToHalf();
  virtual void OnFullyRisen();
  virtual void OnSinkToHalf();

  void DrawBackground(CDC* pDC);
  void StartSlideTimer();

  COLORREF m_crBottom;
  COLORREF m_crTop;
  CNoticePopupSlide m_slide;  // the window rectangle and the rising flag
  RECT m_rcWorkArea;
  int m_nLeft;
  int m_nWidth, m_nHeight;
  int m_nShowTime;  // ms fully risen
  CMultiGradient m_gradient;

  static int s_nOpen;
  static NoticeOnceFlags s_onceFlags;

  afx_msg void OnPaint();
  afx_msg void OnTimer(UINT_PTR nIDEvent);
  afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
  afx_msg BOOL OnEraseBkgnd(CDC* pDC);
  DECLARE_MESSAGE_MAP()
};
