// Control wrappers: creation with the system class names, the calls that need more than one
// message, and owner drawing handed to the control object by its parent.
#include "afx/AfxControls.h"
#include "afx/AfxApp.h"
#include "afx/AfxState.h"

// Wraps windows controls in thin objects whose methods mostly fill a structure and send one
// message to the control's window. Parents send owner-draw messages back through OnChildNotify,
// which passes them to the virtual DrawItem or MeasureItem of the control object. Image list
// handles that come back from a list view become CImageList wrappers kept in a per-thread map, so
// repeated lookups share one object. Tooltip calls build their tool identity in one helper, and
// text getters size a CString buffer before the control writes into it.
IMPLEMENT_DYNCREATE(CImageList, CObject)
IMPLEMENT_DYNAMIC(CStatic, CWnd)
IMPLEMENT_DYNAMIC(CButton, CWnd)
IMPLEMENT_DYNAMIC(CEdit, CWnd)
IMPLEMENT_DYNAMIC(CComboBox, CWnd)
IMPLEMENT_DYNAMIC(CHeaderCtrl, CWnd)
IMPLEMENT_DYNAMIC(CListCtrl, CWnd)
IMPLEMENT_DYNAMIC(CToolTipCtrl, CWnd)
IMPLEMENT_DYNAMIC(CRichEditCtrl, CWnd)

// ---- CImageList ---------------------------------------------------------------------------

CImageList* PASCAL CImageList::FromHandle(HIMAGELIST hImageList)
{
  // A list view with no image list answers NULL, which callers therefore receive as a NULL
  // wrapper.
  if (hImageList == NULL)
    return NULL;
  AFX_THREAD_STATE* pState = AfxGetThreadState();
  // The map belongs to the current thread, so the same handle looked up on two threads gives two
  // different wrappers.
  auto it = pState->m_tempImageList.find(hImageList);
  if (it != pState->m_tempImageList.end())
    return static_cast<CImageList*>(it->second);
  CImageList* pList = new CImageList;
  pList->m_hImageList = hImageList;
  // This flag makes DeleteImageList refuse the wrapper, because the handle was only looked up here
  // and not created by this object.
  pList->m_bTemporary = TRUE;
  pState->m_tempImageList[hImageList] = pList;
  return pList;
}

BOOL CImageList::Attach(HIMAGELIST hImageList)
{
  // A NULL handle leaves the current member unchanged. Create relies on the FALSE result to report
  // a bitmap that failed to load.
  if (hImageList == NULL)
    return FALSE;
  m_hImageList = hImageList;
  return TRUE;
}

HIMAGELIST CImageList::Detach()
{
  // Ownership passes to the caller; the object is empty afterwards and can no longer destroy the
  // list.
  HIMAGELIST hImageList = m_hImageList;
  m_hImageList = NULL;
  return hImageList;
}

HIMAGELIST CImageList::GetSafeHandle() const
{
  return this == NULL ? NULL : m_hImageList;
}

BOOL CImageList::Create(UINT nBitmapID, int cx, int nGrow, COLORREF crMask)
{
  // The module that holds the bitmap resource is looked up first, since it need not be the main
  // executable.
  HINSTANCE hInst = AfxFindResourceHandle(MAKEINTRESOURCE(nBitmapID), RT_BITMAP);
  // The number of images follows from the bitmap width divided by cx: a bitmap 64 pixels wide with
  // cx 16 gives four images. Pixels of colour crMask become transparent.
  return Attach(ImageList_LoadImageA(hInst, MAKEINTRESOURCE(nBitmapID), cx, nGrow, crMask,
                                     IMAGE_BITMAP, LR_CREATEDIBSECTION));
}

BOOL CImageList::DeleteImageList()
{
  // Refuses both an empty object and a wrapper made by FromHandle, whose list belongs to someone
  // else.
  if (m_hImageList == NULL || m_bTemporary)
    return FALSE;
  // Detach clears the member before the list is destroyed, so the object never keeps a dead handle
  // and a second call returns FALSE.
  return ImageList_Destroy(Detach());
}

// ---- owner drawing ------------------------------------------------------------------------

