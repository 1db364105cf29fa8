// CGameFrameWnd's messages from outside: the lobby's WM_COPYDATA blocks with their follow-up
// actions, and the server's messages relayed by the comm thread (the hold on them is in
// GameFrameWndHold.cpp).
#include "framework/GameFrameWnd.h"

#include "framework/GameApp.h"
#include "framework/GameChatView.h"
#include "framework/GameConnection.h"
#include "framework/GameFrameWndCore.h"
#include "framework/GameNotifyHandler.h"
#include "framework/GameNotifyPlayerPane.h"
#include "framework/GameTableView.h"
#include "net/DailyLog.h"

BOOL CGameFrameWnd::OnCopyData(CWnd* pWnd, COPYDATASTRUCT* pCopyDataStruct) {
  CGameApp* pApp = GetGameApp();
  if (pApp != NULL && pCopyDataStruct != NULL)
    DispatchLobbyData((DWORD)pCopyDataStruct->dwData, pCopyDataStruct->lpData,
                      pCopyDataStruct->cbData, pApp->GetLobbyKey());
  return CFrameWnd::OnCopyData(pWnd, pCopyDataStruct);
}

void CGameFrameWnd::OnLobbySnapshot(const BYTE* pData, int nLength) {
  CGameApp* pApp = GetGameApp();
  if (pApp != NULL && pApp->ApplyLobbySnapshot(pData, nLength))
    PostMessage(WM_SEAT_CONFIRMED, 0, 0);
}

void CGameFrameWnd::OnLookerOnArrived(const SeatRecord& record) {
  CGameApp* pApp = GetGameApp();
  if (pApp == NULL) return;
  if (!pApp->AddLookerOn(record)) {
    LogPrintf("lobby: no free looker-on slot for user %d", (int)record.nUserId);
    return;
  }
  // The panes get the stored record, which lives as long as the slot.
  SeatRecord* pStored = NULL;
  for (int i = 0; i < LOOKON_COUNT && pStored == NULL; ++i) {
    SeatRecord* p = pApp->GetLookOn(i);
    if (p != NULL && p->nUserId == record.nUserId) pStored = p;
  }
  if (pStored == NULL) return;
  PlayerPaneLookerOnArrived(this, pStored);
  CGameChatView* pChat = GetChatView();
  if (pChat != NULL) pChat->OnLookerOnArrived(pStored);
}

void CGameFrameWnd::OnLobbyUserLeft(const LobbyUserLeftBlock& block) {
  CGameApp* pApp = GetGameApp();
  if (pApp == NULL || !m_bAutoClose) return;
  if (!IsUserLeftForOwnTable(block, pApp->GetTableNo(), pApp->GetLobbyWnd())) return;
  if (!pApp->IsLookOn()) {
    CGameConnection* pConnection = pApp->GetConnection();
    if (pConnection != NULL) pConnection->LeaveSeat(block.nUserId, block.nChair);
  }
  CGameTableView* pTable = GetTableView();
  if (pTable != NULL) pTable->ResetTable();
  OnUserLeft(block);
}

void CGameFrameWnd::OnLobbyUserDetails(const SeatRecord& record) {
  // wParam: a copy of the checked SeatRecord of the player asked for, which the game's frame
  // may change; valid during the call only.
  SeatRecord copy = record;
  SendMessage(WM_LOBBY_GAMEDATA, (WPARAM)&copy, 0);
}

LRESULT CGameFrameWnd::OnSocketMessage(WPARAM wParam, LPARAM lParam) {
  ReceiveInfo* pInfo = (ReceiveInfo*)wParam;
  MessageRecord* pRecord = (MessageRecord*)lParam;
  // Behind a hold, and behind the messages still waiting from one, a message waits its turn.
  if (m_bHolding || !m_listHeld.IsEmpty())
    KeepHeld(pInfo, pRecord);
  else
    HandleSocketMessage(pInfo, pRecord);
  return 0;
}

void CGameFrameWnd::HandleSocketMessage(ReceiveInfo* pInfo, MessageRecord* pRecord) {
  CGameApp* pApp = GetGameApp();
  CGameConnection* pConnection = pApp != NULL ? pApp->GetConnection() : NULL;
  if (pInfo != NULL && pRecord != NULL && pConnection != NULL) {
    switch (ClassifySocketMessage(pInfo->dwConnectionId, (DWORD)pConnection->GetConnectionId(),
                                  pRecord->head[1])) {
      case FRAME_SOCKET_LOST:
        OnConnectionLost();
        break;
      case FRAME_SOCKET_NOTIFY: {
        CGameNotifyHandler* pHandler = pApp->GetNotifyHandler();
        int nLength = pRecord->payload != NULL && pRecord->length > 0 ? pRecord->length : 0;
        if (pHandler != NULL) pHandler->Dispatch(pRecord->head[1], pRecord->payload, nLength);
        break;
      }
      case FRAME_SOCKET_DROP:
        break;
    }
  }
  ReleaseSocketMessage(pInfo, pRecord);
}
