// CBitmapMenu: building from templates, adding, changing and removing items, measuring, and
// destroying the popup tree.
#include "controls/BitmapMenu.h"
#include "controls/BitmapMenuLayout.h"

// Keeps an owner-drawn menu beside a list of records, one per item, whose addresses serve as the
// menu's item data. m_items follows the menu's positions, and m_popups holds the submenu handles,
// from which PopupObject finds the CBitmapMenu objects. Adding an item makes the record, offers it
// to Windows and only then lists it, or drops it on refusal. Calls by command ID search the whole
// popup tree through FindCommand, then work by position in the menu found. DestroyAll frees
// records and popups, for reloading as well as at the end.
IMPLEMENT_DYNCREATE(CBitmapMenu, CMenu)

namespace {

// The resource type of toolbar button lists.
LPCSTR const kRtToolbar = MAKEINTRESOURCEA(241);

// Converts code page 936 text in two calls, the first for the length and the second for the
// characters. NULL, empty or unconvertible text gives an empty string.
std::wstring WideFromGbk(LPCSTR psz)
{
  std::wstring str;
  if (psz == NULL || *psz == '\0')
    return str;
  int n = ::MultiByteToWideChar(936, 0, psz, -1, NULL, 0);
  if (n <= 1)
    return str;
  str.resize(n);
  ::MultiByteToWideChar(936, 0, psz, -1, &str[0], n);
  // The count includes the terminator: "A" gives n = 2 and must end as a string of length 1, or
  // the width measurements would include the null.
  str.resize(n - 1);
  return str;
}

// Text width in the dialog font for the accelerator padding.
int DialogFontWidth(const std::wstring& str, void* pContext)
{
  // pContext is the DC that AlignAccelerators passes, with the font already selected. A failed
  // measurement counts as width 0.
  SIZE size = {0, 0};
  ::GetTextExtentPoint32W((HDC)pContext, str.c_str(), (int)str.size(), &size);
  return size.cx;
}

// Without a main window this gives NULL, for which GetDC returns the screen's DC, so measuring
// still works. ReleaseDC must get the same value.
HWND MeasureWindow()
{
  CWnd* pMain = AfxGetMainWnd();
  return pMain != NULL ? pMain->m_hWnd : NULL;
}

}  // namespace

CBitmapMenuItem::CBitmapMenuItem()
  : m_nPictureIndex(-1), m_nPictureSource(-1), m_nFlags(0), m_nID(0), m_pImageList(NULL),
    m_pExtraImages(NULL), m_nExtraLead(4), m_nExtraTop(0), m_nExtraGap(4)
{
}

// Only the item's own picture list is deleted; m_pExtraImages is left alone.
CBitmapMenuItem::~CBitmapMenuItem() { delete m_pImageList; }

CBitmapMenu::CBitmapMenu()
  : m_cxPicture(16), m_cyPicture(15), m_crOwnMask(RGB(192, 192, 192)), m_bUseOwnMask(FALSE),
    m_bEmbossBySection(FALSE), m_pCheckImages(NULL), m_bCheckImagesNotOwned(FALSE),
    m_nCheckedPicture(-1), m_nUncheckedPicture(-1), m_bPicturesAreIcons(FALSE), m_nBoldItem(0),
    m_crGreyText(RGB(128, 128, 128))
{
}

CBitmapMenu::~CBitmapMenu() { DestroyAll(); }

// Gives 3 for the NT platform from major version 4, 2 for older NT, 1 for the Windows 95 line and
// 0 for anything else. A failed query counts as 3. The value is worked out at the first call and
// kept.
int CBitmapMenu::GetOsClass()
{
  static const int s_nClass = []() {
    OSVERSIONINFOA info;
    memset(&info, 0, sizeof(info));
    info.dwOSVersionInfoSize = sizeof(info);
    if (!::GetVersionExA(&info))
      return 3;
    if (info.dwPlatformId == VER_PLATFORM_WIN32_NT)
      return info.dwMajorVersion >= 4 ? 3 : 2;
    if (info.dwPlatformId == VER_PLATFORM_WIN32_WINDOWS)
      return 1;
    return 0;
  }();
  return s_nClass;
}

