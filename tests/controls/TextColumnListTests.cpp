// The column list under Wine: columns rebuilt from a column string, rows found by item data, selection
// cleared, locked columns refuse tracking, and the header draws its sort arrow.
#include <gtest/gtest.h>

#include <string>

#include "controls/ColumnListCtrl.h"
#include "tests/platform/AfxWinTestApp.h"

namespace {

// Each column is three fields: title, width and format. The format numbers are those of LVCFMT: 0
// left, 1 right, 2 centred.
const char kPlayers[] = "用户名|140|0|级别|60|0|积分|80|2|银子|60|1|旁观对象|100|0|";

// Locks are written by derived lists only.
class CTestColumnList : public CColumnListCtrl
{
public:
  void Lock(int nColumn) { m_anColumnLocked[nColumn] = 1; }
  CArrowHeaderCtrl& Header() { return m_header; }
};

class TextColumnList : public ::testing::Test
{
protected:
  CWnd m_parent;
  CTestColumnList m_list;

  void SetUp() override
  {
    TestInitApp();
    ASSERT_TRUE(m_parent.CreateEx(WS_EX_TOPMOST, TestWndClass(), "列表", WS_POPUP | WS_VISIBLE,
                                  60, 60, 520, 240, NULL, NULL));
    ASSERT_TRUE(m_list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(0, 0, 500, 220),
                              &m_parent, 101));
  }
  void TearDown() override { m_parent.DestroyWindow(); }

  // Gives a column as title/width/format, or "-" when there is none, so a missing column shows up
  // as a plain mismatch. The format is masked because fmt can carry bits other than the alignment.
  std::string ColumnText(int nColumn)
  {
    char szText[64] = "";
    LVCOLUMN column = {};
    column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT;
    column.pszText = szText;
    column.cchTextMax = sizeof(szText);
    if (!m_list.GetColumn(nColumn, &column)) return "-";
    return std::string(szText) + "/" + std::to_string(column.cx) + "/" +
           std::to_string(column.fmt & LVCFMT_JUSTIFYMASK);
  }

  // Sends the list the notification its header would send when a drag of a divider begins, so no
  // mouse is needed. A result of 1 refuses the drag, 0 allows it.
  LRESULT BeginTrack(UINT nCode, int nItem)
  {
    NMHEADER notify = {};
    notify.hdr.hwndFrom = m_list.GetHeaderCtrl()->GetSafeHwnd();
    notify.hdr.idFrom = 0;
    notify.hdr.code = nCode;
    notify.iItem = nItem;
    return m_list.SendMessage(WM_NOTIFY, 0, (LPARAM)&notify);
  }
};

TEST_F(TextColumnList, ColumnsComeFromTheColumnStringOnRebuild)
{
  m_list.SetColumnSpec(kPlayers);
  EXPECT_EQ(m_list.GetHeaderCtrl()->GetItemCount(), 0);  // only RebuildColumns changes them
  m_list.RebuildColumns();
  // The second call shows that a rebuild replaces the columns: there are still 5 afterwards, not
  // 10.
  m_list.RebuildColumns();
  ASSERT_EQ(m_list.GetHeaderCtrl()->GetItemCount(), 5);
  EXPECT_EQ(ColumnText(0), "用户名/140/0");
  EXPECT_EQ(ColumnText(2), "积分/80/2");
  EXPECT_EQ(ColumnText(3), "银子/60/1");
  EXPECT_EQ(m_list.FindColumn("银子"), 3);

  m_list.SetColumnSpec("a|10|0|b|20|0|c");
  EXPECT_EQ(m_list.FindColumn("银子"), -1);  // looked up in the column string, not the live columns
  m_list.RebuildColumns();
  // The lone "c" lacks width and format, so it makes no column.
  EXPECT_EQ(m_list.GetHeaderCtrl()->GetItemCount(), 2);
}

TEST_F(TextColumnList, RowsByDataAndSelection)
{
  m_list.SetColumnSpec(kPlayers);
  m_list.RebuildColumns();
  const DWORD_PTR aData[] = {5, 7, 7, 9};
  for (int i = 0; i < 4; ++i) {
    m_list.InsertItem(i, "行");
    m_list.SetItemData(i, aData[i]);
  }
  // Two rows carry 7; the first of them is found.
  EXPECT_EQ(m_list.FindItemByData(7), 1);
  EXPECT_EQ(m_list.FindItemByData(9), 3);
  EXPECT_EQ(m_list.FindItemByData(8), -1);

  m_list.SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  m_list.SetItemState(2, LVIS_SELECTED, LVIS_SELECTED);
  // Two rows were selected, yet the answer is 4, which matches the number of rows.
  EXPECT_EQ(m_list.ClearSelection(), 4);
  EXPECT_EQ(m_list.GetSelectedCount(), 0u);
  EXPECT_EQ(m_list.GetItemState(0, LVIS_FOCUSED), (UINT)LVIS_FOCUSED);  // other bits stay

  m_list.AddExtendedStyle(LVS_EX_FULLROWSELECT);
  // The second style must be added to the first, not put in its place.
  m_list.AddExtendedStyle(LVS_EX_GRIDLINES);
  EXPECT_EQ(m_list.GetExtendedStyle() & (LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES),
            (DWORD)(LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES));
}

