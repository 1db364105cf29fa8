// CAdvertBetViewEx: the score board pane. A strip of two drawn tabs: "抓分榜", the captured
// points picture it derives, and "战绩榜", a list of the players with their total score and
// one column per finished round, newest first. The tab under the pointer becomes current; the
// score tab falls back to the picture once the pointer has left the pane.
#pragma once

#include "afx/AfxColl.h"
#include "controls/ColumnListCtrl.h"
#include "net/SeatRecords.h"
#include "game/ScoreBoardCore.h"
#include "game/TableView2.h"
#include "rules/GameRecords.h"

enum {
  SCORE_LIST_ID = 1,
  SCORE_REVERT_TIMER = 1,
  SCORE_TOTAL_COLUMN = 1,
  SCORE_FIRST_ROUND_COLUMN = 2,
};

class CAdvertBetViewEx : public CTableView2 {
  DECLARE_DYNCREATE(CAdvertBetViewEx)

public:
  CAdvertBetViewEx();
  ~CAdvertBetViewEx() override;

  void OnInitialUpdate() override;

  virtual void DrawTabs(CDC* pDC);
  virtual void AddTab(LPCSTR pszText);
  virtual int HitTestTab(int x, int y);
  virtual void SetTabHeight(int nHeight);
  virtual void InitTabs();
  virtual void AddRoundScores(const GameResultRecord& result);
  virtual void AddPlayer(const SeatRecord& seat);
  virtual void RemovePlayer(const SeatRecord& seat);
  virtual void Reset();

  // Round columns deleted from the right; every row's total back to "0".
  void ClearRounds();

  int GetCurTab() const { return m_nCurTab; }
  int GetRevertCount() const { return m_nRevertCount; }
  int GetTabCount() const { return m_strip.GetTabCount(); }
  CString GetTabText(int n) const { return m_astrTabText.GetAt(n); }
  const CScoreTabStrip& GetStrip() const { return m_strip; }
  CColumnListCtrl& GetList() { return m_list; }
  int GetColumnCount();

protected:
  void OnDraw(CDC* pDC) override;
  BOOL ShowsPicture();
  // The list row of a chair's player, by its user id; -1 when it has none.
  int RowOfChair(int nChair);
  void InsertRoundColumn(int nIndex, int nRound);

  afx_msg void OnSize(UINT nType, int cx, int cy);
  afx_msg LRESULT OnGameEntered(WPARAM wParam, LPARAM lParam);
  afx_msg void OnTimer(UINT_PTR nIDEvent);
  afx_msg void OnMouseMove(UINT nFlags, CPoint point);
  afx_msg BOOL OnEraseBkgnd(CDC* pDC);
  DECLARE_MESSAGE_MAP()

  CColumnListCtrl m_list;
  int m_nCurTab;
  CImageList m_imlRowHeight;
  int m_nRevertSeconds;
  int m_nRevertCount;
  int m_nRoundColumnWidth;
  CScoreTabStrip m_strip;       // tab height and widths
  CFont m_fontBold;
  CFont m_fontNormal;
  COLORREF m_crCurTab;
  COLORREF m_crOtherTab;
  CArray<CString, const CString&> m_astrTabText;
};