BOOL CBitmapMenu::IsWindows4()
{
  int nClass = GetOsClass();
  return nClass == 1 || nClass == 3;
}

CBitmapMenu* CBitmapMenu::PopupObject(HMENU hMenu) const
{
  // Only the permanent map is searched, so no temporary wrapper is created. The result is NULL for
  // a handle without an object or with one of another class; callers have to test it.
  return DYNAMIC_DOWNCAST(CBitmapMenu, CMenu::FromHandlePermanent(hMenu));
}

CBitmapMenuItem* CBitmapMenu::RecordAt(int nPos) const
{
  if (nPos < 0 || nPos >= m_items.GetSize())
    return NULL;
  return static_cast<CBitmapMenuItem*>(m_items.GetAt(nPos));
}

BOOL CBitmapMenu::LoadFromResource(UINT nIDResource)
{
  return LoadFromResource(MAKEINTRESOURCEA(nIDResource));
}

BOOL CBitmapMenu::LoadFromResource(LPCSTR lpszResourceName)
{
  HINSTANCE hInst = AfxFindResourceHandle(lpszResourceName, (LPCSTR)RT_MENU);
  HRSRC hRes = ::FindResourceA(hInst, lpszResourceName, (LPCSTR)RT_MENU);
  HGLOBAL hData = hRes ? ::LoadResource(hInst, hRes) : NULL;
  const BYTE* pData = hData ? static_cast<const BYTE*>(::LockResource(hData)) : NULL;
  std::vector<CMenuTemplateStep> steps;
  // The template is parsed before the old content goes, so a missing or malformed resource leaves
  // the menu unchanged. After DestroyAll a failure leaves it empty.
  if (pData == NULL ||
      !CBitmapMenuLayout::ParseMenuTemplate(pData, ::SizeofResource(hInst, hRes), steps))
    return FALSE;
  DestroyAll();
  if (!CreateMenu())
    return FALSE;

  // The stack of menus being filled, the innermost last. A popup step pushes a menu, item steps
  // add to the top one, and a close step returns to its parent.
  std::vector<CBitmapMenu*> open(1, this);
  for (const CMenuTemplateStep& step : steps) {
    // A close step can take off the bar itself; later steps would have no menu to go to.
    if (open.empty())
      break;
    CBitmapMenu* pTop = open.back();
    switch (step.nKind) {
    case CMenuTemplateStep::stepPopup: {
      CBitmapMenu* pPopup = new CBitmapMenu;
      pPopup->m_pCheckImages = pTop->m_pCheckImages;
      pPopup->m_nCheckedPicture = pTop->m_nCheckedPicture;
      pPopup->m_nUncheckedPicture = pTop->m_nUncheckedPicture;
      // Keeps the popup's DestroyAll from deleting a list that it shares with its parent.
      pPopup->m_bCheckImagesNotOwned = TRUE;
      if (!pPopup->CreatePopupMenu() ||
          !pTop->AppendImageItem(step.nFlags | MF_POPUP, (UINT_PTR)pPopup->m_hMenu,
                                 step.strText.c_str())) {
        // The refused popup is in no m_popups list, so it is deleted here; DestroyAll then frees
        // the popups already attached.
        delete pPopup;
        DestroyAll();
        return FALSE;
      }
      open.push_back(pPopup);
      break;
    }
    case CMenuTemplateStep::stepItem:
      pTop->AppendImageItem(step.nFlags, step.nID, step.strText.c_str());
      break;
    case CMenuTemplateStep::stepClose:
      // The padding is worked out from all the texts of a menu, so it waits until the menu is
      // complete.
      pTop->AlignAccelerators();
      open.pop_back();
      break;
    }
  }

  // The bar shows plain strings; only the popups' items stay owner-drawn.
  for (int i = 0; i < m_items.GetSize(); ++i) {
    // MF_POPUP must be kept, or Windows would take the submenu handle in m_nID for a command ID.
    CBitmapMenuItem* pItem = RecordAt(i);
    ::ModifyMenuW(m_hMenu, i, MF_BYPOSITION | MF_STRING | (pItem->m_nFlags & MF_POPUP),
                  pItem->m_nID, pItem->m_strText.c_str());
  }
  return TRUE;
}

