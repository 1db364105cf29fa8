// IFrameworkRequestApp: what the framework's requests read of the application and call on it
// beyond the command line's player, room, table and chair: the other command-line fields, the
// room block, the seat records, the game's state buffer and the panes the replies reach.
#pragma once

#include "framework/GameConnection.h"
#include "net/SeatRecords.h"

class IFrameworkRequestApp : public IGameConnectionApp {
public:
  virtual int GetGameId() = 0;
  virtual BOOL IsLookOn() = 0;
  virtual CString GetRoomName() = 0;
  virtual int GetVersionMajor() = 0;
  virtual int GetVersionMinor() = 0;
  // Application virtual copied into the enter request; 0 in this system.
  virtual int GetEnterValue() = 0;
  // The room block's value for the enter request.
  virtual int GetRoomEnterValue() = 0;
  virtual void SetOptionWord1(DWORD dwWord) = 0;
  virtual BOOL IsRandomSeatRoom() = 0;
  virtual BOOL IsAutoMatchRoom() = 0;
  virtual BOOL IsTableChangeRoom() = 0;
  virtual BOOL CanUseSafeBox() = 0;
  // Seat and looker-on lookups; null / -1 when the user has no record.
  virtual SeatRecord* FindPlayerRecord(int nUserId) = 0;
  virtual int GetPlayerChair(int nUserId) = 0;
  // The game's state buffer and its size in bytes (null / 0 when the game keeps none).
  virtual void* GetGameData() = 0;
  virtual int GetGameDataSize() = 0;
  virtual void SetRejoining(BOOL bRejoining) = 0;
  virtual void OnEnterSeatList(const BYTE* pData, int nLength) = 0;
  virtual void OnSilverTooLittle(const BYTE* pData, int nLength) = 0;
  virtual void OnSilverTooMuch(const BYTE* pData, int nLength) = 0;
  virtual void AppendChatLine(LPCSTR pszMarkup) = 0;
  // The idle timer of the main frame's table pane; nothing when there is no table pane.
  virtual void InitIdleTimeout() = 0;
  virtual void StopIdleTimer() = 0;

protected:
  ~IFrameworkRequestApp() {}
};
