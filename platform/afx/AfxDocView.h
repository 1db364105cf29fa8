// CDocument, CView, CFormView, the single-document template with its manager, and the
// command-line record that the application turns into its first document.
#pragma once

#include "afx/AfxFrame.h"

#include <vector>

class CArchive;
class CDataExchange;

class CDocument : public CCmdTarget
{
  DECLARE_DYNAMIC(CDocument)

public:
  CDocument();
  ~CDocument() override;   // its views forget it

  virtual BOOL OnNewDocument();   // DeleteContents, not modified; TRUE
  virtual void DeleteContents() {}
  // Documents of this program are never stored; derived documents keep the hook empty.
  virtual void Serialize(CArchive& ar) {}
  // The last view is gone: an auto-delete document leaves its template and frees itself.
  virtual void OnChangedViewList();

  const CString& GetTitle() const { return m_strTitle; }
  virtual void SetTitle(LPCSTR lpszTitle) { m_strTitle = lpszTitle; }
  BOOL IsModified() const { return m_bModified; }
  void SetModifiedFlag(BOOL bModified = TRUE) { m_bModified = bModified; }
  CDocTemplate* GetDocTemplate() const { return m_pDocTemplate; }

  void AddView(CView* pView);
  void RemoveView(CView* pView);
  int GetViewCount() const { return (int)m_views.size(); }
  CView* GetView(int nIndex) const { return m_views[nIndex]; }
  void UpdateAllViews(CView* pSender, LPARAM lHint = 0, CObject* pHint = NULL);

  BOOL m_bAutoDelete;

protected:
  CString m_strTitle;
  BOOL m_bModified;
  CDocTemplate* m_pDocTemplate;
  std::vector<CView*> m_views;
  friend class CDocTemplate;
};

class CView : public CWnd
{
  DECLARE_DYNAMIC(CView)

public:
  CDocument* GetDocument() const { return m_pDocument; }

  BOOL Create(LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
              CWnd* pParentWnd, UINT nID, CCreateContext* pContext = NULL) override;
  // Runs once for every view when its frame's document is ready (WM_INITIALUPDATE).
  virtual void OnInitialUpdate();
  virtual void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint);   // repaints
  virtual void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) {}
  virtual void OnDraw(CDC* pDC) = 0;

  // A border asked for becomes a client edge.
  BOOL PreCreateWindow(CREATESTRUCT& cs) override;

protected:
  CView();
  ~CView() override;
  void PostNcDestroy() override;   // views are allocated by their frame or splitter
  // Binds controls and members; form views run it from UpdateData.
  virtual void DoDataExchange(CDataExchange* pDX) {}

  afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
  afx_msg void OnDestroy();
  afx_msg void OnPaint();
  afx_msg int OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message);
  afx_msg LRESULT OnInitialUpdateMessage(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()

  // Registers with the document of the context it was created with.
  void JoinDocument();

  CDocument* m_pDocument;
  CCreateContext* m_pCreateContext;   // only while the window is being created
  friend class CDocument;
};

// A view whose window is a dialog template made a child: its controls, data exchange and the
// dialog keys (Tab between controls, Enter as IDOK, Esc as IDCANCEL to the form).
class CFormView : public CView
{
  DECLARE_DYNAMIC(CFormView)

public:
  BOOL Create(LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
              CWnd* pParentWnd, UINT nID, CCreateContext* pContext = NULL) override;
  void OnInitialUpdate() override;   // UpdateData(FALSE)
  BOOL PreTranslateMessage(MSG* pMsg) override;

  // The form's scroll range in pixels (MM_TEXT only); beyond the client area the form
  // shows scroll bars and scrolls its controls. 0 x 0 turns scrolling off.
  void SetScrollSizes(int nMapMode, SIZE sizeTotal);
  CSize GetTotalSize() const { return m_sizeTotal; }
  CPoint GetScrollPosition() const { return m_ptScroll; }

  BOOL UpdateData(BOOL bSaveAndValidate = TRUE);

protected:
  explicit CFormView(LPCSTR lpszTemplateName);
  explicit CFormView(UINT nIDTemplate);

  void OnDraw(CDC* pDC) override {}

  afx_msg void OnSize(UINT nType, int cx, int cy);
  afx_msg LRESULT OnHScroll(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnVScroll(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()

  void UpdateBars();
  void ScrollTo(int x, int y);
  LRESULT OnScroll(int nBar, WPARAM wParam);

  LPCSTR m_lpszTemplateName;
  int m_nMapMode;
  CSize m_sizeTotal;
  CPoint m_ptScroll;
};

class CDocTemplate : public CCmdTarget
{
  DECLARE_DYNAMIC(CDocTemplate)

public:
  // Pieces of the template's string resource, separated by '\n'.
  enum DocStringIndex { windowTitle, docName, fileNewName, filterName, filterExt,
                        regFileTypeId, regFileTypeName };

  ~CDocTemplate() override;
  virtual BOOL GetDocString(CString& rString, DocStringIndex index) const;
  // NULL path: a new, empty document in a new frame.
  virtual CDocument* OpenDocumentFile(LPCSTR lpszPathName, BOOL bMakeVisible = TRUE) = 0;
  virtual CDocument* CreateNewDocument();
  virtual CFrameWnd* CreateNewFrame(CDocument* pDoc, CFrameWnd* pOther);
  virtual void InitialUpdateFrame(CFrameWnd* pFrame, CDocument* pDoc, BOOL bMakeVisible = TRUE);
  virtual void AddDocument(CDocument* pDoc);
  virtual void RemoveDocument(CDocument* pDoc);
  virtual void LoadTemplate();

  UINT m_nIDResource;
  CRuntimeClass* m_pDocClass;
  CRuntimeClass* m_pFrameClass;
  CRuntimeClass* m_pViewClass;
  CString m_strDocStrings;

protected:
  CDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass,
               CRuntimeClass* pViewClass);
};

// One document and one frame at a time (the frame becomes the main window).
class CSingleDocTemplate : public CDocTemplate
{
  DECLARE_DYNAMIC(CSingleDocTemplate)

public:
  CSingleDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass,
                     CRuntimeClass* pViewClass);
  ~CSingleDocTemplate() override;

  CDocument* OpenDocumentFile(LPCSTR lpszPathName, BOOL bMakeVisible = TRUE) override;
  void AddDocument(CDocument* pDoc) override;
  void RemoveDocument(CDocument* pDoc) override;
  CDocument* GetDocument() const { return m_pOnlyDoc; }

protected:
  CDocument* m_pOnlyDoc;
};

// The application's templates; it frees them.
class CDocManager
{
public:
  CDocManager() {}
  virtual ~CDocManager();
  virtual void AddDocTemplate(CDocTemplate* pTemplate);
  // A new document from the first template; FALSE when there is none or it fails.
  virtual BOOL OnFileNew();
  int GetTemplateCount() const { return (int)m_templates.size(); }

private:
  CDocManager(const CDocManager&) = delete;
  CDocManager& operator=(const CDocManager&) = delete;
  std::vector<CDocTemplate*> m_templates;
};

class CCommandLineInfo : public CObject
{
public:
  enum ShellCommand { FileNew, FileOpen, FilePrint, FilePrintTo, FileDDE, AppRegister,
                      AppUnregister, FileNothing = -1 };

  CCommandLineInfo();
  // One argument; bFlag: it began with '-' or '/' (which is dropped). The first plain
  // argument is a file to open.
  virtual void ParseParam(LPCSTR pszParam, BOOL bFlag, BOOL bLast);

  ShellCommand m_nShellCommand;
  CString m_strFileName;
};
