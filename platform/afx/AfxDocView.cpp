// CDocument, CView, CFormView, the document templates and the application's file-new path.
#include "afx/AfxDocView.h"
#include "afx/AfxDialog.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

// ------------------------------------------------------------------------------- CDocument

IMPLEMENT_DYNAMIC(CDocument, CCmdTarget)

CDocument::CDocument() : m_bAutoDelete(TRUE), m_bModified(FALSE), m_pDocTemplate(NULL) {}

CDocument::~CDocument()
{
  for (CView* pView : m_views)
    pView->m_pDocument = NULL;
  if (m_pDocTemplate != NULL)
    m_pDocTemplate->RemoveDocument(this);
}

BOOL CDocument::OnNewDocument()
{
  DeleteContents();
  SetModifiedFlag(FALSE);
  return TRUE;
}

void CDocument::AddView(CView* pView)
{
  if (pView == NULL || pView->m_pDocument == this)
    return;
  if (pView->m_pDocument != NULL)
    pView->m_pDocument->RemoveView(pView);
  m_views.push_back(pView);
  pView->m_pDocument = this;
}

void CDocument::RemoveView(CView* pView)
{
  auto it = std::find(m_views.begin(), m_views.end(), pView);
  if (it == m_views.end())
    return;
  m_views.erase(it);
  pView->m_pDocument = NULL;
  OnChangedViewList();
}

void CDocument::OnChangedViewList()
{
  if (m_views.empty() && m_bAutoDelete)
    delete this;
}

void CDocument::UpdateAllViews(CView* pSender, LPARAM lHint, CObject* pHint)
{
  for (CView* pView : std::vector<CView*>(m_views))
    if (pView != pSender)
      pView->OnUpdate(pSender, lHint, pHint);
}

// ----------------------------------------------------------------------------------- CView

IMPLEMENT_DYNAMIC(CView, CWnd)

BEGIN_MESSAGE_MAP(CView, CWnd)
  ON_WM_CREATE()
  ON_WM_DESTROY()
  ON_WM_PAINT()
  ON_WM_MOUSEACTIVATE()
  ON_MESSAGE(WM_INITIALUPDATE, OnInitialUpdateMessage)
END_MESSAGE_MAP()

CView::CView() : m_pDocument(NULL), m_pCreateContext(NULL) {}

CView::~CView()
{
  if (m_pDocument != NULL)
    m_pDocument->RemoveView(this);
}

BOOL CView::Create(LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                   CWnd* pParentWnd, UINT nID, CCreateContext* pContext)
{
  m_pCreateContext = pContext;
  BOOL bOk = CWnd::Create(lpszClassName, lpszWindowName, dwStyle, rect, pParentWnd, nID,
                          pContext);
  // A failed view has freed itself: only a successful one is touched again.
  if (bOk)
    m_pCreateContext = NULL;
  return bOk;
}

BOOL CView::PreCreateWindow(CREATESTRUCT& cs)
{
  if (cs.lpszClass == NULL)
    cs.lpszClass = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursorA(NULL, IDC_ARROW),
                                       (HBRUSH)(COLOR_WINDOW + 1));
  if (cs.style & WS_BORDER) {
    cs.style &= ~(DWORD)WS_BORDER;
    cs.dwExStyle |= WS_EX_CLIENTEDGE;
  }
  return CWnd::PreCreateWindow(cs);
}

void CView::JoinDocument()
{
  if (m_pCreateContext != NULL && m_pCreateContext->m_pCurrentDoc != NULL)
    m_pCreateContext->m_pCurrentDoc->AddView(this);
}

int CView::OnCreate(LPCREATESTRUCT lpcs)
{
  if (CWnd::OnCreate(lpcs) == -1)
    return -1;
  JoinDocument();
  return 0;
}

void CView::OnDestroy()
{
  CFrameWnd* pFrame = GetParentFrame();
  if (pFrame != NULL && pFrame->GetActiveView() == this)
    pFrame->SetActiveView(NULL, FALSE);
  CWnd::OnDestroy();
}

void CView::PostNcDestroy()
{
  delete this;
}

void CView::OnPaint()
{
  CPaintDC dc(this);
  OnDraw(&dc);
}