// Rewrites the records' texts with the padding that the layout works out. The menu needs no call,
// since its items point to the records and the text is read from there at measuring.
void CBitmapMenu::AlignAccelerators()
{
  std::vector<std::wstring> texts;
  for (int i = 0; i < m_items.GetSize(); ++i)
    texts.push_back(RecordAt(i)->m_strText);
  HWND hWnd = MeasureWindow();
  HDC hDC = ::GetDC(hWnd);
  // DialogFontWidth measures with whatever font the DC holds, so the selection has to come before
  // the alignment.
  HGDIOBJ hOldFont = ::SelectObject(hDC, ::GetStockObject(DEFAULT_GUI_FONT));
  CBitmapMenuLayout::AlignAccelerators(texts, DialogFontWidth, hDC);
  ::SelectObject(hDC, hOldFont);
  ::ReleaseDC(hWnd, hDC);
  for (int i = 0; i < m_items.GetSize(); ++i)
    RecordAt(i)->m_strText = texts[i];
}

// Makes the record for a new item and adjusts nFlags by reference, because the caller passes the
// same flags on to Windows. A popup's handle is listed at once, but the record is not: the caller
// adds it to m_items after the menu has accepted the item, or calls DropRecord.
CBitmapMenuItem* CBitmapMenu::MakeRecord(UINT& nFlags, UINT_PTR nID, LPCWSTR lpszText,
                                         int nPictureSource)
{
  // ID 0 makes a separator whatever the other flags say: MF_GRAYED with ID 0 loses the grey, and
  // only MF_BYPOSITION survives.
  if (nID == 0)
    nFlags = MF_SEPARATOR | MF_OWNERDRAW | (nFlags & MF_BYPOSITION);
  else
    nFlags |= MF_OWNERDRAW;
  // For a popup the ID is the submenu's handle.
  if (nFlags & MF_POPUP)
    m_popups.Add((void*)nID);
  CBitmapMenuItem* pItem = new CBitmapMenuItem;
  pItem->m_strText = lpszText ? lpszText : L"";
  pItem->m_nFlags = nFlags;
  pItem->m_nID = nID;
  // -1 means no picture. If the list cannot be created or filled, the item is still made, with
  // text alone.
  if (nPictureSource != -1 && !(nFlags & (MF_POPUP | MF_SEPARATOR))) {
    pItem->m_pImageList = new CImageList;
    if (pItem->m_pImageList->Create(m_cxPicture, m_cyPicture, ILC_MASK | ILC_COLORDDB, 0, 1) &&
        AddToolbarPictures(pItem->m_pImageList, nPictureSource)) {
      pItem->m_nPictureSource = nPictureSource;
      pItem->m_nPictureIndex = FindToolbarImage(nPictureSource, (UINT)nID);
    } else {
      delete pItem->m_pImageList;
      pItem->m_pImageList = NULL;
    }
  }
  return pItem;
}

// Undoes MakeRecord for an item that the menu refused.
void CBitmapMenu::DropRecord(CBitmapMenuItem* pItem)
{
  // Searches from the end, where MakeRecord has just added the handle, and removes one entry. The
  // popup object itself stays with the caller.
  if (pItem->m_nFlags & MF_POPUP)
    for (int i = m_popups.GetSize() - 1; i >= 0; --i)
      if (m_popups.GetAt(i) == (void*)pItem->m_nID) {
        m_popups.RemoveAt(i);
        break;
      }
  delete pItem;
}

BOOL CBitmapMenu::AppendImageItem(UINT nFlags, UINT_PTR nID, LPCSTR lpszText, int nPictureSource)
{
  // The temporary wide string lives until the call returns, and MakeRecord copies the text into
  // the record.
  return AppendImageItem(nFlags, nID, WideFromGbk(lpszText).c_str(), nPictureSource);
}

BOOL CBitmapMenu::AppendImageItem(UINT nFlags, UINT_PTR nID, LPCWSTR lpszText, int nPictureSource)
{
  if (m_hMenu == NULL)
    return FALSE;
  CBitmapMenuItem* pItem = MakeRecord(nFlags, nID, lpszText, nPictureSource);
  // With MF_OWNERDRAW the last argument is item data, not text. Windows hands this address back in
  // MeasureItem, so the record must outlive the menu item.
  if (!::AppendMenuW(m_hMenu, nFlags, nID, (LPCWSTR)pItem)) {
    DropRecord(pItem);
    return FALSE;
  }
  m_items.Add(pItem);
  return TRUE;
}