void CStatic::DrawItem(LPDRAWITEMSTRUCT) {}
// The empty defaults still count as handled: an owner-drawn control whose class does not override
// DrawItem shows no drawn content.
void CButton::DrawItem(LPDRAWITEMSTRUCT) {}
void CComboBox::DrawItem(LPDRAWITEMSTRUCT) {}
// Leaves the structure as the system filled it, so the proposed item size stands unless a derived
// class overrides this.
void CComboBox::MeasureItem(LPMEASUREITEMSTRUCT) {}
void CHeaderCtrl::DrawItem(LPDRAWITEMSTRUCT) {}
void CListCtrl::DrawItem(LPDRAWITEMSTRUCT) {}

BOOL CStatic::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
  if (message != WM_DRAWITEM)
    return CWnd::OnChildNotify(message, wParam, lParam, pResult);
  // For WM_DRAWITEM, lParam points to the draw structure. TRUE tells the caller that the message
  // was dealt with here; pResult is left untouched.
  DrawItem((LPDRAWITEMSTRUCT)lParam);
  return TRUE;
}

BOOL CButton::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
  if (message != WM_DRAWITEM)
    return CWnd::OnChildNotify(message, wParam, lParam, pResult);
  DrawItem((LPDRAWITEMSTRUCT)lParam);
  return TRUE;
}

BOOL CComboBox::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
  // The combo box also answers WM_MEASUREITEM, since the item height has to be known before items
  // can be drawn.
  if (message == WM_DRAWITEM)
    DrawItem((LPDRAWITEMSTRUCT)lParam);
  else if (message == WM_MEASUREITEM)
    MeasureItem((LPMEASUREITEMSTRUCT)lParam);
  else
    return CWnd::OnChildNotify(message, wParam, lParam, pResult);
  return TRUE;
}

BOOL CHeaderCtrl::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
  if (message != WM_DRAWITEM)
    return CWnd::OnChildNotify(message, wParam, lParam, pResult);
  DrawItem((LPDRAWITEMSTRUCT)lParam);
  return TRUE;
}

BOOL CListCtrl::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
  if (message != WM_DRAWITEM)
    return CWnd::OnChildNotify(message, wParam, lParam, pResult);
  DrawItem((LPDRAWITEMSTRUCT)lParam);
  return TRUE;
}

// ---- creation -----------------------------------------------------------------------------

BOOL CStatic::Create(LPCSTR lpszText, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
  return CWnd::Create("STATIC", lpszText, dwStyle, rect, pParentWnd, nID);
}

BOOL CButton::Create(LPCSTR lpszCaption, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
  return CWnd::Create("BUTTON", lpszCaption, dwStyle, rect, pParentWnd, nID);
}

BOOL CEdit::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
  // An edit control has no caption argument, so NULL makes it start out empty.
  return CWnd::Create("EDIT", NULL, dwStyle, rect, pParentWnd, nID);
}

BOOL CComboBox::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
  return CWnd::Create("COMBOBOX", NULL, dwStyle, rect, pParentWnd, nID);
}

BOOL CListCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
  return CWnd::Create(WC_LISTVIEWA, NULL, dwStyle, rect, pParentWnd, nID);
}

BOOL CRichEditCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
  return CreateEx(0, dwStyle, rect, pParentWnd, nID);
}

BOOL CRichEditCtrl::CreateEx(DWORD dwExStyle, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
  // The window class RichEdit20A exists only once the rich edit library is loaded, so creation
  // must not be tried before this succeeds.
  if (!AfxInitRichEdit2())
    return FALSE;
  // WS_CHILD is added here, so callers of either creation method may leave it out of dwStyle.
  return CWnd::CreateEx(dwExStyle, "RichEdit20A", NULL, dwStyle | WS_CHILD, rect, pParentWnd, nID);
}