TEST_F(TextColumnList, LockedColumnsRefuseTracking)
{
  m_list.SetColumnSpec(kPlayers);
  m_list.RebuildColumns();
  m_list.Lock(1);
  // No live column has this index; it tests the upper end of the lock table. The cases below
  // expect 255 to be locked, while 256 and -1 lie outside and count as unlocked.
  m_list.Lock(255);
  const struct { UINT nCode; int nItem; LRESULT nResult; } aCases[] = {
      {HDN_BEGINTRACKA, 1, 1}, {HDN_BEGINTRACKW, 1, 1}, {HDN_BEGINTRACKA, 0, 0},
      {HDN_BEGINTRACKW, 2, 0}, {HDN_BEGINTRACKA, 255, 1}, {HDN_BEGINTRACKA, 256, 0},
      {HDN_BEGINTRACKA, -1, 0},
  };
  for (const auto& c : aCases)
    EXPECT_EQ(BeginTrack(c.nCode, c.nItem), c.nResult) << c.nCode << " " << c.nItem;
  EXPECT_TRUE(m_list.IsColumnLocked(1));
  EXPECT_FALSE(m_list.IsColumnLocked(0));
  EXPECT_FALSE(m_list.IsColumnLocked(256));
}

TEST_F(TextColumnList, TheHeaderDrawsItsSortArrow)
{
  // The arrow is drawn by the list's own header object, so that object must be attached to the
  // real header window.
  ASSERT_EQ(m_list.Header().GetSafeHwnd(), m_list.GetHeaderCtrl()->GetSafeHwnd());
  m_list.SetColumnSpec(kPlayers);
  m_list.RebuildColumns();
  // Only owner-drawn items reach the header's own drawing. Item 1 is made one too, so that the
  // lack of an arrow there comes from the sort column and not from the format.
  for (int i = 0; i < 2; ++i) {
    HDITEM item = {};
    item.mask = HDI_FORMAT;
    item.fmt = HDF_OWNERDRAW;
    m_list.Header().SetItem(i, &item);
  }
  m_list.Header().m_nSortColumn = 0;
  const COLORREF crShadow = ::GetSysColor(COLOR_BTNSHADOW);
  const COLORREF crHighlight = ::GetSysColor(COLOR_BTNHIGHLIGHT);
  for (BOOL bAscending : {TRUE, FALSE}) {
    m_list.Header().m_bSortAscending = bAscending;
    m_list.Header().Invalidate();
    m_list.Header().UpdateWindow();
    // The condition never holds, so this simply pumps messages for 200 ms and gives the painting
    // time to finish.
    TestPumpUntil([] { return false; }, 200);
    CClientDC dc(&m_list.Header());
    // The arrow's box is measured in widths of a space, so the DC needs the header's own font. The
    // old font goes back in before the DC is released.
    HGDIOBJ hOldFont = dc.SelectObject((HGDIOBJ)m_list.Header().SendMessage(WM_GETFONT));
    CSize szSpace = dc.GetTextExtent(" ", 1);
    // Count arrow colours in the arrow's box of item 0 and in the same box of item 1.
    auto Count = [&](int nItem, COLORREF cr) {
      CRect rcItem;
      m_list.Header().GetItemRect(nItem, &rcItem);
      int nCount = 0;
      // The box runs from five spaces and 2 px to three spaces left of the item's right edge. With
      // a space of 4 px and a right edge at 140 that is x from 118 to 128. The top and bottom rows
      // are left out.
      for (int x = rcItem.right - 5 * szSpace.cx - 2; x <= rcItem.right - 3 * szSpace.cx; ++x)
        for (int y = rcItem.top + 1; y < rcItem.bottom - 1; ++y)
          if (dc.GetPixel(x, y) == cr) ++nCount;
      return nCount;
    };
    EXPECT_GT(Count(0, crShadow), 2) << bAscending;
    EXPECT_GT(Count(0, crHighlight), 2) << bAscending;
    EXPECT_EQ(Count(1, crShadow), 0) << bAscending;  // no arrow on other columns
    dc.SelectObject(hOldFont);
  }
}

TEST_F(TextColumnList, AListAttachedLaterTakesItsHeader)
{
  // Made by the plain Windows call, so the window and its header exist before any list object
  // does. The object must then pick up the header on subclassing and not only on Create.
  HWND hList = ::CreateWindowExA(0, WC_LISTVIEWA, NULL, WS_CHILD | WS_VISIBLE | LVS_REPORT, 0, 0,
                                 200, 100, m_parent.GetSafeHwnd(), (HMENU)102, NULL, NULL);
  ASSERT_TRUE(hList != NULL);
  CTestColumnList list;
  ASSERT_TRUE(list.SubclassWindow(hList));
  EXPECT_EQ(list.Header().GetSafeHwnd(), (HWND)::SendMessage(hList, LVM_GETHEADER, 0, 0));
  // Destroyed here while the object still exists; TearDown destroys the parent only after list has
  // gone out of scope.
  list.DestroyWindow();
}

}  // namespace