BOOL CBitmapMenu::InsertImageItem(UINT nPosition, UINT nFlags, UINT_PTR nID, LPCSTR lpszText,
                                  int nPictureSource)
{
  return InsertImageItem(nPosition, nFlags, nID, WideFromGbk(lpszText).c_str(), nPictureSource);
}

BOOL CBitmapMenu::InsertImageItem(UINT nPosition, UINT nFlags, UINT_PTR nID, LPCWSTR lpszText,
                                  int nPictureSource)
{
  if (m_hMenu == NULL)
    return FALSE;
  // Without MF_BYPOSITION, nPosition is a command ID. The new item goes in front of the first
  // match, in whichever menu of the tree holds it.
  if (!(nFlags & MF_BYPOSITION)) {
    std::vector<std::pair<CBitmapMenu*, int>> places;
    FindCommand(nPosition, places);
    if (places.empty())
      return FALSE;
    return places[0].first->InsertImageItem((UINT)places[0].second, nFlags | MF_BYPOSITION, nID,
                                            lpszText, nPictureSource);
  }
  // In a menu of 3 items, positions 3, 7 and -1 all insert at 3, the end.
  int nPos = (nPosition == (UINT)-1 || (int)nPosition > m_items.GetSize()) ? m_items.GetSize()
                                                                            : (int)nPosition;
  CBitmapMenuItem* pItem = MakeRecord(nFlags, nID, lpszText, nPictureSource);
  if (!::InsertMenuW(m_hMenu, nPos, nFlags | MF_BYPOSITION, nID, (LPCWSTR)pItem)) {
    DropRecord(pItem);
    return FALSE;
  }
  // The same index as in the menu keeps records and items in step.
  m_items.InsertAt(nPos, pItem);
  return TRUE;
}

// Collects each place of a command as a menu and a position, this menu's own items first and then
// those of its popups, recursively. It adds to places without clearing it, so callers start with
// an empty vector.
void CBitmapMenu::FindCommand(UINT nID, std::vector<std::pair<CBitmapMenu*, int>>& places)
{
  for (int i = 0; i < m_items.GetSize(); ++i) {
    CBitmapMenuItem* pItem = RecordAt(i);
    // A popup's m_nID is a handle and could equal a command ID by chance, so popups are left out.
    if (!(pItem->m_nFlags & (MF_POPUP | MF_SEPARATOR)) && pItem->m_nID == nID)
      places.push_back({this, i});
  }
  for (int i = 0; i < m_popups.GetSize(); ++i)
    if (CBitmapMenu* pPopup = PopupObject((HMENU)m_popups.GetAt(i)))
      pPopup->FindCommand(nID, places);
}

BOOL CBitmapMenu::SetItemImage(LPCSTR lpszText, UINT nID, CImageList* pImageList, int nPicture)
{
  std::wstring strText = WideFromGbk(lpszText);
  // NULL has to stay NULL, because it means "keep the caption"; the conversion alone would turn it
  // into an empty text.
  return SetItemImage(lpszText ? strText.c_str() : NULL, nID, pImageList, nPicture);
}

BOOL CBitmapMenu::SetItemImage(LPCWSTR lpszText, UINT nID, CImageList* pImageList, int nPicture)
{
  std::vector<std::pair<CBitmapMenu*, int>> places;
  FindCommand(nID, places);
  BOOL bResult = FALSE;
  // A command may stand in several menus, and each of its items is changed. The result is that of
  // the last change, or FALSE when the command was not found.
  for (auto& place : places) {
    CBitmapMenuItem* pItem = place.first->RecordAt(place.second);
    if (lpszText != NULL)
      pItem->m_strText = lpszText;
    place.first->CopyPictureFromList(pImageList, nPicture, pItem);
    pItem->m_nFlags |= MF_OWNERDRAW;
    bResult = ::ModifyMenuW(place.first->m_hMenu, place.second,
                            MF_BYPOSITION | (pItem->m_nFlags & ~(UINT)MF_BYPOSITION), nID,
                            (LPCWSTR)pItem);
  }
  return bResult;
}

