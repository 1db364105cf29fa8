// CHtmlCtrl: the browser view as an ordinary child control that takes a static's place.
#pragma once

#include "controls/FixHtmlView.h"

class CHtmlCtrl : public CFixHtmlView
{
public:
  CHtmlCtrl() {}

  // Replaces the parent's child with this id (a static placeholder) by the browser control,
  // with its rectangle and id; FALSE and nothing made when the parent has no such child.
  BOOL CreateOverStatic(UINT nID, CWnd* pParent);

protected:
  // A member of its owner: not deleted when its window goes.
  void PostNcDestroy() override {}
  // No frame and no document: plain window behaviour.
  afx_msg void OnDestroy();
  afx_msg int OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message);
  DECLARE_MESSAGE_MAP()
};
