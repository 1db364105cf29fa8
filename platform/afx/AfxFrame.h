// CFrameWnd (a top-level window made from one resource id: menu, icon and title, with a view
// or splitter as its first pane and docked control bars), CControlBar and CDialogBar.
#pragma once

#include "afx/afxwin.h"

class CDocument;
class CDocTemplate;
class CView;

#ifndef AFX_IDW_PANE_FIRST
#define AFX_IDW_PANE_FIRST 0xE900
#define AFX_IDW_PANE_LAST 0xE9FF
#endif

// Sent to every window below a frame once its document is ready; views run OnInitialUpdate.
#define WM_INITIALUPDATE 0x0364

// Frame style: the document's name is put in front of the frame's title.
#define FWS_ADDTOTITLE 0x00008000L

// Control bar styles.
#define CBRS_BORDER_LEFT 0x0100L
#define CBRS_BORDER_TOP 0x0200L
#define CBRS_BORDER_RIGHT 0x0400L
#define CBRS_BORDER_BOTTOM 0x0800L
#define CBRS_BORDER_ANY 0x0F00L
#define CBRS_ALIGN_LEFT 0x1000L
#define CBRS_ALIGN_TOP 0x2000L
#define CBRS_ALIGN_RIGHT 0x4000L
#define CBRS_ALIGN_BOTTOM 0x8000L
#define CBRS_ALIGN_ANY 0xF000L
#define CBRS_TOOLTIPS 0x0010L
#define CBRS_FLYBY 0x0020L
#define CBRS_ORIENT_HORZ (CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM)
#define CBRS_TOP (CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM)
#define CBRS_BOTTOM (CBRS_ALIGN_BOTTOM | CBRS_BORDER_TOP)
#define CBRS_LEFT (CBRS_ALIGN_LEFT | CBRS_BORDER_RIGHT)
#define CBRS_RIGHT (CBRS_ALIGN_RIGHT | CBRS_BORDER_LEFT)

// What a frame needs to make its view: the class, the document it shows and its template.
struct CCreateContext
{
  CRuntimeClass* m_pNewViewClass;
  CDocument* m_pCurrentDoc;
  CDocTemplate* m_pNewDocTemplate;
  CView* m_pLastView;
  CFrameWnd* m_pCurrentFrame;

  CCreateContext()
    : m_pNewViewClass(NULL), m_pCurrentDoc(NULL), m_pNewDocTemplate(NULL), m_pLastView(NULL),
      m_pCurrentFrame(NULL) {}
};

class CFrameWnd : public CWnd
{
  DECLARE_DYNCREATE(CFrameWnd)

public:
  static const CRect rectDefault;   // CW_USEDEFAULT placement

  CFrameWnd();
  ~CFrameWnd() override;

  // The title is string resource nIDResource up to its first '\n'; the menu and the icon of
  // that id are used when the program has them.
  virtual BOOL LoadFrame(UINT nIDResource,
                         DWORD dwDefaultStyle = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                         CWnd* pParentWnd = NULL, CCreateContext* pContext = NULL);
  BOOL Create(LPCSTR lpszClassName, LPCSTR lpszWindowName,
              DWORD dwStyle = WS_OVERLAPPEDWINDOW, const RECT& rect = rectDefault,
              CWnd* pParentWnd = NULL, LPCSTR lpszMenuName = NULL, DWORD dwExStyle = 0,
              CCreateContext* pContext = NULL);

  BOOL PreCreateWindow(CREATESTRUCT& cs) override;
  // -1: show it normally when hidden, restore it when minimised; then bring it to the top.
  virtual void ActivateFrame(int nCmdShow = -1);
  // Docks the visible control bars along the edges and gives the rest to the first pane.
  virtual void RecalcLayout(BOOL bNotify = TRUE);
  // Sends WM_INITIALUPDATE to every window below the frame (each once), then shows it.
  virtual void InitialUpdateFrame(CDocument* pDoc, BOOL bMakeVisible);
  virtual void OnUpdateFrameTitle(BOOL bAddToTitle);

  CView* GetActiveView() const { return m_pViewActive; }
  void SetActiveView(CView* pViewNew, BOOL bNotify = TRUE);
  virtual CDocument* GetActiveDocument();
  BOOL IsFrameWnd() const override { return TRUE; }

  // The view in the first pane, looking through splitters.
  CView* GetFirstPaneView() const;
  // A view of pContext's class as child nID.
  CWnd* CreateView(CCreateContext* pContext, UINT nID = AFX_IDW_PANE_FIRST);
  void SetTitle(LPCSTR lpszTitle) { m_strTitle = lpszTitle; }
  CString GetTitle() const { return m_strTitle; }

protected:
  // Makes the client: a view of pContext's class when there is one.
  virtual BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext);
  int OnCreateHelper(LPCREATESTRUCT lpcs, CCreateContext* pContext);
  void PostNcDestroy() override;   // frees the frame; the main frame ends the message loop

  afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
  afx_msg void OnSize(UINT nType, int cx, int cy);
  afx_msg void OnClose();
  afx_msg void OnDestroy();
  afx_msg void OnSetFocus(CWnd* pOldWnd);
  afx_msg BOOL OnEraseBkgnd(CDC* pDC);
  DECLARE_MESSAGE_MAP()

  UINT m_nIDHelp;          // the resource id the frame was loaded from
  CString m_strTitle;
  CView* m_pViewActive;
  HMENU m_hMenuDefault;    // the menu loaded with the frame (destroyed with it)
  BOOL m_bInRecalcLayout;
};

class CControlBar : public CWnd
{
  DECLARE_DYNAMIC(CControlBar)

public:
  CControlBar();

  // The size the bar asks for; bStretch: across the whole frame, bHorz: docked top or bottom.
  virtual CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz);
  DWORD GetBarStyle() const { return m_dwStyle; }
  void SetBarStyle(DWORD dwStyle) { m_dwStyle = dwStyle; }
  // The frame the bar is docked in.
  CFrameWnd* GetDockingFrame() const;

protected:
  // Space the CBRS_BORDER_* edges take (2 px each: a shadow line and a highlight line).
  CRect GetBorderSizes() const;
  void PostNcDestroy() override {}   // bars are members of their frame

  afx_msg LRESULT OnNcCalcSize(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnNcPaint(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()

  DWORD m_dwStyle;
  CSize m_sizeDefault;
};

// A control bar made from a dialog template; commands of its controls that the bar does not
// handle itself go to its frame.
class CDialogBar : public CControlBar
{
  DECLARE_DYNAMIC(CDialogBar)

public:
  CDialogBar();

  BOOL Create(CWnd* pParentWnd, LPCSTR lpszTemplateName, UINT nStyle, UINT nID);
  BOOL Create(CWnd* pParentWnd, UINT nIDTemplate, UINT nStyle, UINT nID)
  {
    return Create(pParentWnd, MAKEINTRESOURCE(nIDTemplate), nStyle, nID);
  }
protected:
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
};

// Creates dialog template lpszTemplateName as a child window of pParentWnd bound to pWnd:
// popup, caption and frame styles become WS_CHILD, and the window starts hidden.
BOOL AfxCreateChildDialog(CWnd* pWnd, LPCSTR lpszTemplateName, CWnd* pParentWnd);
