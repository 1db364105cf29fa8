// The player list pane's context menu: where it opens, what its items say, and its commands.
#include "framework/GamePlayerView.h"

#include "framework/FrameworkDrawing.h"
#include "framework/GameApp.h"
#include "framework/GameChatView.h"
#include "framework/GameConnection.h"
#include "framework/GameFrameWnd.h"
#include "net/DailyLog.h"

// Opens the context menu for a row of the player list and carries out its commands. The handler
// first settles on one row, from the keyboard selection or the mouse position, and stores it with
// its user id; the menu is then built from a resource, adjusted to that user and tracked. The
// commands work from the stored user id and not from the row, as rows may have moved by the time
// they run.
void CGamePlayerView::OnContextMenu(CWnd* pWnd, CPoint point)
{
  if (m_wndList.GetSafeHwnd() == NULL) return;
  int nRow = -1;
  // Windows sends -1, -1 when the menu was asked for by key, so there is no mouse position to use.
  if (point.x == -1 && point.y == -1) {
    // From the keyboard: the selected row's icon centre.
    nRow = m_wndList.GetNextItem(-1, LVNI_SELECTED);
    if (nRow < 0) return;
    CRect rcIcon;
    m_wndList.GetItemRect(nRow, &rcIcon, LVIR_ICON);
    point = rcIcon.CenterPoint();
    m_wndList.ClientToScreen(&point);
  } else {
    CRect rcList;
    m_wndList.GetWindowRect(&rcList);
    if (!rcList.PtInRect(point)) {
      m_wndList.ClearSelection();
      return;
    }
    CHeaderCtrl* pHeader = m_wndList.GetHeaderCtrl();
    if (pHeader != NULL && pHeader->GetSafeHwnd() != NULL) {
      CRect rcHeader;
      pHeader->GetWindowRect(&rcHeader);
      // The column header lies inside the list's rectangle, so it is excluded separately.
      if (rcHeader.PtInRect(point)) return;
    }
    // The hit test wants client coordinates, while the menu is later placed with the untouched
    // screen point.
    CPoint ptClient = point;
    m_wndList.ScreenToClient(&ptClient);
    nRow = m_wndList.HitTest(ptClient);
    if (nRow < 0) return;
  }
  // Must be set before ShowContextMenu: PrepareContextMenu takes the user from these members and
  // uses nRow only for the cell texts.
  m_nSelectedRow = nRow;
  m_nSelectedUserId = (int)(LONG_PTR)m_wndList.GetItemData(nRow);
  ShowContextMenu(nRow, point);
}

