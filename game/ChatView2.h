// CChatView2: the blank white pane the frame shows where the chat pane cannot be created.
#pragma once

#include "framework/GameFormView.h"

class CChatView2 : public CGameFormView {
  DECLARE_DYNCREATE(CChatView2)

public:
  CChatView2();
  ~CChatView2() override;

protected:
  afx_msg BOOL OnEraseBkgnd(CDC* pDC);
  DECLARE_MESSAGE_MAP()
};