int CView::OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message)
{
  int nResult = CWnd::OnMouseActivate(pDesktopWnd, nHitTest, message);
  if (nResult == MA_NOACTIVATE || nResult == MA_NOACTIVATEANDEAT)
    return nResult;
  CFrameWnd* pFrame = GetParentFrame();
  if (pFrame != NULL)
    pFrame->SetActiveView(this);
  return nResult;
}

LRESULT CView::OnInitialUpdateMessage(WPARAM, LPARAM)
{
  OnInitialUpdate();
  return 0;
}

void CView::OnInitialUpdate()
{
  OnUpdate(NULL, 0, NULL);
}

void CView::OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint)
{
  Invalidate(TRUE);
}

// ------------------------------------------------------------------------------- CFormView

IMPLEMENT_DYNAMIC(CFormView, CView)

BEGIN_MESSAGE_MAP(CFormView, CView)
  ON_WM_SIZE()
  ON_MESSAGE(WM_HSCROLL, OnHScroll)
  ON_MESSAGE(WM_VSCROLL, OnVScroll)
END_MESSAGE_MAP()

CFormView::CFormView(LPCSTR lpszTemplateName)
  : m_lpszTemplateName(lpszTemplateName), m_nMapMode(MM_TEXT)
{
}

CFormView::CFormView(UINT nIDTemplate)
  : m_lpszTemplateName(MAKEINTRESOURCE(nIDTemplate)), m_nMapMode(MM_TEXT)
{
}

