// The panes' report list: columns from a column string, rows found by their item data, a
// sort-arrow header and columns that may be locked against resizing.
#pragma once

#include "afx/afxwin.h"
#include "controls/ArrowHeaderCtrl.h"

class CColumnListCtrl : public CListCtrl
{
  DECLARE_DYNAMIC(CColumnListCtrl)
public:
  CColumnListCtrl();

  // Stores the column string; the columns change only with RebuildColumns.
  void SetColumnSpec(LPCSTR pszColumns) { m_strColumns = pszColumns; }
  void RebuildColumns();
  void InsertColumns(int nTriples, char** apszFields);
  void DeleteAllColumns();
  // By the stored column string, not the live columns; -1 when the title is not there.
  int FindColumn(LPCSTR pszTitle) const;
  int FindItemByData(DWORD_PTR dwData) const;
  void AddExtendedStyle(DWORD dwStyle);
  // Unselects every row; answers the row count.
  int ClearSelection();
  BOOL IsColumnLocked(int nColumn) const;

protected:
  void PreSubclassWindow() override;
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
  afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
  DECLARE_MESSAGE_MAP()

  // Attaches the list's own header (child id 0) to m_header when there is one.
  void AttachHeader();

  CArrowHeaderCtrl m_header;
  CString m_strColumns;
  int m_anColumnLocked[256];  // 1: that column refuses to be resized
};
