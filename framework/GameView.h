// CGameView: the empty view of the game's single-document template; the main frame shows its
// panes in splitters instead.
#pragma once

#include "afx/afxext.h"

class CGameView : public CView
{
  DECLARE_DYNCREATE(CGameView)

public:
  CGameView() {}
  BOOL PreCreateWindow(CREATESTRUCT& cs) override { return CView::PreCreateWindow(cs); }

protected:
  void OnDraw(CDC* pDC) override {}
};
