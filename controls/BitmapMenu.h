// CBitmapMenu: a menu whose items are all owner-drawn records with a wide text and an optional
// picture; built from a menu template or item by item, it destroys its popup tree at the end.
#pragma once

#include "afx/afxwin.h"

#include <string>
#include <utility>
#include <vector>

// One item of a bitmap menu: the owner-drawn item's data.
class CBitmapMenuItem
{
public:
  CBitmapMenuItem();
  ~CBitmapMenuItem();   // frees the item's own image list

  std::wstring m_strText;     // the item text, tab and accelerator included
  int m_nPictureIndex;        // the picture in m_pImageList; -1 none
  int m_nPictureSource;       // toolbar or bitmap resource, 0 copied from a list, -1 none
  UINT m_nFlags;              // flags the item was added with (MF_OWNERDRAW always set)
  UINT_PTR m_nID;             // command id, or the popup's HMENU
  CImageList* m_pImageList;   // owned; NULL without a picture
  CImageList* m_pExtraImages; // a row of images after the text; not owned
  int m_nExtraLead, m_nExtraTop, m_nExtraGap;
};

class CBitmapMenu : public CMenu
{
  DECLARE_DYNCREATE(CBitmapMenu)

public:
  CBitmapMenu();
  ~CBitmapMenu() override;   // DestroyAll

  void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
  void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct) override;

  // Builds the menu from an RT_MENU template; FALSE with nothing built when the resource is
  // missing or malformed. The bar's own items become plain strings; popup items owner-drawn.
  virtual BOOL LoadFromResource(UINT nIDResource);
  virtual BOOL LoadFromResource(LPCSTR lpszResourceName);
  // Deletes the popup objects, the records and the owned check list; destroys the menu.
  virtual void DestroyAll();

  // Command id 0 adds an owner-drawn separator. A picture source other than -1 is a toolbar
  // resource whose bitmap resource of the same id holds the pictures.
  BOOL AppendImageItem(UINT nFlags, UINT_PTR nID, LPCSTR lpszText, int nPictureSource = -1);
  BOOL AppendImageItem(UINT nFlags, UINT_PTR nID, LPCWSTR lpszText, int nPictureSource = -1);
  // MF_BYPOSITION: at the position (-1 = at the end); else at the place of the command in
  // whichever menu of the tree holds it (0 when none does).
  BOOL InsertImageItem(UINT nPosition, UINT nFlags, UINT_PTR nID, LPCSTR lpszText,
                       int nPictureSource = -1);
  BOOL InsertImageItem(UINT nPosition, UINT nFlags, UINT_PTR nID, LPCWSTR lpszText,
                       int nPictureSource = -1);
  // Every place of the command in the tree: new text when given, picture n of the list.
  BOOL SetItemImage(LPCSTR lpszText, UINT nID, CImageList* pImageList, int nPicture);
  BOOL SetItemImage(LPCWSTR lpszText, UINT nID, CImageList* pImageList, int nPicture);
  BOOL SetItemCaption(UINT nPosition, LPCSTR lpszText, UINT nFlags);
  BOOL RemoveItem(UINT nPosition, UINT nFlags);
  void SetBoldItem(UINT nID) { m_nBoldItem = nID; }

  // 0 Win32s or Windows 3.x, 1 Windows 95 family, 2 NT 3.x, 3 NT 4 or later.
  static int GetOsClass();
  static BOOL IsWindows4();

protected:
  void DrawItemClassic(LPDRAWITEMSTRUCT lpDIS);
  void DrawItemFlat(LPDRAWITEMSTRUCT lpDIS);
  void DrawCheckClassic(HDC hDC, const RECT& rcCheck, BOOL bSelected, BOOL bDot);
  void DrawCheckFlat(HDC hDC, const RECT& rcCheck, BOOL bDot);
  static void DrawRadioDot(HDC hDC, int x, int y, COLORREF cr);
  static void DrawTick(HDC hDC, int x, int y, COLORREF cr);
  // Picture n of the record as a W x H bitmap over the menu colour; the caller deletes it.
  HBITMAP GetPictureBitmap(HDC hDC, const CBitmapMenuItem* pItem);
  // The picture's shape engraved: highlight 1 px right and down, then shadow in place.
  static void DrawDisabledPicture(HDC hDC, int x, int y, int cx, int cy, HBITMAP hBitmap,
                                  COLORREF crBack);
  void DrawItemText(HDC hDC, LPDRAWITEMSTRUCT lpDIS, const CBitmapMenuItem* pItem, int dx,
                    int dy, COLORREF crText);
  BOOL HasCheckBitmap(LPDRAWITEMSTRUCT lpDIS) const;

  CBitmapMenuItem* MakeRecord(UINT& nFlags, UINT_PTR nID, LPCWSTR lpszText, int nPictureSource);
  void DropRecord(CBitmapMenuItem* pItem);
  BOOL CopyPictureFromList(CImageList* pSource, int nPicture, CBitmapMenuItem* pItem);
  BOOL AddToolbarPictures(CImageList* pList, int nPictureSource);
  int FindToolbarImage(int nToolbar, UINT nID) const;
  void AlignAccelerators();
  // The menus of the tree (this one first) and positions where the command stands.
  void FindCommand(UINT nID, std::vector<std::pair<CBitmapMenu*, int>>& places);
  CBitmapMenu* PopupObject(HMENU hMenu) const;
  CBitmapMenuItem* RecordAt(int nPos) const;

  CPtrArray m_items;          // CBitmapMenuItem*, in menu order
  CPtrArray m_popups;         // HMENU of the popups made for this menu
  int m_cxPicture, m_cyPicture;
  COLORREF m_crOwnMask;
  BOOL m_bUseOwnMask;
  BOOL m_bEmbossBySection;
  CImageList* m_pCheckImages;
  BOOL m_bCheckImagesNotOwned;
  int m_nCheckedPicture, m_nUncheckedPicture;
  BOOL m_bPicturesAreIcons;
  UINT m_nBoldItem;
  COLORREF m_crGreyText;
};
