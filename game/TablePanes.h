// ITablePanes: what the table view hands to the game around it: the score board with its
// captured-points picture, the chat pane's notice line, the round result board, and the game
// state's information panel and auto-play watchdog. The main frame implements it and
// registers it; without one, the table view skips those calls (and no point card flies, since
// no pane takes it).
#pragma once

#include "compat/Win32Compat.h"
#include "net/SeatRecords.h"
#include "rules/GameRecords.h"

// The nine numbers the result board shows beside the record: last trick points and multiple,
// the defenders' points, the next banker, the next banker's level and the four score changes.
struct TableResultSummary {
  int nLastTrickPoints;
  int nLastTrickMultiple;
  int nDefenderPoints;
  int nNextBanker;
  int nNextBankerLevel;
  int anScoreChange[4];
};

class CDC;

class ITablePanes {
 public:
  virtual ~ITablePanes() {}
  // ---- score board ----
  virtual void AddRoundScores(const GameResultRecord& result) = 0;
  virtual void AddScorePlayer(SeatRecord* pSeat) = 0;
  virtual void RemoveScorePlayer(SeatRecord* pSeat) = 0;
  virtual void ResetScoreBoard() = 0;
  // ---- its captured-points picture ----
  virtual void ClearPointCards() = 0;
  virtual int FindPointCard(int nCard) = 0;
  virtual int TakeFreePointSlot(POINT* pPoint, int nCard) = 0;
  virtual void AddPointCard(int nCard) = 0;
  // ---- chat pane: a line whose links work ----
  virtual void AppendChatNotice(LPCSTR pszMarkup) = 0;
  // ---- the round result board (created on the first result and kept) ----
  virtual void ShowResult(const GameResultRecord& result, const TableResultSummary& summary) = 0;
  // ---- the game state on the table: its panel and its watchdog ----
  virtual void DrawInfoPanel(CDC* pDC) = 0;   // the panel in the table's top-left corner
  virtual void CountAutoPlay() = 0;           // after each automatic play for this client
};

void SetTablePanes(ITablePanes* pPanes);
ITablePanes* GetTablePanes();  // null until the frame registers one