BOOL CFormView::Create(LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle,
                       const RECT& rect, CWnd* pParentWnd, UINT nID, CCreateContext* pContext)
{
  m_pCreateContext = pContext;
  if (!AfxCreateChildDialog(this, m_lpszTemplateName, pParentWnd)) {
    m_pCreateContext = NULL;
    return FALSE;
  }
  m_pCreateContext = NULL;
  if (m_pDocument == NULL && pContext != NULL && pContext->m_pCurrentDoc != NULL)
    pContext->m_pCurrentDoc->AddView(this);
  SetDlgCtrlID(nID);
  // The style asked for, with a border turned into a client edge as for every view.
  DWORD dwAdd = dwStyle & (WS_CLIPCHILDREN | WS_CLIPSIBLINGS | WS_TABSTOP);
  ModifyStyle(WS_BORDER, dwAdd);
  if (dwStyle & WS_BORDER)
    ModifyStyleEx(0, WS_EX_CLIENTEDGE);
  ::SetWindowPos(m_hWnd, NULL, rect.left, rect.top, rect.right - rect.left,
                 rect.bottom - rect.top, SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  if (dwStyle & WS_VISIBLE)
    ::ShowWindow(m_hWnd, SW_SHOWNA);
  return TRUE;
}

BOOL CFormView::UpdateData(BOOL bSaveAndValidate)
{
  CDataExchange dx(this, bSaveAndValidate);
  DoDataExchange(&dx);
  return !dx.m_bFailed;
}

void CFormView::OnInitialUpdate()
{
  UpdateData(FALSE);
  CView::OnInitialUpdate();
}

BOOL CFormView::PreTranslateMessage(MSG* pMsg)
{
  if (CView::PreTranslateMessage(pMsg))
    return TRUE;
  // Keys typed into the form's controls get the dialog handling: Enter sends IDOK to the form.
  if (pMsg->message >= WM_KEYFIRST && pMsg->message <= WM_KEYLAST && m_hWnd != NULL &&
      (pMsg->hwnd == m_hWnd || ::IsChild(m_hWnd, pMsg->hwnd)))
    return ::IsDialogMessageA(m_hWnd, pMsg);
  return FALSE;
}

void CFormView::SetScrollSizes(int nMapMode, SIZE sizeTotal)
{
  m_nMapMode = MM_TEXT;   // the only mapping the program uses
  (void)nMapMode;
  m_sizeTotal = CSize(sizeTotal.cx < 0 ? 0 : sizeTotal.cx, sizeTotal.cy < 0 ? 0 : sizeTotal.cy);
  UpdateBars();
}

void CFormView::UpdateBars()
{
  if (m_hWnd == NULL)
    return;
  if (m_sizeTotal.cx == 0 && m_sizeTotal.cy == 0) {
    ::ShowScrollBar(m_hWnd, SB_BOTH, FALSE);
    ScrollTo(0, 0);
    return;
  }
  // The client area without the bars decides which bar is needed.
  CRect rect;
  ::GetClientRect(m_hWnd, &rect);
  DWORD dwStyle = GetStyle();
  int cx = rect.Width() + ((dwStyle & WS_VSCROLL) ? ::GetSystemMetrics(SM_CXVSCROLL) : 0);
  int cy = rect.Height() + ((dwStyle & WS_HSCROLL) ? ::GetSystemMetrics(SM_CYHSCROLL) : 0);
  BOOL bHorz = m_sizeTotal.cx > cx;
  BOOL bVert = m_sizeTotal.cy > cy;
  if (bHorz && !bVert)
    bVert = m_sizeTotal.cy > cy - ::GetSystemMetrics(SM_CYHSCROLL);
  if (bVert && !bHorz)
    bHorz = m_sizeTotal.cx > cx - ::GetSystemMetrics(SM_CXVSCROLL);
  if (bVert)
    cx -= ::GetSystemMetrics(SM_CXVSCROLL);
  if (bHorz)
    cy -= ::GetSystemMetrics(SM_CYHSCROLL);

  SCROLLINFO si = {sizeof(si), SIF_RANGE | SIF_PAGE | SIF_POS, 0, 0, 0, 0, 0};
  int x = bHorz ? std::min<int>(m_ptScroll.x, m_sizeTotal.cx - cx) : 0;
  int y = bVert ? std::min<int>(m_ptScroll.y, m_sizeTotal.cy - cy) : 0;
  ScrollTo(x < 0 ? 0 : x, y < 0 ? 0 : y);
  ::ShowScrollBar(m_hWnd, SB_HORZ, bHorz);
  ::ShowScrollBar(m_hWnd, SB_VERT, bVert);
  if (bHorz) {
    si.nMax = m_sizeTotal.cx - 1;
    si.nPage = cx;
    si.nPos = m_ptScroll.x;
    ::SetScrollInfo(m_hWnd, SB_HORZ, &si, TRUE);
  }
  if (bVert) {
    si.nMax = m_sizeTotal.cy - 1;
    si.nPage = cy;
    si.nPos = m_ptScroll.y;
    ::SetScrollInfo(m_hWnd, SB_VERT, &si, TRUE);
  }
}

void CFormView::ScrollTo(int x, int y)
{
  int dx = m_ptScroll.x - x, dy = m_ptScroll.y - y;
  if (dx == 0 && dy == 0)
    return;
  m_ptScroll = CPoint(x, y);
  ::ScrollWindowEx(m_hWnd, dx, dy, NULL, NULL, NULL, NULL,
                   SW_SCROLLCHILDREN | SW_INVALIDATE | SW_ERASE);
  ::SetScrollPos(m_hWnd, SB_HORZ, x, TRUE);
  ::SetScrollPos(m_hWnd, SB_VERT, y, TRUE);
}

LRESULT CFormView::OnScroll(int nBar, WPARAM wParam)
{
  SCROLLINFO si = {sizeof(si), SIF_ALL, 0, 0, 0, 0, 0};
  if (!::GetScrollInfo(m_hWnd, nBar, &si))
    return 0;
  int nPos = si.nPos;
  int nMaxPos = si.nMax + 1 - (int)si.nPage;
  switch (LOWORD(wParam)) {
  case SB_LINEUP: nPos -= 16; break;
  case SB_LINEDOWN: nPos += 16; break;
  case SB_PAGEUP: nPos -= (int)si.nPage; break;
  case SB_PAGEDOWN: nPos += (int)si.nPage; break;
  case SB_THUMBTRACK:
  case SB_THUMBPOSITION: nPos = si.nTrackPos; break;
  case SB_TOP: nPos = 0; break;
  case SB_BOTTOM: nPos = nMaxPos; break;
  default: return 0;
  }
  nPos = std::max(0, std::min(nPos, nMaxPos));
  if (nBar == SB_HORZ)
    ScrollTo(nPos, m_ptScroll.y);
  else
    ScrollTo(m_ptScroll.x, nPos);
  return 0;
}

LRESULT CFormView::OnHScroll(WPARAM wParam, LPARAM lParam)
{
  return lParam == 0 ? OnScroll(SB_HORZ, wParam) : Default();
}

LRESULT CFormView::OnVScroll(WPARAM wParam, LPARAM lParam)
{
  return lParam == 0 ? OnScroll(SB_VERT, wParam) : Default();
}

void CFormView::OnSize(UINT nType, int cx, int cy)
{
  CView::OnSize(nType, cx, cy);
  if (nType != SIZE_MINIMIZED && (m_sizeTotal.cx != 0 || m_sizeTotal.cy != 0))
    UpdateBars();
}

// ---------------------------------------------------------------------------- CDocTemplate

IMPLEMENT_DYNAMIC(CDocTemplate, CCmdTarget)

CDocTemplate::CDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass,
                           CRuntimeClass* pFrameClass, CRuntimeClass* pViewClass)
  : m_nIDResource(nIDResource), m_pDocClass(pDocClass), m_pFrameClass(pFrameClass),
    m_pViewClass(pViewClass)
{
}

