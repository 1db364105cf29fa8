// CResultDlg: the round result board the table view shows when a round's result arrives: the
// last trick's bonus, the defenders' points, the next banker and level and each chair's score
// change over a partly transparent picture that is dragged by any point; it counts 30 seconds
// down and, when it closes, asks the table view to prepare the next round. Modeless; deletes
// itself after its window is destroyed.
#pragma once

#include "afx/afxwin.h"
#include "game/ResultDlgLines.h"

enum {
  RESULT_BOARD_SECONDS = 30,
  RESULT_BOARD_WIDTH = 272,
  RESULT_BOARD_HEIGHT = 322,
  RESULT_BOARD_TIMER = 1,
  RESULT_BOARD_BITMAP = 292,
};

class CResultDlg : public CDialog
{
public:
  explicit CResultDlg(CWnd* pOwner = NULL);
  ~CResultDlg() override;

  // Copies the 36-byte summary (nothing for null).
  void SetSummary(const ResultSummary* pSummary);
  int GetSecondsLeft() const { return m_nSeconds; }

  BOOL m_bClosed;
  CButton m_btnClose;
  CBitmap m_bmpBack;
  CFont m_fontLabel;
  CFont m_fontValue;
  CFont m_fontCount;
  CRect m_rcCount;
  ResultSummary m_summary;
  UINT_PTR m_nTimer;
  int m_nSeconds;

protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void PostNcDestroy() override;
  void CloseBoard();

  afx_msg LRESULT OnNcHitTest(CPoint point);
  afx_msg void OnTimer(UINT_PTR nIDEvent);
  afx_msg void OnCloseButton();
  afx_msg void OnPaint();
  afx_msg BOOL OnEraseBkgnd(CDC* pDC);
  afx_msg void OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT pItem);
  DECLARE_MESSAGE_MAP()
};
