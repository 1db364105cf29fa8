// CChatView: the game's chat pane, the framework's chat pane with the game's colours, its own
// lines (round start, ready, trump and banker, look-at-cards permissions) and links to the
// screenshots in the program's temp folder.
#pragma once

#include "framework/GameChatView.h"

class CChatView : public CGameChatView {
  DECLARE_DYNCREATE(CChatView)

public:
  CChatView();
  ~CChatView() override;

  void OnInitialUpdate() override;

  // The game's send with the own echo and, for a player, the own chat bubble.
  void SendChatAndEcho() override;

  void AppendRoundStartLine();
  void AppendReadyLine(const BYTE* pPayload, int nLength);
  void AppendTrumpLine();
  void AppendLookPermissionLine(const BYTE* pPayload, int nLength);
  void FocusInput();

protected:
  afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
  afx_msg LRESULT OnChatLinkGame(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()

  CBrush m_brEdit;      // 0xE6C5BC behind the input box's edit part
  CBrush m_brList;      // 0xFFFFF0 behind its drop-down list
};