// Gives the item a list of its own with just the one picture, so its index is 0 and the source
// list may go afterwards. If the icon cannot be extracted, the old picture stays; if the new list
// fails, the item ends up without one.
BOOL CBitmapMenu::CopyPictureFromList(CImageList* pSource, int nPicture, CBitmapMenuItem* pItem)
{
  if (pSource == NULL || pSource->GetSafeHandle() == NULL)
    return FALSE;
  HICON hIcon = ImageList_GetIcon(pSource->GetSafeHandle(), nPicture, ILD_NORMAL);
  if (hIcon == NULL)
    return FALSE;
  int cx = 0, cy = 0;
  ImageList_GetIconSize(pSource->GetSafeHandle(), &cx, &cy);
  delete pItem->m_pImageList;
  pItem->m_pImageList = new CImageList;
  BOOL bOk = pItem->m_pImageList->Create(cx, cy, ILC_MASK | ILC_COLOR32, 1, 1) &&
             pItem->m_pImageList->Add(hIcon) >= 0;
  ::DestroyIcon(hIcon);
  if (!bOk) {
    delete pItem->m_pImageList;
    pItem->m_pImageList = NULL;
    pItem->m_nPictureIndex = pItem->m_nPictureSource = -1;
    return FALSE;
  }
  pItem->m_nPictureIndex = 0;
  pItem->m_nPictureSource = 0;
  return TRUE;
}

// The pictures of a toolbar: its bitmap resource (or, with icon pictures, one icon).
BOOL CBitmapMenu::AddToolbarPictures(CImageList* pList, int nPictureSource)
{
  if (m_bPicturesAreIcons)
    return pList->Add((HICON)(INT_PTR)nPictureSource) >= 0;
  LPCSTR lpszName = MAKEINTRESOURCEA(nPictureSource);
  HINSTANCE hInst = AfxFindResourceHandle(lpszName, (LPCSTR)RT_BITMAP);
  HRSRC hRes = ::FindResourceA(hInst, lpszName, (LPCSTR)RT_BITMAP);
  HGLOBAL hData = hRes ? ::LoadResource(hInst, hRes) : NULL;
  const BITMAPINFOHEADER* pInfo =
    hData ? static_cast<const BITMAPINFOHEADER*>(::LockResource(hData)) : NULL;
  // biBitCount may be read only if the resource holds a whole header.
  if (pInfo == NULL || ::SizeofResource(hInst, hRes) < sizeof(BITMAPINFOHEADER))
    return FALSE;
  // 16-colour pictures take the system's 3D colours in place of the standard greys.
  UINT nLoad = pInfo->biBitCount <= 4 ? LR_LOADMAP3DCOLORS : 0;
  HBITMAP hBitmap = (HBITMAP)::LoadImageA(hInst, lpszName, IMAGE_BITMAP, 0, 0, nLoad);
  if (hBitmap == NULL)
    return FALSE;
  // The colour mapping turns light grey into the button-face colour, so masking with that colour
  // makes a grey background transparent.
  COLORREF crMask = m_bUseOwnMask ? m_crOwnMask : ::GetSysColor(COLOR_BTNFACE);
  // The strip is cut into pictures of the list's width: 64 px give 4 pictures of 16 px. The list
  // keeps its own copy, so the bitmap can be deleted.
  int nAdded = ImageList_AddMasked(pList->GetSafeHandle(), hBitmap, crMask);
  ::DeleteObject(hBitmap);
  return nAdded >= 0;
}