// The returned popup belongs to the menu passed in, so the caller keeps that menu alive while the
// popup is in use and destroys it afterwards.
CBitmapMenu* CGamePlayerView::PrepareContextMenu(int nRow, CBitmapMenu& menu)
{
  CGameApp* pApp = GetApp();
  if (pApp == NULL) return NULL;
  if (!menu.LoadFromResource(PLAYER_MENU)) {
    LogPrintf("player list: menu %d is missing", PLAYER_MENU);
    return NULL;
  }
  CBitmapMenu* pPopup = dynamic_cast<CBitmapMenu*>(menu.GetSubMenu(0));
  if (pPopup == NULL) {
    menu.DestroyAll();
    return NULL;
  }
  // The name item with the user's small portrait.
  SeatRecord* pRecord = pApp->FindPlayerRecord(m_nSelectedUserId);
  int nImage = pRecord != NULL ? pApp->GetPortraitImage(pRecord->nPortrait) : -1;
  pPopup->SetItemImage((LPCSTR)pApp->GetPlayerDisplayName(m_nSelectedUserId), PLAYER_MENU_NAME,
                       nImage >= 0 ? &pApp->GetSmallPortraits() : NULL, nImage);
  // Silver first in a silver room, as the columns have it.
  if (pApp->IsSilverRoom()) {
    pPopup->RemoveItem(PLAYER_MENU_SILVER, MF_BYCOMMAND);
    // Inserted in front of the level item with an empty caption; the real text follows below,
    // where all three captions are set by command id and so do not depend on the order.
    pPopup->InsertImageItem(PLAYER_MENU_LEVEL, MF_BYCOMMAND | MF_STRING, PLAYER_MENU_SILVER, "");
  }
  pPopup->SetItemCaption(PLAYER_MENU_LEVEL,
                         PlayerMenuCaption(PLAYER_MENU_LEVEL, GetCell(nRow, PLAYER_COL_LEVEL)), MF_BYCOMMAND);
  pPopup->SetItemCaption(PLAYER_MENU_SCORE,
                         PlayerMenuCaption(PLAYER_MENU_SCORE, GetCell(nRow, PLAYER_COL_SCORE)), MF_BYCOMMAND);
  pPopup->SetItemCaption(PLAYER_MENU_SILVER,
                         PlayerMenuCaption(PLAYER_MENU_SILVER, GetCell(nRow, PLAYER_COL_SILVER)), MF_BYCOMMAND);
  if (!CallItemEnabled(m_nSelectedUserId, pApp->GetUserId(), pApp->IsLookOn(),
                       pApp->IsLookerOnPlayer(m_nSelectedUserId)))
    pPopup->EnableMenuItem(PLAYER_MENU_CALL, MF_BYCOMMAND | MF_GRAYED | MF_DISABLED);
  pPopup->SetBoldItem(PLAYER_MENU_DETAILS);
  // Runs after the standard items are complete, so a derived pane sees the final menu and can
  // still change it.
  OnPrepareContextMenu(nRow, pPopup);
  return pPopup;
}

void CGamePlayerView::ShowContextMenu(int nRow, CPoint point)
{
  CBitmapMenu menu;
  CBitmapMenu* pPopup = PrepareContextMenu(nRow, menu);
  if (pPopup == NULL) return;
  pPopup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, point.x, point.y, this);
  // Safe to destroy at this point, because the chosen command reaches the pane as a posted message
  // and does not need the menu.
  menu.DestroyAll();
}

void CGamePlayerView::OnMenuName()
{
  CGameApp* pApp = GetApp();
  // The user may have left the list while the menu was open; then nothing is written into the
  // chat.
  if (pApp == NULL || FindRow(m_nSelectedUserId) < 0) return;
  SetChatInput(pApp->GetPlayerName(m_nSelectedUserId));
}

void CGamePlayerView::OnMenuDetails()
{
  if (FindRow(m_nSelectedUserId) < 0) return;
  ShowLobbyDetails(m_nSelectedUserId);
}

void CGamePlayerView::OnMenuCallPlayer()
{
  CGameApp* pApp = GetApp();
  if (pApp == NULL || pApp->IsAnonymousRoom()) return;
  SeatRecord* pCallee = pApp->FindPlayerRecord(m_nSelectedUserId);
  if (pCallee == NULL) return;
  CGameConnection* pConnection = pApp->GetConnection();
  if (pConnection != NULL) pConnection->CallPlayer(m_nSelectedUserId);
  PlayResourceSound(PLAYER_SOUND_CALL);
  // The chat pane receives the own call as a raw record, built on the stack and valid only during
  // the OnCallPlayer call below.
  BYTE abRecord[PLAYER_CALL_RECORD_BYTES];
  BuildCallRecord(abRecord, pApp->GetUserId(), pApp->GetRoomId(), pApp->GetTableNo(),
                  pApp->GetChair(), m_nSelectedUserId, pCallee->nChair);
  CGameFrameWnd* pFrame = pApp->GetGameFrame();
  CGameChatView* pChat = pFrame != NULL ? pFrame->GetChatView() : NULL;
  if (pChat != NULL) pChat->OnCallPlayer(abRecord, PLAYER_CALL_RECORD_BYTES);
}
