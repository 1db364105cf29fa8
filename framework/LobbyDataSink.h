// The receiver of the lobby's enciphered WM_COPYDATA blocks at the main frame: deciphers each
// block, checks its size and hands it to the hook of its type.
#pragma once

#include "framework/LobbyBlocks.h"

class CLobbyDataSink {
public:
  virtual ~CLobbyDataSink() {}

  // Deciphers and dispatches a block of type 1, 4, 6, 7 or 13; the deciphered buffer is freed
  // when the hook returns (hooks copy what they keep). FALSE for any other type (left to the
  // default handling) and for a block that is dropped, with a log line.
  BOOL DispatchLobbyData(DWORD dwType, const void* pData, DWORD cbData, const BYTE* pKey);

protected:
  virtual void OnLobbySnapshot(const BYTE* pData, int nLength) = 0;   // type 1
  virtual void OnLookerOnArrived(const SeatRecord& record) = 0;       // type 4
  virtual void OnLobbyUserLeft(const LobbyUserLeftBlock& block) = 0;  // type 6
  virtual void OnLobbyUserDetails(const SeatRecord& record) = 0;      // type 7
  virtual void OnLobbyData(const BYTE* pData, int nLength) {}         // type 13
};
