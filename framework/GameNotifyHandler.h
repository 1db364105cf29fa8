// CGameNotifyHandler: turns the framework's server notifications into updates of the
// application's seat records and calls on the panes. The game's handler looks at its own ids
// first and passes every other id here. The payload belongs to the frame and is freed when
// Dispatch returns: handlers copy what they keep, and read only within nLength bytes.
#pragma once

#include "compat/Win32Compat.h"

// The framework's notification ids.
enum : UINT {
  NOTIFY_CALL_PLAYER = 201200,
  NOTIFY_CHAT = 201210,
  NOTIFY_PLAYER_QUIT = 211000,
  NOTIFY_PLAYER_LEFT = 211010,
  NOTIFY_PLAYER_SEATED = 211011,
  NOTIFY_LOOKON_LEFT = 211020,
  NOTIFY_LOBBY_FORWARD = 211025,
  NOTIFY_RANDOM_SEATED = 211028,
  NOTIFY_SCORES_CHANGED = 211030,
  NOTIFY_SILVER_EXHAUSTED = 211110,
  NOTIFY_SCORE_EXHAUSTED = 211130,
  NOTIFY_SCORE_TOO_HIGH = 211132,
  NOTIFY_PLAYER_ROUND_LIMIT = 211134,
  NOTIFY_TABLE_ROUND_LIMIT = 211136,
  NOTIFY_OUTSIDE_OPEN_HOURS = 211137,
  NOTIFY_SERVER_MESSAGE = 211138,
  NOTIFY_CHAT_LINE = 211200,
  NOTIFY_RESULT_LINK = 211410,
  NOTIFY_SAFEBOX_TRANSFER = 211420,
  NOTIFY_MOVED_TABLE = 211700,
  NOTIFY_AMULET_USED = 211900,
  NOTIFY_SEAT_NAMES = 211910,
};

class CGameNotifyHandler {
public:
  virtual ~CGameNotifyHandler() {}

  // Routes the ids above; other ids do nothing.
  virtual void Dispatch(UINT nId, const BYTE* pData, int nLength);

  virtual void OnScoresChanged(const BYTE* pData, int nLength);
  virtual void OnPlayerQuit(const BYTE* pData, int nLength);
  virtual void OnChat(const BYTE* pData, int nLength);
  virtual void OnChatLine(const BYTE* pData, int nLength);
  virtual void OnCallPlayer(const BYTE* pData, int nLength);
  virtual void OnLobbyForward(const BYTE* pData, int nLength);
  virtual void OnLookerOnLeft(const BYTE* pData, int nLength);
  virtual void OnSilverExhausted(const BYTE* pData, int nLength);
  virtual void OnScoreExhausted(const BYTE* pData, int nLength);
  virtual void OnScoreTooHigh(const BYTE* pData, int nLength);
  virtual void OnPlayerRoundLimit(const BYTE* pData, int nLength);
  virtual void OnTableRoundLimit(const BYTE* pData, int nLength);
  virtual void OnOutsideOpenHours(const BYTE* pData, int nLength);
  virtual void OnServerMessage(const BYTE* pData, int nLength);
  virtual void OnGameResultLink(const BYTE* pData, int nLength);
  virtual void OnSafeBoxTransfer(const BYTE* pData, int nLength);
  virtual void OnMovedTable(const BYTE* pData, int nLength);
  virtual void OnAmuletUsed(const BYTE* pData, int nLength);
  virtual void OnSeatNames(const BYTE* pData, int nLength);
  virtual void OnPlayerSeated(const BYTE* pData, int nLength);
  virtual void OnPlayerLeft(const BYTE* pData, int nLength);
  virtual void OnRandomSeated(const BYTE* pData, int nLength);
  // The game's data after the records of a random seating: the start of a round. Empty here.
  virtual void OnGameStart(const BYTE* pData, int nLength) {}

protected:
  // A notice whose end closes the main window ("确定", "取消", style 65); only while the main
  // window exists.
  void ShowTableEndNotice(LPCSTR pszText, int nSeconds, int nExtraHeight = 0);
};