BOOL CToolTipCtrl::Create(CWnd* pParentWnd, DWORD dwStyle)
{
  // A tooltip is a popup, not a child: the parent passed here becomes its owner window, and the
  // tooltip sizes and places itself when shown.
  BOOL bResult = CWnd::CreateEx(WS_EX_TOPMOST, TOOLTIPS_CLASSA, NULL, WS_POPUP | dwStyle,
                                CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                                pParentWnd->GetSafeHwnd(), NULL);
  // Puts the window in the topmost band without activating it. The zero coordinates are ignored
  // because of the no-move and no-size flags.
  if (bResult)
    ::SetWindowPos(m_hWnd, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  return bResult;
}

// ---- combo box ----------------------------------------------------------------------------

void CComboBox::GetLBText(int nIndex, CString& rString) const
{
  // The call that copies the text takes no buffer size, so the length must be asked for first. An
  // invalid index yields CB_ERR and leaves rString empty rather than holding old text.
  int nLen = GetLBTextLen(nIndex);
  if (nLen == CB_ERR) {
    rString.Empty();
    return;
  }
  GetLBText(nIndex, rString.GetBuffer(nLen));
  rString.ReleaseBuffer();
}

// ---- list view ----------------------------------------------------------------------------

int CListCtrl::InsertColumn(int nCol, LPCSTR lpszColumnHeading, int nFormat, int nWidth, int nSubItem)
{
  LVCOLUMNA column = {};
  column.mask = LVCF_TEXT | LVCF_FMT;
  column.pszText = (LPSTR)lpszColumnHeading;
  column.fmt = nFormat;
  // A value of -1 means not given: the mask bit stays off and the control uses its own default for
  // that field.
  if (nWidth != -1) {
    column.mask |= LVCF_WIDTH;
    column.cx = nWidth;
  }
  if (nSubItem != -1) {
    column.mask |= LVCF_SUBITEM;
    column.iSubItem = nSubItem;
  }
  return (int)SendMessage(LVM_INSERTCOLUMNA, nCol, (LPARAM)&column);
}

int CListCtrl::InsertItem(UINT nMask, int nItem, LPCSTR lpszItem, UINT nState, UINT nStateMask,
                          int nImage, LPARAM lParam)
{
  LVITEMA item = {};
  // Only fields named in nMask are read by the control; the others may hold anything. The result
  // is the index of the new item, which in a sorted list can differ from nItem, or -1 on failure.
  item.mask = nMask;
  item.iItem = nItem;
  item.pszText = (LPSTR)lpszItem;
  item.state = nState;
  item.stateMask = nStateMask;
  item.iImage = nImage;
  item.lParam = lParam;
  return (int)SendMessage(LVM_INSERTITEMA, 0, (LPARAM)&item);
}

BOOL CListCtrl::SetItemText(int nItem, int nSubItem, LPCSTR lpszText)
{
  LVITEMA item = {};
  // The row travels in wParam and this message needs no mask, so only the column and the text are
  // set.
  item.iSubItem = nSubItem;
  item.pszText = (LPSTR)lpszText;
  return (BOOL)SendMessage(LVM_SETITEMTEXTA, nItem, (LPARAM)&item);
}

CString CListCtrl::GetItemText(int nItem, int nSubItem) const
{
  // LVM_GETITEMTEXT answers the length copied; a full buffer may mean a longer text.
  CString str;
  // The buffer doubles until the text leaves room to spare. A text of 300 characters fills the
  // first pass with 255, which is not below 255, so a second pass with 512 copies all 300 and
  // returns. At 65536 the loop stops regardless, so longer text comes back cut.
  for (int nLen = 256;; nLen *= 2) {
    LVITEMA item = {};
    item.iSubItem = nSubItem;
    item.cchTextMax = nLen;
    item.pszText = str.GetBuffer(nLen);
    int nCopied = (int)SendMessage(LVM_GETITEMTEXTA, nItem, (LPARAM)&item);
    str.ReleaseBuffer(nCopied);
    if (nCopied < nLen - 1 || nLen >= 65536)
      return str;
  }
}

int CListCtrl::GetItemText(int nItem, int nSubItem, LPSTR lpszText, int nLen) const
{
  LVITEMA item = {};
  item.iSubItem = nSubItem;
  // The size counts the terminator, so at most nLen - 1 characters are copied and longer text is
  // truncated.
  item.cchTextMax = nLen;
  item.pszText = lpszText;
  return (int)SendMessage(LVM_GETITEMTEXTA, nItem, (LPARAM)&item);
}

BOOL CListCtrl::SetItemData(int nItem, DWORD_PTR dwData)
{
  LVITEMA item = {};
  // Restricts the change to the stored value, leaving text, image and state of the item alone.
  item.mask = LVIF_PARAM;
  item.iItem = nItem;
  item.lParam = (LPARAM)dwData;
  return (BOOL)SendMessage(LVM_SETITEMA, 0, (LPARAM)&item);
}

DWORD_PTR CListCtrl::GetItemData(int nItem) const
{
  // Zeroed first, so a failed query returns 0, which looks the same as an item that stores 0.
  LVITEMA item = {};
  item.mask = LVIF_PARAM;
  item.iItem = nItem;
  SendMessage(LVM_GETITEMA, 0, (LPARAM)&item);
  return (DWORD_PTR)item.lParam;
}

BOOL CListCtrl::SetItemState(int nItem, UINT nState, UINT nMask)
{
  LVITEMA item = {};
  item.state = nState;
  // Only the bits in nMask change. With nMask set and nState 0 those bits are cleared, and nItem
  // -1 applies the change to every item.
  item.stateMask = nMask;
  return (BOOL)SendMessage(LVM_SETITEMSTATE, nItem, (LPARAM)&item);
}

int CListCtrl::HitTest(CPoint pt, UINT* pFlags) const
{
  LVHITTESTINFO hti = {};
  // The point is in client coordinates of the list. The result is -1 when no item lies there, and
  // the flags then tell where the point fell.
  hti.pt = pt;
  int nItem = (int)SendMessage(LVM_HITTEST, 0, (LPARAM)&hti);
  if (pFlags != NULL)
    *pFlags = hti.flags;
  return nItem;
}

BOOL CListCtrl::GetItemRect(int nItem, LPRECT lpRect, UINT nCode) const
{
  // The rectangle is input as well as output: left carries the code for the wanted part of the
  // item and is then overwritten with the answer.
  lpRect->left = nCode;
  return (BOOL)SendMessage(LVM_GETITEMRECT, nItem, (LPARAM)lpRect);
}

BOOL CListCtrl::GetSubItemRect(int iItem, int iSubItem, int nArea, CRect& ref) const
{
  // As with GetItemRect, the request is packed into the output rectangle: the column goes in top
  // and the wanted area in left.
  ref.top = iSubItem;
  ref.left = nArea;
  return (BOOL)SendMessage(LVM_GETSUBITEMRECT, iItem, (LPARAM)(LPRECT)ref);
}

CImageList* CListCtrl::SetImageList(CImageList* pImageList, int nImageListType)
{
  // The message answers the list that was set before, so the caller gets the previous list
  // wrapped, or NULL if there was none.
  return CImageList::FromHandle((HIMAGELIST)SendMessage(LVM_SETIMAGELIST, nImageListType,
                                                        (LPARAM)pImageList->GetSafeHandle()));
}

CImageList* CListCtrl::GetImageList(int nImageList) const
{
  return CImageList::FromHandle((HIMAGELIST)SendMessage(LVM_GETIMAGELIST, nImageList));
}

CHeaderCtrl* CListCtrl::GetHeaderCtrl() const
{
  HWND hWnd = (HWND)SendMessage(LVM_GETHEADER);
  return (CHeaderCtrl*)CWnd::FromHandle(hWnd);  // the attached object when it was subclassed
}

// ---- tooltip ------------------------------------------------------------------------------

void CToolTipCtrl::FillInToolInfo(TOOLINFOA& ti, CWnd* pWnd, UINT_PTR nIDTool) const
{
  // The control finds a tool by the pair hwnd and uId, so adding, updating and deleting must use
  // the same pWnd and nIDTool. With id 0 the whole window is the tool, identified by its own
  // handle under its parent; otherwise the tool is a numbered area inside pWnd.
  ti = TOOLINFOA();
  // This size leaves out the last, reserved field, which older versions of the common controls do
  // not accept.
  ti.cbSize = TTTOOLINFOA_V2_SIZE;
  if (nIDTool == 0) {
    ti.hwnd = ::GetParent(pWnd->GetSafeHwnd());
    ti.uFlags = TTF_IDISHWND;
    ti.uId = (UINT_PTR)pWnd->GetSafeHwnd();
  } else {
    ti.hwnd = pWnd->GetSafeHwnd();
    ti.uId = nIDTool;
  }
}

BOOL CToolTipCtrl::AddTool(CWnd* pWnd, LPCSTR lpszText, LPCRECT lpRectTool, UINT_PTR nIDTool)
{
  TOOLINFOA ti;
  FillInToolInfo(ti, pWnd, nIDTool);
  // A numbered tool without a rectangle covers the client area as it is now and does not follow
  // later resizing. A whole-window tool needs none, since the control uses the window's own
  // bounds.
  if (lpRectTool != NULL)
    ti.rect = *lpRectTool;
  else if (nIDTool != 0)
    ::GetClientRect(pWnd->GetSafeHwnd(), &ti.rect);
  // No TTF_SUBCLASS: the owners relay the mouse messages themselves (RelayEvent).
  ti.lpszText = (LPSTR)lpszText;
  return (BOOL)SendMessage(TTM_ADDTOOLA, 0, (LPARAM)&ti);
}

void CToolTipCtrl::DelTool(CWnd* pWnd, UINT_PTR nIDTool)
{
  TOOLINFOA ti;
  FillInToolInfo(ti, pWnd, nIDTool);
  SendMessage(TTM_DELTOOLA, 0, (LPARAM)&ti);
}

void CToolTipCtrl::UpdateTipText(LPCSTR lpszText, CWnd* pWnd, UINT_PTR nIDTool)
{
  TOOLINFOA ti;
  FillInToolInfo(ti, pWnd, nIDTool);
  ti.lpszText = (LPSTR)lpszText;
  SendMessage(TTM_UPDATETIPTEXTA, 0, (LPARAM)&ti);
}

void CToolTipCtrl::SetToolRect(CWnd* pWnd, UINT_PTR nIDTool, LPCRECT lpRect)
{
  TOOLINFOA ti;
  FillInToolInfo(ti, pWnd, nIDTool);
  // lpRect must not be NULL. The rectangle matters only for numbered tools, as it is ignored for a
  // tool that is a whole window.
  ti.rect = *lpRect;
  SendMessage(TTM_NEWTOOLRECTA, 0, (LPARAM)&ti);
}

// ---- rich edit ----------------------------------------------------------------------------

void CRichEditCtrl::GetSel(long& nStartChar, long& nEndChar) const
{
  // Positions are character indexes; equal values mean a caret without selected text.
  CHARRANGE cr = {0, 0};
  SendMessage(EM_EXGETSEL, 0, (LPARAM)&cr);
  nStartChar = cr.cpMin;
  nEndChar = cr.cpMax;
}

void CRichEditCtrl::SetSel(long nStartChar, long nEndChar)
{
  // The pair 0 and -1 selects the whole text.
  CHARRANGE cr = {nStartChar, nEndChar};
  SendMessage(EM_EXSETSEL, 0, (LPARAM)&cr);
}

CString CRichEditCtrl::GetSelText() const
{
  CHARRANGE cr = {0, 0};
  SendMessage(EM_EXGETSEL, 0, (LPARAM)&cr);
  CString str;
  // Each character may take two bytes of GBK.
  LPSTR p = str.GetBuffer((cr.cpMax - cr.cpMin) * 2 + 1);
  // This message takes no buffer size, so the allocation above is the only bound: 10 selected
  // characters reserve 21 bytes. A negative result is turned into 0 so that ReleaseBuffer does not
  // search for a terminator.
  long nLen = (long)SendMessage(EM_GETSELTEXT, 0, (LPARAM)p);
  str.ReleaseBuffer(nLen > 0 ? nLen : 0);
  return str;
}

long CRichEditCtrl::GetTextRange(int nFirst, int nLast, CString& refString) const
{
  TEXTRANGEA tr;
  tr.chrg.cpMin = nFirst;
  tr.chrg.cpMax = nLast;
  // An end before the start, such as -1, asks for text up to the end, so the full text length
  // serves as the upper bound for the buffer. A range from 5 to 15 needs 10 characters and
  // reserves 21 bytes.
  int nChars = nLast >= nFirst ? nLast - nFirst : (int)SendMessage(WM_GETTEXTLENGTH);
  tr.lpstrText = refString.GetBuffer(nChars * 2 + 1);
  long nLen = (long)SendMessage(EM_GETTEXTRANGE, 0, (LPARAM)&tr);
  refString.ReleaseBuffer(nLen > 0 ? nLen : 0);
  return nLen;
}

DWORD CRichEditCtrl::GetDefaultCharFormat(CHARFORMAT& cf) const
{
  // The control tells CHARFORMAT from CHARFORMAT2 by this size, so each overload sets its own and
  // callers need not fill it in.
  cf.cbSize = sizeof(CHARFORMAT);
  return (DWORD)SendMessage(EM_GETCHARFORMAT, SCF_DEFAULT, (LPARAM)&cf);
}

DWORD CRichEditCtrl::GetDefaultCharFormat(CHARFORMAT2& cf) const
{
  cf.cbSize = sizeof(CHARFORMAT2);
  return (DWORD)SendMessage(EM_GETCHARFORMAT, SCF_DEFAULT, (LPARAM)&cf);
}

DWORD CRichEditCtrl::GetSelectionCharFormat(CHARFORMAT& cf) const
{
  cf.cbSize = sizeof(CHARFORMAT);
  // The returned mask marks the attributes that are the same across the whole selection; fields
  // outside it should not be relied on.
  return (DWORD)SendMessage(EM_GETCHARFORMAT, SCF_SELECTION, (LPARAM)&cf);
}

DWORD CRichEditCtrl::GetSelectionCharFormat(CHARFORMAT2& cf) const
{
  cf.cbSize = sizeof(CHARFORMAT2);
  return (DWORD)SendMessage(EM_GETCHARFORMAT, SCF_SELECTION, (LPARAM)&cf);
}

BOOL CRichEditCtrl::SetDefaultCharFormat(CHARFORMAT& cf)
{
  cf.cbSize = sizeof(CHARFORMAT);
  // Only attributes whose bits the caller set in dwMask are applied, so that mask must be filled
  // in first.
  return (BOOL)SendMessage(EM_SETCHARFORMAT, SCF_DEFAULT, (LPARAM)&cf);
}

BOOL CRichEditCtrl::SetDefaultCharFormat(CHARFORMAT2& cf)
{
  cf.cbSize = sizeof(CHARFORMAT2);
  return (BOOL)SendMessage(EM_SETCHARFORMAT, SCF_DEFAULT, (LPARAM)&cf);
}

BOOL CRichEditCtrl::SetSelectionCharFormat(CHARFORMAT& cf)
{
  cf.cbSize = sizeof(CHARFORMAT);
  return (BOOL)SendMessage(EM_SETCHARFORMAT, SCF_SELECTION, (LPARAM)&cf);
}

BOOL CRichEditCtrl::SetSelectionCharFormat(CHARFORMAT2& cf)
{
  cf.cbSize = sizeof(CHARFORMAT2);
  return (BOOL)SendMessage(EM_SETCHARFORMAT, SCF_SELECTION, (LPARAM)&cf);
}

BOOL CRichEditCtrl::SetWordCharFormat(CHARFORMAT2& cf)
{
  cf.cbSize = sizeof(CHARFORMAT2);
  // SCF_WORD works only together with SCF_SELECTION. With an empty selection the format goes to
  // the word at the caret.
  return (BOOL)SendMessage(EM_SETCHARFORMAT, SCF_SELECTION | SCF_WORD, (LPARAM)&cf);
}

CPoint CRichEditCtrl::PosFromChar(UINT nChar) const
{
  POINTL pt = {0, 0};
  // A rich edit takes the output point in wParam and the index in lParam, unlike the plain edit
  // control, which returns the position as the result.
  SendMessage(EM_POSFROMCHAR, (WPARAM)&pt, nChar);
  return CPoint(pt.x, pt.y);
}

IRichEditOle* CRichEditCtrl::GetIRichEditOle() const
{
  // Stays NULL if the control supplies no interface. Otherwise the control has added a reference,
  // which the caller must release.
  IRichEditOle* pOle = NULL;
  SendMessage(EM_GETOLEINTERFACE, 0, (LPARAM)&pOle);
  return pOle;
}
