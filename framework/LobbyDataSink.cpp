// Deciphering and dispatching the lobby's blocks by their WM_COPYDATA type.
#include "framework/LobbyDataSink.h"
#include "net/DailyLog.h"

// Filters a block by type and size, deciphers it and passes the result to one hook. The hook runs
// synchronously, before the buffer is freed, and record types reach theirs only when the reader
// accepts the length.
BOOL CLobbyDataSink::DispatchLobbyData(DWORD dwType, const void* pData, DWORD cbData,
                                       const BYTE* pKey) {
  switch (dwType) {
    case LOBBY_DATA_SNAPSHOT:
    case LOBBY_DATA_LOOKON:
    case LOBBY_DATA_USER_LEFT:
    case LOBBY_DATA_USER_DETAILS:
    case LOBBY_DATA_GAME:
      break;
    default:
      return FALSE;
  }
  // The length becomes an int below. This limit is the largest multiple of 16 an int holds, so
  // rounding up to whole cipher blocks cannot overflow.
  if (cbData > 0x7FFFFFF0u) {
    LogPrintf("lobby block of type %lu dropped: %lu bytes", (unsigned long)dwType,
              (unsigned long)cbData);
    return FALSE;
  }
  int nLength = 0;
  BYTE* pBuffer = DecipherLobbyData(pKey, (const BYTE*)pData, (int)cbData, &nLength);
  if (pBuffer == nullptr) return FALSE;
  BOOL bHandled = TRUE;
  SeatRecord record;
  LobbyUserLeftBlock left;
  switch (dwType) {
    case LOBBY_DATA_SNAPSHOT:
      OnLobbySnapshot(pBuffer, nLength);
      break;
    case LOBBY_DATA_LOOKON:
      bHandled = ReadLobbySeatRecord(pBuffer, nLength, &record);
      if (bHandled) OnLookerOnArrived(record);
      break;
    case LOBBY_DATA_USER_LEFT:
      bHandled = ReadLobbyUserLeft(pBuffer, nLength, &left);
      if (bHandled) OnLobbyUserLeft(left);
      break;
    case LOBBY_DATA_USER_DETAILS:
      bHandled = ReadLobbySeatRecord(pBuffer, nLength, &record);
      if (bHandled) OnLobbyUserDetails(record);
      break;
    // Only LOBBY_DATA_GAME gets here, since the first switch has returned for unlisted types.
    default:
      OnLobbyData(pBuffer, nLength);
      break;
  }
  delete[] pBuffer;
  return bHandled;
}
