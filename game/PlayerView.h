// CPlayerView: the game's list of the people at the table. The framework's player list plus
// the player's say over which lookers-on may see the own cards (a menu item and the answers to
// look-on requests), and the popup that answers another player's request to leave the round.
#pragma once

#include "framework/GamePlayerView.h"

enum {
  IDM_PLAYER_LOOKON = 32782,   // the row menu's look-at-cards item
  EXIT_REQUEST_SOUND = 29015,
  EXIT_POPUP_SECONDS = 30,
  PLAYER_EXIT_REASON_BYTES = 64,
};

class CPlayerView : public CGamePlayerView {
  DECLARE_DYNCREATE(CPlayerView)

public:
  CPlayerView();
  ~CPlayerView() override;

  void OnInitialUpdate() override;

  // The exit-request notification: the sound and the answer popup rising in the main window.
  void ShowExitRequest(int nRequesterId, const char* pszReason64);

protected:
  void DoDataExchange(CDataExchange* pDX) override { CGamePlayerView::DoDataExchange(pDX); }
  void OnPrepareContextMenu(int nRow, CBitmapMenu* pMenu) override;

  afx_msg void OnMenuLookOn();
  afx_msg LRESULT OnLookOnAnswer(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnExitAnswer(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()
};
