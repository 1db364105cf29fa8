// CGameFormView: the base of every pane of the main window. A form view from the pane's dialog
// template that remembers its last client size, hides controls so the skin library forgets
// them first, and grows one pixel past its splitter cell on every side so no border shows.
#pragma once

#include "afx/afxext.h"
#include "framework/GameFormViewCore.h"

class CGameApp;

class CGameFormView : public CFormView
{
  DECLARE_DYNAMIC(CGameFormView)

public:
  ~CGameFormView() override;  // the memory DC, then the back bitmap

  // SW_HIDE first tells the skin library that the control's window goes away; then
  // ShowWindow with the command.
  virtual void ShowControl(CWnd* pControl, int nCmdShow);
  // Invalidates the whole client area with erasing and repaints at once.
  virtual void Redraw();
  // The current application object.
  virtual CGameApp* GetApp();

  int GetClientWidth() const { return m_size.nWidth; }
  int GetClientHeight() const { return m_size.nHeight; }

protected:
  explicit CGameFormView(UINT nIDTemplate);

  void DoDataExchange(CDataExchange* pDX) override {}

  // Stores a new non-zero client size: 0 when cx or cy is 0 or the size did not change, 1
  // otherwise. Derived panes call it first in their WM_SIZE handler and lay out on 1; the
  // form view's scrolling size handling is never run.
  BOOL StoreClientSize(UINT nType, int cx, int cy);

  afx_msg void OnWindowPosChanging(WINDOWPOS* lpwndpos);
  afx_msg BOOL OnEraseBkgnd(CDC* pDC);   // TRUE, nothing erased
  afx_msg void OnSize(UINT nType, int cx, int cy);
  DECLARE_MESSAGE_MAP()

  CPaneSize m_size;     // last non-zero client size; 0 x 0 at construction
  CDC m_dcMemory;       // for panes that draw off screen; no DC at construction
  CBitmap m_bmpBack;    // their off-screen bitmap; none at construction
};
