// The panes' report list: columns from a column string, lookups, locks and its header.
#include "controls/ColumnListCtrl.h"

#include <string.h>

#include "controls/ColumnString.h"

IMPLEMENT_DYNAMIC(CColumnListCtrl, CListCtrl)

BEGIN_MESSAGE_MAP(CColumnListCtrl, CListCtrl)
  ON_WM_CREATE()
END_MESSAGE_MAP()

CColumnListCtrl::CColumnListCtrl()
{
  memset(m_anColumnLocked, 0, sizeof(m_anColumnLocked));
}

void CColumnListCtrl::RebuildColumns()
{
  DeleteAllColumns();
  CString strCopy(m_strColumns);
  char* apszFields[COLUMN_STRING_MAX_FIELDS];
  int nTriples = SplitColumnString(strCopy.GetBuffer(strCopy.GetLength()), apszFields);
  InsertColumns(nTriples, apszFields);
  strCopy.ReleaseBuffer(0);
}

void CColumnListCtrl::InsertColumns(int nTriples, char** apszFields)
{
  for (int i = 0; i < nTriples; ++i)
    InsertColumn(i, apszFields[i * 3], ColumnStringNumber(apszFields[i * 3 + 2]),
                 ColumnStringNumber(apszFields[i * 3 + 1]), i);
}

void CColumnListCtrl::DeleteAllColumns()
{
  CHeaderCtrl* pHeader = GetHeaderCtrl();
  int nCount = pHeader != NULL ? pHeader->GetItemCount() : 0;
  for (int i = 0; i < nCount; ++i) DeleteColumn(0);
}

int CColumnListCtrl::FindColumn(LPCSTR pszTitle) const
{
  return FindColumnInString(m_strColumns, pszTitle);
}

int CColumnListCtrl::FindItemByData(DWORD_PTR dwData) const
{
  int nCount = GetItemCount();
  for (int i = 0; i < nCount; ++i)
    if (GetItemData(i) == dwData) return i;
  return -1;
}

void CColumnListCtrl::AddExtendedStyle(DWORD dwStyle)
{
  SetExtendedStyle(GetExtendedStyle() | dwStyle);
}

int CColumnListCtrl::ClearSelection()
{
  int nCount = GetItemCount();
  for (int i = 0; i < nCount; ++i) SetItemState(i, 0, LVIS_SELECTED);
  return nCount;
}

BOOL CColumnListCtrl::IsColumnLocked(int nColumn) const
{
  return nColumn >= 0 && nColumn < 256 && m_anColumnLocked[nColumn] == 1;
}

void CColumnListCtrl::AttachHeader()
{
  if (m_header.GetSafeHwnd() != NULL) return;
  HWND hHeader = ::GetDlgItem(m_hWnd, 0);
  if (hHeader != NULL) m_header.SubclassWindow(hHeader);
}

void CColumnListCtrl::PreSubclassWindow()
{
  AttachHeader();
  CListCtrl::PreSubclassWindow();
}

int CColumnListCtrl::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
  if (CListCtrl::OnCreate(lpCreateStruct) == -1) return -1;
  // A list made with Create has no header yet while it is being attached; it has one now.
  AttachHeader();
  return 0;
}

BOOL CColumnListCtrl::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
  NMHEADER* pHeader = (NMHEADER*)lParam;
  if ((pHeader->hdr.code == HDN_BEGINTRACKA || pHeader->hdr.code == HDN_BEGINTRACKW) &&
      IsColumnLocked(pHeader->iItem)) {
    *pResult = 1;  // tracking refused
    return TRUE;
  }
  return CListCtrl::OnNotify(wParam, lParam, pResult);
}