// The command's button image in a toolbar resource (version, width, height, count, ids;
// id 0 is a separator that has no image); 0 when the command is not on it.
int CBitmapMenu::FindToolbarImage(int nToolbar, UINT nID) const
{
  LPCSTR lpszName = MAKEINTRESOURCEA(nToolbar);
  HINSTANCE hInst = AfxFindResourceHandle(lpszName, kRtToolbar);
  HRSRC hRes = ::FindResourceA(hInst, lpszName, kRtToolbar);
  HGLOBAL hData = hRes ? ::LoadResource(hInst, hRes) : NULL;
  const WORD* pWords = hData ? static_cast<const WORD*>(::LockResource(hData)) : NULL;
  DWORD nWords = hRes ? ::SizeofResource(hInst, hRes) / 2 : 0;
  if (pWords == NULL || nWords < 4)
    return 0;
  int nImage = 0;
  // Stops at the stated count or at the end of the resource, whichever comes first. With the ids
  // 101, 0, 102, command 102 gets image 1, as the separator is not counted.
  for (DWORD i = 0; i < pWords[3] && 4 + i < nWords; ++i) {
    WORD wID = pWords[4 + i];
    if (wID == 0)
      continue;
    if (wID == nID)
      return nImage;
    ++nImage;
  }
  return 0;
}

// Changes only the record's text and makes no menu call. By command ID, the first match in the
// tree is changed.
BOOL CBitmapMenu::SetItemCaption(UINT nPosition, LPCSTR lpszText, UINT nFlags)
{
  if (nFlags & MF_BYPOSITION) {
    CBitmapMenuItem* pItem = RecordAt((int)nPosition);
    if (pItem == NULL)
      return FALSE;
    pItem->m_strText = WideFromGbk(lpszText);
    return TRUE;
  }
  std::vector<std::pair<CBitmapMenu*, int>> places;
  FindCommand(nPosition, places);
  if (places.empty())
    return FALSE;
  return places[0].first->SetItemCaption((UINT)places[0].second, lpszText, MF_BYPOSITION);
}

// Removes an item together with its record and, for a popup, everything below it. By command ID
// the first match in the tree goes; without a match the call is passed to Windows for this menu.
BOOL CBitmapMenu::RemoveItem(UINT nPosition, UINT nFlags)
{
  if (m_hMenu == NULL)
    return FALSE;
  if (!(nFlags & MF_BYPOSITION)) {
    std::vector<std::pair<CBitmapMenu*, int>> places;
    FindCommand(nPosition, places);
    if (places.empty())
      return ::RemoveMenu(m_hMenu, nPosition, nFlags);
    return places[0].first->RemoveItem((UINT)places[0].second, MF_BYPOSITION);
  }
  const int nPos = (int)nPosition;
  if (nPos < 0 || nPos >= ::GetMenuItemCount(m_hMenu))
    return FALSE;
  // Looks the record up by address and takes it off the list before deleting it, so no dangling
  // entry remains.
  auto removeRecord = [this](CBitmapMenuItem* pItem) {
    for (int i = 0; i < m_items.GetSize(); ++i)
      if (m_items.GetAt(i) == pItem) {
        m_items.RemoveAt(i);
        delete pItem;
        return;
      }
  };
  CBitmapMenu* pPopupObject = NULL;
  if (HMENU hPopup = ::GetSubMenu(m_hMenu, nPos)) {
    // Off the list first, so that DestroyAll does not meet the handle of a deleted popup.
    for (int i = m_popups.GetSize() - 1; i >= 0; --i)
      if (m_popups.GetAt(i) == (void*)hPopup)
        m_popups.RemoveAt(i);
    // The popup is emptied from its last item to its first, so that the positions still to come
    // stay valid.
    pPopupObject = PopupObject(hPopup);
    if (pPopupObject != NULL)
      for (int i = ::GetMenuItemCount(hPopup) - 1; i >= 0; --i)
        pPopupObject->RemoveItem((UINT)i, MF_BYPOSITION);
    for (int i = 0; i < m_items.GetSize(); ++i)
      if (RecordAt(i)->m_nID == (UINT_PTR)hPopup) {
        removeRecord(RecordAt(i));
        break;
      }
  } else if (::GetMenuState(m_hMenu, nPos, MF_BYPOSITION) & MF_SEPARATOR) {
    if (CBitmapMenuItem* pItem = RecordAt(nPos))
      removeRecord(pItem);
  } else {
    UINT nID = ::GetMenuItemID(m_hMenu, nPos);
    CBitmapMenuItem* pItem = RecordAt(nPos);
    // The record at the same position is taken if its ID agrees; otherwise the first record with
    // that ID is searched for.
    if (pItem == NULL || pItem->m_nID != nID)
      for (int i = 0; i < m_items.GetSize() && (pItem == NULL || pItem->m_nID != nID); ++i)
        pItem = RecordAt(i);
    // The search can also end on a record that does not match, so the ID is tested again before
    // deleting.
    if (pItem != NULL && pItem->m_nID == nID)
      removeRecord(pItem);
  }
  // Out of the menu first, so that the popup's own destruction does not leave a stale item.
  BOOL bResult = ::RemoveMenu(m_hMenu, nPos, MF_BYPOSITION);
  delete pPopupObject;
  return bResult;
}

