// COperateView: the thin pane at the top of the right-hand column with the game's four
// operation buttons (rules page, settings, an inactive one, leaving) over the skin's
// "OperateBK" picture; each command goes to the main window.
#pragma once

#include "framework/GameFormView.h"

class CGameSkin;

enum {
  IDD_OPERATE_VIEW = 257,
  IDC_OPERATE_RULES_BTN = 1001,
  IDC_OPERATE_SETTINGS_BTN = 1002,
  IDC_OPERATE_SPARE_BTN = 1003,
  IDC_OPERATE_EXIT_BTN = 1004,
};

class COperateView : public CGameFormView
{
  DECLARE_DYNCREATE(COperateView)

public:
  COperateView();
  ~COperateView() override;

  // The skin's "OperateBK" and the button size of the skin manager (the application's when
  // pSkin is null); called whenever the main frame applies a skin.
  void LoadSkin(CGameSkin* pSkin = NULL);

  int GetButtonWidth() const { return m_nButtonWidth; }
  int GetButtonHeight() const { return m_nButtonHeight; }

  void OnInitialUpdate() override;

protected:
  void DoDataExchange(CDataExchange* pDX) override;

  afx_msg LRESULT OnGameEntered(WPARAM wParam, LPARAM lParam);
  afx_msg BOOL OnEraseBkgnd(CDC* pDC);
  afx_msg void OnSize(UINT nType, int cx, int cy);
  // The skin's picture of the button's state (no engine skins the buttons here); a plain
  // face without one.
  afx_msg void OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct);
  afx_msg void OnRules();
  afx_msg void OnSettings();
  afx_msg void OnSpare();
  afx_msg void OnExit();
  DECLARE_MESSAGE_MAP()

  // The same command to the main window (once: a command coming back is not sent again).
  void ForwardCommand(UINT nId);
  void PlaceButtons(int cx, int cy);
  COLORREF GetTableColour();

  HBITMAP m_hBackground;    // "OperateBK", owned by the skin library; null before a skin
  int m_nButtonWidth;       // [DLGBAR] BTNWidth
  int m_nButtonHeight;      // [DLGBAR] BTNHeight
  CButton m_btnSettings;    // 1002
  CButton m_btnRules;       // 1001
  CButton m_btnSpare;       // 1003
  CButton m_btnExit;        // 1004
  BOOL m_bForwarding;
};