CDocTemplate::~CDocTemplate() {}

void CDocTemplate::LoadTemplate()
{
  if (m_strDocStrings.IsEmpty())
    m_strDocStrings.LoadString(m_nIDResource);
}

BOOL CDocTemplate::GetDocString(CString& rString, DocStringIndex index) const
{
  rString.Empty();
  int nStart = 0;
  for (int i = 0; i < (int)index; ++i) {
    int nNext = m_strDocStrings.Find('\n', nStart);
    if (nNext < 0)
      return FALSE;
    nStart = nNext + 1;
  }
  int nEnd = m_strDocStrings.Find('\n', nStart);
  rString = nEnd < 0 ? m_strDocStrings.Mid(nStart) : m_strDocStrings.Mid(nStart, nEnd - nStart);
  return !rString.IsEmpty();
}

void CDocTemplate::AddDocument(CDocument* pDoc)
{
  pDoc->m_pDocTemplate = this;
}

void CDocTemplate::RemoveDocument(CDocument* pDoc)
{
  pDoc->m_pDocTemplate = NULL;
}

CDocument* CDocTemplate::CreateNewDocument()
{
  CObject* pObject = m_pDocClass ? m_pDocClass->CreateObject() : NULL;
  CDocument* pDoc = pObject ? DYNAMIC_DOWNCAST(CDocument, pObject) : NULL;
  if (pDoc == NULL) {
    delete pObject;
    return NULL;
  }
  AddDocument(pDoc);
  return pDoc;
}

CFrameWnd* CDocTemplate::CreateNewFrame(CDocument* pDoc, CFrameWnd* pOther)
{
  CCreateContext context;
  context.m_pCurrentFrame = pOther;
  context.m_pCurrentDoc = pDoc;
  context.m_pNewViewClass = m_pViewClass;
  context.m_pNewDocTemplate = this;
  CObject* pObject = m_pFrameClass ? m_pFrameClass->CreateObject() : NULL;
  CFrameWnd* pFrame = pObject ? DYNAMIC_DOWNCAST(CFrameWnd, pObject) : NULL;
  if (pFrame == NULL) {
    delete pObject;
    return NULL;
  }
  // A frame that fails frees itself as its window goes.
  if (!pFrame->LoadFrame(m_nIDResource, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, NULL, &context))
    return NULL;
  return pFrame;
}

void CDocTemplate::InitialUpdateFrame(CFrameWnd* pFrame, CDocument* pDoc, BOOL bMakeVisible)
{
  pFrame->InitialUpdateFrame(pDoc, bMakeVisible);
}

// ---------------------------------------------------------------------- CSingleDocTemplate

IMPLEMENT_DYNAMIC(CSingleDocTemplate, CDocTemplate)

CSingleDocTemplate::CSingleDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass,
                                       CRuntimeClass* pFrameClass, CRuntimeClass* pViewClass)
  : CDocTemplate(nIDResource, pDocClass, pFrameClass, pViewClass), m_pOnlyDoc(NULL)
{
}

CSingleDocTemplate::~CSingleDocTemplate()
{
  // A document still shown lives on until its views free it; it just forgets the template.
  if (m_pOnlyDoc != NULL)
    CDocTemplate::RemoveDocument(m_pOnlyDoc);
}

