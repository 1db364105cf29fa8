// CUserInfoDlg: the modeless player details dialog "详细信息": one player's seat record with
// portrait, and the links to refresh it from the lobby and to close it. Hidden, not destroyed,
// when closed; it deletes itself when its window goes with the frame.
#pragma once

#include "afx/afxwin.h"
#include "controls/LinkLabel.h"
#include "net/SeatRecords.h"

class CUserInfoDlg : public CDialog {
public:
  CUserInfoDlg();
  ~CUserInfoDlg() override;

  // Copies the record and fills the controls and the portrait.
  void ShowRecord(const SeatRecord& record);
  const SeatRecord& GetRecord() const { return m_record; }
  CImageList& GetPortraitList() { return m_imlPortrait; }

protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnCancel() override;      // hides the dialog
  void PostNcDestroy() override; // deletes the object

  afx_msg BOOL OnEraseBkgnd(CDC* pDC);
  afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
  afx_msg void OnClose();
  afx_msg void OnRefresh();
  DECLARE_MESSAGE_MAP()

  void LoadPortrait();

  CImageList m_imlPortrait;     // 32 x 32, the shown portrait as image 0
  CLinkLabel m_lnkRefresh;      // 1035 "刷新"
  CLinkLabel m_lnkClose;        // 1034 "关闭"
  SeatRecord m_record;
};