// Frees the popup tree, the records and an owned check list, then the menu handle. It leaves the
// object empty, so it can be called again: both LoadFromResource and the destructor use it.
void CBitmapMenu::DestroyAll()
{
  for (int i = 0; i < m_popups.GetSize(); ++i) {
    HMENU hPopup = (HMENU)m_popups.GetAt(i);
    // DestroyMenu also destroys attached submenus. Each popup is therefore detached before its
    // object destroys the handle, and the menu is scanned backwards because removal shifts the
    // later positions.
    if (m_hMenu != NULL)
      for (int nPos = ::GetMenuItemCount(m_hMenu) - 1; nPos >= 0; --nPos)
        if (::GetSubMenu(m_hMenu, nPos) == hPopup)
          ::RemoveMenu(m_hMenu, nPos, MF_BYPOSITION);
    delete PopupObject(hPopup);   // destroys its own tree
  }
  m_popups.RemoveAll();
  for (int i = 0; i < m_items.GetSize(); ++i)
    delete RecordAt(i);
  m_items.RemoveAll();
  if (!m_bCheckImagesNotOwned)
    delete m_pCheckImages;
  // Cleared in either case, so that a second call does not delete the list twice.
  m_pCheckImages = NULL;
  DestroyMenu();
}

// Gathers the sizes that CBitmapMenuLayout needs and stores its result for Windows. The item data
// must be a record; for NULL the structure is left as it came.
void CBitmapMenu::MeasureItem(LPMEASUREITEMSTRUCT lpMIS)
{
  const CBitmapMenuItem* pItem = reinterpret_cast<const CBitmapMenuItem*>(lpMIS->itemData);
  if (pItem == NULL)
    return;
  const int cyMenu = ::GetSystemMetrics(SM_CYMENU);
  int cxText = 0, nExtra = 0, cxExtra = 0;
  // A separator has nothing to measure and goes to the layout with zero text and extra widths.
  if (!(pItem->m_nFlags & MF_SEPARATOR)) {
    HWND hWnd = MeasureWindow();
    HDC hDC = ::GetDC(hWnd);
    HGDIOBJ hOldFont = NULL;
    // hOldFont also serves as a marker: while it is NULL, the DC's own font was used and there is
    // none to put back.
    if (IsWindows4())
      hOldFont = ::SelectObject(hDC, ::GetStockObject(DEFAULT_GUI_FONT));
    SIZE size = {0, 0};
    ::GetTextExtentPoint32W(hDC, pItem->m_strText.c_str(), (int)pItem->m_strText.size(), &size);
    cxText = size.cx;
    if (hOldFont != NULL)
      ::SelectObject(hDC, hOldFont);
    ::ReleaseDC(hWnd, hDC);
    // Extra pictures widen the item by their number and width; their height is not passed to the
    // layout.
    if (pItem->m_pExtraImages != NULL && pItem->m_pExtraImages->GetSafeHandle() != NULL) {
      int cyExtra = 0;
      nExtra = pItem->m_pExtraImages->GetImageCount();
      ImageList_GetIconSize(pItem->m_pExtraImages->GetSafeHandle(), &cxExtra, &cyExtra);
    }
  }
  // The picture size is the menu's, not the item's, so items with and without pictures are
  // measured with the same values.
  CMenuItemSize size = CBitmapMenuLayout::MeasureItem(
    (pItem->m_nFlags & MF_SEPARATOR) != 0, cxText, cyMenu, m_cxPicture, m_cyPicture, nExtra,
    cxExtra, pItem->m_nExtraLead, pItem->m_nExtraGap);
  lpMIS->itemWidth = (UINT)size.cx;
  lpMIS->itemHeight = (UINT)size.cy;
}
