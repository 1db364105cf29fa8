// CSplitterWnd: a static splitter that lays its panes out in rows and columns with bars
// between them, draws the bars and border through a virtual hook and lets the user drag bars.
#pragma once

#include "afx/afxwin.h"

struct CCreateContext;

// Pane ids: AFX_IDW_PANE_FIRST + row * 16 + column.
#ifndef AFX_IDW_PANE_FIRST
#define AFX_IDW_PANE_FIRST 0xE900
#define AFX_IDW_PANE_LAST 0xE9FF
#endif

class CSplitterWnd : public CWnd
{
  DECLARE_DYNAMIC(CSplitterWnd)

public:
  // Parts that OnDrawSplitter is asked to draw.
  enum ESplitType { splitBox, splitBar, splitIntersection, splitBorder };
  // Hit-test codes: the bars between rows, the bars between columns, and their crossings
  // (splitterIntersection1 + row bar * 15 + column bar).
  enum HitTestValue {
    noHit = 0,
    vSplitterBox = 1,
    hSplitterBox = 2,
    bothSplitterBox = 3,
    vSplitterBar1 = 101,
    vSplitterBar15 = 115,
    hSplitterBar1 = 201,
    hSplitterBar15 = 215,
    splitterIntersection1 = 301,
    splitterIntersection225 = 525,
  };
  enum { kMaxBars = 15 };

  // The layout record of one row or column.
  struct CRowColInfo {
    int nMinSize;    // below this the row or column is hidden
    int nIdealSize;  // the size asked for
    int nCurSize;    // the size of the last layout
  };

  CSplitterWnd();
  ~CSplitterWnd() override;

  // A splitter of fixed panes, 1-16 rows and columns; the id is the pane id it takes in its
  // parent (a frame's first pane, or a pane of another splitter).
  BOOL CreateStatic(CWnd* pParentWnd, int nRows, int nCols,
                    DWORD dwStyle = WS_CHILD | WS_VISIBLE, UINT nID = AFX_IDW_PANE_FIRST);
  // Creates the pane (row, col) from a class with dynamic creation; sizeInit gives the ideal
  // column width and row height.
  virtual BOOL CreateView(int row, int col, CRuntimeClass* pViewClass, SIZE sizeInit,
                          CCreateContext* pContext);

  int GetRowCount() const { return m_nRows; }
  int GetColumnCount() const { return m_nCols; }
  void GetRowInfo(int row, int& cyCur, int& cyMin) const;
  void SetRowInfo(int row, int cyIdeal, int cyMin);
  void GetColumnInfo(int col, int& cxCur, int& cxMin) const;
  void SetColumnInfo(int col, int cxIdeal, int cxMin);

  CWnd* GetPane(int row, int col) const;
  int IdFromRowCol(int row, int col) const { return AFX_IDW_PANE_FIRST + row * 16 + col; }
  BOOL IsChildPane(CWnd* pWnd, int* pRow, int* pCol) const;

  virtual void RecalcLayout();
  // With no device context the part is only invalidated.
  virtual void OnDrawSplitter(CDC* pDC, ESplitType nType, const CRect& rect);

  int HitTest(CPoint pt) const;
  BOOL IsTracking() const { return m_bTracking; }

protected:
  // The client area less the outer border.
  virtual void GetInsideRect(CRect& rect) const;
  // Draws (or, with no device context, invalidates) every bar and crossing up to the inside
  // rectangle's right (cxInside) and bottom (cyInside).
  void DrawAllSplitBars(CDC* pDC, int cxInside, int cyInside);
  // Lays out one axis: entries nMax, available nSize, gap nSizeSplitter between entries.
  static void LayoutRowCol(CRowColInfo* pInfo, int nMax, int nSize, int nSizeSplitter);
  // The rectangle of bar nBar below row nBar (bRowBar TRUE) or right of column nBar (FALSE),
  // in client coordinates, from the current sizes, spanning the inside rectangle.
  CRect GetBarRect(BOOL bRowBar, int nBar, const CRect& rectInside) const;
  // Where row or column n starts inside the rectangle.
  int GetPaneStart(BOOL bRow, int n, const CRect& rectInside) const;
  // Where RecalcLayout puts a pane whose cell is cx x cy at (x, y).
  virtual CRect GetPaneRect(CWnd* pPane, int x, int y, int cx, int cy) const;

  virtual void StartTracking(int ht);
  virtual void StopTracking(BOOL bAccept);
  virtual void OnInvertTracker(const CRect& rect);

  afx_msg void OnPaint();
  afx_msg void OnSize(UINT nType, int cx, int cy);
  afx_msg void OnMouseMove(UINT nFlags, CPoint pt);
  afx_msg void OnLButtonDown(UINT nFlags, CPoint pt);
  afx_msg void OnLButtonUp(UINT nFlags, CPoint pt);
  afx_msg void OnCancelMode();
  DECLARE_MESSAGE_MAP()

  // Layout metrics: bar size, the share of the bar laid over either neighbour, the gap
  // between panes and the outer border.
  int m_cxSplitter, m_cySplitter;
  int m_cxBorderShare, m_cyBorderShare;
  int m_cxSplitterGap, m_cySplitterGap;
  int m_cxBorder, m_cyBorder;

  int m_nMaxRows, m_nMaxCols;
  int m_nRows, m_nCols;
  CRowColInfo* m_pRowInfo;
  CRowColInfo* m_pColInfo;

  BOOL m_bTracking;
  int m_htTrack;
  CRect m_rectTracker;   // the inverted column bar that follows the mouse
  CRect m_rectTracker2;  // the inverted row bar (row bars and crossings)
  CRect m_rectLimit;     // where the tracker may go
  CPoint m_ptTrackOffset;   // from the tracker's corner to the mouse
  CPoint m_ptDown;          // where the button went down
};