void CSingleDocTemplate::AddDocument(CDocument* pDoc)
{
  CDocTemplate::AddDocument(pDoc);
  m_pOnlyDoc = pDoc;
}

void CSingleDocTemplate::RemoveDocument(CDocument* pDoc)
{
  if (m_pOnlyDoc == pDoc)
    m_pOnlyDoc = NULL;
  CDocTemplate::RemoveDocument(pDoc);
}

CDocument* CSingleDocTemplate::OpenDocumentFile(LPCSTR lpszPathName, BOOL bMakeVisible)
{
  // Documents of this program are never read from files.
  if (lpszPathName != NULL || m_pOnlyDoc != NULL)
    return NULL;
  LoadTemplate();
  CDocument* pDoc = CreateNewDocument();
  if (pDoc == NULL)
    return NULL;
  // While the frame is made the document must survive views that come and go.
  BOOL bAutoDelete = pDoc->m_bAutoDelete;
  pDoc->m_bAutoDelete = FALSE;
  CFrameWnd* pFrame = CreateNewFrame(pDoc, NULL);
  pDoc->m_bAutoDelete = bAutoDelete;
  if (pFrame == NULL) {
    delete pDoc;
    return NULL;
  }
  CString strTitle;
  if (!GetDocString(strTitle, docName))
    strTitle = "无标题";
  pDoc->SetTitle(strTitle);
  if (!pDoc->OnNewDocument()) {
    pFrame->DestroyWindow();   // frees the views, and with them the document
    return NULL;
  }
  CWinThread* pThread = AfxGetThread();
  if (pThread != NULL && pThread->m_pMainWnd == NULL)
    pThread->m_pMainWnd = pFrame;
  InitialUpdateFrame(pFrame, pDoc, bMakeVisible);
  return pDoc;
}

// ----------------------------------------------------------------------------- CDocManager

CDocManager::~CDocManager()
{
  for (CDocTemplate* pTemplate : m_templates)
    delete pTemplate;
}

void CDocManager::AddDocTemplate(CDocTemplate* pTemplate)
{
  if (pTemplate == NULL)
    return;
  pTemplate->LoadTemplate();
  m_templates.push_back(pTemplate);
}

BOOL CDocManager::OnFileNew()
{
  if (m_templates.empty())
    return FALSE;
  return m_templates.front()->OpenDocumentFile(NULL) != NULL;
}

// ------------------------------------------------------------------------ CCommandLineInfo

CCommandLineInfo::CCommandLineInfo() : m_nShellCommand(FileNew) {}

void CCommandLineInfo::ParseParam(LPCSTR pszParam, BOOL bFlag, BOOL bLast)
{
  if (bFlag || pszParam == NULL || !m_strFileName.IsEmpty())
    return;
  m_strFileName = pszParam;
  m_nShellCommand = FileOpen;
}

// ------------------------------------------------ the application's part of document/view

// The managers live until the program ends; they free their templates then.
static std::vector<std::unique_ptr<CDocManager>>& AfxDocManagers()
{
  static std::vector<std::unique_ptr<CDocManager>> s_managers;
  return s_managers;
}

void CWinApp::AddDocTemplate(CDocTemplate* pTemplate)
{
  if (m_pDocManager == NULL) {
    m_pDocManager = new CDocManager;
    AfxDocManagers().emplace_back(m_pDocManager);
  }
  m_pDocManager->AddDocTemplate(pTemplate);
}

void CWinApp::ParseCommandLine(CCommandLineInfo& rCmdInfo)
{
  for (int i = 1; i < __argc; ++i) {
    LPCSTR pszParam = __argv[i];
    BOOL bFlag = pszParam[0] == '-' || pszParam[0] == '/';
    rCmdInfo.ParseParam(bFlag ? pszParam + 1 : pszParam, bFlag, i + 1 == __argc);
  }
}

BOOL CWinApp::ProcessShellCommand(CCommandLineInfo& rCmdInfo)
{
  switch (rCmdInfo.m_nShellCommand) {
  case CCommandLineInfo::FileNothing:
    return TRUE;
  case CCommandLineInfo::FileNew:
    return m_pDocManager != NULL && m_pDocManager->OnFileNew() && m_pMainWnd != NULL;
  default:
    return FALSE;   // nothing here opens, prints or registers documents
  }
}
