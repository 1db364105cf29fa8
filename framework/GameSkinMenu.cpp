// The skin manager's Windows part: the skin menu and a skin's icon.
#include "framework/GameSkin.h"

#include "afx/afxwin.h"
#include "controls/BitmapMenu.h"
#include "net/DailyLog.h"
#include "skin/SkinPathRules.h"

UINT CGameSkin::TrackSkinMenu(int x, int y, CWnd* pOwner) {
  CBitmapMenu menu;
  if (!menu.LoadFromResource(IDR_SKIN_MENU)) {
    LogPrintf("Skin: menu %d is missing", IDR_SKIN_MENU);
    return 0;
  }
  CBitmapMenu* pPopup = dynamic_cast<CBitmapMenu*>(menu.GetSubMenu(0));
  if (pPopup == NULL) {
    menu.DestroyAll();
    return 0;
  }
  // The listed skins in index order, the current one checked, a separator after them.
  int nListed = 0;
  for (int i = 0; i < m_mapSkins.GetCount(); ++i) {
    CString strPath;
    if (!m_mapSkins.Lookup(i, strPath)) continue;
    UINT nFlags = MF_STRING | (IsCurrentSkin(strPath) ? MF_CHECKED : MF_UNCHECKED);
    pPopup->AppendImageItem(nFlags, IDM_SKIN_FIRST + i, (LPCSTR)GetSkinName(strPath));
    ++nListed;
  }
  if (nListed > 0) pPopup->AppendImageItem(MF_SEPARATOR, 0, "");
  // The template's "more skins" item moves to the end with the command the frame handles.
  pPopup->RemoveItem(IDM_SKIN_MORE_TEMPLATE, MF_BYCOMMAND);
  pPopup->AppendImageItem(MF_STRING, IDM_SKIN_MORE, "更多皮肤...");
  UINT nCommand = (UINT)pPopup->TrackPopupMenu(TPM_RIGHTALIGN | TPM_RETURNCMD, x, y, pOwner);
  menu.DestroyAll();
  return nCommand;
}

HICON CGameSkin::LoadSkinIcon(LPCSTR pszSkinIni) {
  CString strIcon;
  strIcon.Format("%sskin.ico", CSkinPathRules::FolderOf(pszSkinIni).c_str());
  if (GetFileAttributesA(strIcon) == INVALID_FILE_ATTRIBUTES) return NULL;
  return (HICON)::LoadImageA(NULL, strIcon, IMAGE_ICON, 0, 0,
                             LR_LOADFROMFILE | LR_CREATEDIBSECTION);
}
