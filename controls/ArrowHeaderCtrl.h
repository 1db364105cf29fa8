// The report lists' header: draws an owner-drawn item with a sort arrow on the sort column.
#pragma once

#include "afx/afxwin.h"

class CArrowHeaderCtrl : public CHeaderCtrl
{
  DECLARE_DYNAMIC(CArrowHeaderCtrl)
public:
  CArrowHeaderCtrl() : m_nSortColumn(-1), m_bSortAscending(FALSE) {}

  void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;

  int m_nSortColumn;      // -1: no arrow
  BOOL m_bSortAscending;
};
