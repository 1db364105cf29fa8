// The player list's rows: who is listed and where, cells, round results, score lists,
// safe-box payloads, menu texts and the call record.
#include "framework/GamePlayerViewRows.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>
#ifndef _WIN32
#include <unistd.h>
#endif

namespace {

SeatRecord Record(int nUserId, int nChair, const char* pszName) {
  SeatRecord r;
  memset(&r, 0, sizeof(r));
  r.nUserId = nUserId;
  r.nChair = nChair;
  strcpy(r.szName, pszName);
  return r;
}

TEST(PlayerRows, ColumnSpecsPutSilverFirstInSilverRooms) {
  EXPECT_STREQ("用户名|140|0|级别|60|0|积分|80|0|银子|60|0|旁观对象|100|0|", PlayerColumnSpec(FALSE));
  EXPECT_STREQ("用户名|140|0|银子|80|0|级别|60|0|积分|60|0|旁观对象|100|0|", PlayerColumnSpec(TRUE));
}

TEST(PlayerRows, WhoIsListed) {
  SeatRecord own = Record(7, 0, "me"), other = Record(8, 1, "you");
  SeatRecord empty = Record(0, 2, "x"), noName = Record(9, 3, "");
  EXPECT_FALSE(PlayerRowShown(NULL, FALSE, FALSE, 7));
  EXPECT_TRUE(PlayerRowShown(&other, FALSE, FALSE, 7));
  EXPECT_FALSE(PlayerRowShown(&empty, FALSE, FALSE, 7));
  EXPECT_FALSE(PlayerRowShown(&noName, FALSE, FALSE, 7));
  // Anonymous room: a player sees only the own row, a looker-on everybody.
  EXPECT_TRUE(PlayerRowShown(&own, TRUE, FALSE, 7));
  EXPECT_FALSE(PlayerRowShown(&other, TRUE, FALSE, 7));
  EXPECT_TRUE(PlayerRowShown(&other, TRUE, TRUE, 7));
}

// Rows as the list would hold them after inserting arrivals one by one.
std::vector<PlayerRowKey> Arrive(const std::vector<PlayerRowKey>& arrivals) {
  std::vector<PlayerRowKey> rows;
  for (const PlayerRowKey& k : arrivals)
    rows.insert(rows.begin() + PlayerInsertIndex(rows, k.bLookerOn, k.nChair), k);
  return rows;
}

TEST(PlayerRows, PlayersInChairOrderAboveLookersOn) {
  // A looker-on first, then players on chairs 2, 0 and 1.
  std::vector<PlayerRowKey> rows = Arrive({{TRUE, 1}, {FALSE, 2}, {FALSE, 0}, {FALSE, 1}});
  ASSERT_EQ(4u, rows.size());
  EXPECT_FALSE(rows[0].bLookerOn); EXPECT_EQ(0, rows[0].nChair);
  EXPECT_FALSE(rows[1].bLookerOn); EXPECT_EQ(1, rows[1].nChair);
  EXPECT_FALSE(rows[2].bLookerOn); EXPECT_EQ(2, rows[2].nChair);
  EXPECT_TRUE(rows[3].bLookerOn);
  // A row whose user has no record any more is passed over.
  std::vector<PlayerRowKey> stale = {{FALSE, -1}, {FALSE, 3}};
  EXPECT_EQ(1, PlayerInsertIndex(stale, FALSE, 2));
  EXPECT_EQ(2, PlayerInsertIndex(stale, FALSE, 3));  // an equal chair is passed
  EXPECT_EQ(2, PlayerInsertIndex(stale, TRUE, 0));
}

TEST(PlayerRows, CellsOfPlayersAndLookersOn) {
  CSeatTable seats;
  LobbyPlayerRecord p;
  memset(&p, 0, sizeof(p));
  p.nUserId = 5;
  p.nChair = 2;
  strcpy(p.szName, "坐着");
  ASSERT_TRUE(seats.PlaceSeatedPlayer(p));
  SeatRecord player = *seats.GetSeat(2);
  player.nScore = -15;
  player.nSilver = 3000;
  strcpy(player.szLevelTitle, "将军");
  PlayerRowCells cells = MakePlayerRowCells(seats, player, FALSE);
  EXPECT_STREQ("坐着", (LPCSTR)cells.strName);
  EXPECT_STREQ("将军", (LPCSTR)cells.strLevel);
  EXPECT_STREQ("-15", (LPCSTR)cells.strScore);
  EXPECT_STREQ("3000", (LPCSTR)cells.strSilver);
  EXPECT_STREQ("", (LPCSTR)cells.strWatching);
  SeatRecord watcher = Record(6, 2, "看客");
  EXPECT_STREQ("坐着", (LPCSTR)MakePlayerRowCells(seats, watcher, TRUE).strWatching);
}

// A result that carries no level title (the server attached none) must not empty the level
// column: the room's title of the new level takes its place.
TEST(PlayerRows, AResultWithoutATitleKeepsTheRoomsTitleOfTheNewLevel) {
  struct { const char* pszSent; const char* pszListed; const char* pszShown; } aCases[] = {
      {"校尉", "士兵", "校尉"},  // the result's own title holds
      {"", "士兵", "士兵"},
      {"", "", ""},              // the room has none either
      {"", nullptr, ""},
  };
  for (auto& c : aCases) {
    SCOPED_TRACE(std::string(c.pszSent) + "/" + (c.pszListed ? c.pszListed : "null"));
    GameResultRecord result;
    memset(&result, 0, sizeof(result));
    result.nChairs = 4;
    result.anNewPlayerLevel[2] = 4;
    strcpy(result.aszTitle[2], c.pszSent);
    SeatRecord seat = Record(3, 2, "x");
    strcpy(seat.szLevelTitle, "旧称号");
    ApplyResultToSeat(seat, result, 2, c.pszListed);
    EXPECT_EQ(4, seat.nLevel);
    EXPECT_STREQ(c.pszShown, seat.szLevelTitle);
  }
}

// Score and silver after a round are the sums before and change, kept within the int range
// whatever the server sends.
TEST(PlayerRows, RoundResultSumsStayWithinTheIntRange) {
  struct {
    int nBefore, nChange, nAfter;
  } cases[] = {
      {100, -20, 80},
      {INT_MAX, 1, INT_MAX},
      {INT_MAX, INT_MAX, INT_MAX},
      {INT_MIN, -1, INT_MIN},
      {INT_MIN, INT_MAX, -1},
  };
  for (const auto& c : cases) {
    GameResultRecord result;
    memset(&result, 0, sizeof(result));
    result.anScoreBefore[1] = c.nBefore;
    result.anScoreChange[1] = c.nChange;
    result.anSilverBefore[1] = c.nChange;
    result.anSilverChange[1] = c.nBefore;
    SeatRecord seat = Record(3, 1, "x");
    ApplyResultToSeat(seat, result, 1, "");
    EXPECT_EQ(c.nAfter, seat.nScore) << c.nBefore << " " << c.nChange;
    EXPECT_EQ(c.nAfter, seat.nSilver) << c.nBefore << " " << c.nChange;
  }
}

TEST(PlayerRows, RoundResultUpdatesLevelTitleScoreAndSilver) {
  GameResultRecord result;
  memset(&result, 0, sizeof(result));
  result.nChairs = 4;
  result.anNewPlayerLevel[1] = 6;
  strcpy(result.aszTitle[1], "校尉");
  result.anScoreBefore[1] = 100;
  result.anScoreChange[1] = -20;
  result.anSilverBefore[1] = 500;
  result.anSilverChange[1] = 40;
  SeatRecord seat = Record(3, 1, "x");
  strcpy(seat.szLevelTitle, "very long title");
  ApplyResultToSeat(seat, result, 1, "士兵");
  EXPECT_EQ(6, seat.nLevel);
  EXPECT_STREQ("校尉", seat.szLevelTitle);
  EXPECT_EQ(80, seat.nScore);
  EXPECT_EQ(540, seat.nSilver);
  // A title that fills its field keeps its terminator in the record.
  memset(result.aszTitle[1], 'T', sizeof(result.aszTitle[1]));
  ApplyResultToSeat(seat, result, 1, "士兵");
  EXPECT_EQ(15u, strlen(seat.szLevelTitle));

  struct { int nChairs, nCount; } counts[] = {{4, 4}, {0, 0}, {-3, 0}, {12, 8}};
  for (auto c : counts) {
    result.nChairs = c.nChairs;
    EXPECT_EQ(c.nCount, ResultChairCount(result)) << c.nChairs;
  }
}

TEST(PlayerRows, ScoreListAndSafeBoxPayloadsStayInsideThePayload) {
  std::vector<BYTE> list(20 + 52 * 3, 0);
  int nCount = 3, anIds[3] = {11, 12, 13};
  memcpy(&list[0], &nCount, 4);
  for (int i = 0; i < 3; ++i) memcpy(&list[20 + 52 * i], &anIds[i], 4);
  int anRead[SEAT_COUNT] = {};
  ASSERT_EQ(3, ReadScoreListUserIds(list.data(), (int)list.size(), anRead));
  EXPECT_EQ(13, anRead[2]);
  EXPECT_EQ(2, ReadScoreListUserIds(list.data(), (int)list.size() - 1, anRead));  // last entry cut
  nCount = 1000;
  memcpy(&list[0], &nCount, 4);
  EXPECT_EQ(3, ReadScoreListUserIds(list.data(), (int)list.size(), anRead));
  EXPECT_EQ(0, ReadScoreListUserIds(list.data(), 3, anRead));

  std::vector<BYTE> box(24, 0);
  int anBox[5] = {21, 3, 1, 50, 750};
  memcpy(box.data(), anBox, sizeof(anBox));
  int nUserId = 0, nChair = 0, nSilver = 0;
  ASSERT_TRUE(ReadSafeBoxSeat(box.data(), 24, &nUserId, &nChair, &nSilver));
  EXPECT_EQ(21, nUserId);
  EXPECT_EQ(3, nChair);
  EXPECT_EQ(750, nSilver);
  int nChair8 = 8;
  memcpy(&box[4], &nChair8, 4);
  EXPECT_FALSE(ReadSafeBoxSeat(box.data(), 24, &nUserId, &nChair, &nSilver));  // chair 8
  EXPECT_FALSE(ReadSafeBoxSeat(box.data(), 19, &nUserId, &nChair, &nSilver));
}

TEST(PlayerRows, MenuTextsCallRuleAndCallRecord) {
  EXPECT_STREQ("级别：将军", (LPCSTR)PlayerMenuCaption(PLAYER_MENU_LEVEL, "将军"));
  EXPECT_STREQ("积分：120分", (LPCSTR)PlayerMenuCaption(PLAYER_MENU_SCORE, "120"));
  EXPECT_STREQ("银子：9两", (LPCSTR)PlayerMenuCaption(PLAYER_MENU_SILVER, "9"));

  EXPECT_TRUE(CallItemEnabled(8, 7, FALSE, FALSE));
  EXPECT_FALSE(CallItemEnabled(7, 7, FALSE, FALSE));  // the own row
  EXPECT_FALSE(CallItemEnabled(8, 7, TRUE, FALSE));   // this client looks on
  EXPECT_FALSE(CallItemEnabled(8, 7, FALSE, TRUE));   // a looker-on's row

  BYTE abRecord[PLAYER_CALL_RECORD_BYTES];
  memset(abRecord, 0xAA, sizeof(abRecord));
  BuildCallRecord(abRecord, 7, 300, 4, 1, 8, 3);
  int anExpected[10] = {7, 300, 4, 1, 8, 3, 0, 0, 0, 0};
  EXPECT_EQ(0, memcmp(anExpected, abRecord, sizeof(abRecord)));
}

TEST(PlayerRows, RowColoursAndTheirSettings) {
  PlayerColours colours;
  COLORREF cr = 0;
  EXPECT_FALSE(PickRowColour(colours, FALSE, FALSE, FALSE, &cr));
  ASSERT_TRUE(PickRowColour(colours, TRUE, TRUE, TRUE, &cr));
  EXPECT_EQ(0x808040u, cr);
  ASSERT_TRUE(PickRowColour(colours, FALSE, TRUE, TRUE, &cr));
  EXPECT_EQ(0xA3835Cu, cr);
  ASSERT_TRUE(PickRowColour(colours, FALSE, FALSE, TRUE, &cr));
  EXPECT_EQ(0x303030u, cr);

  // A full path: the profile calls of Windows look for a bare name in the Windows folder.
  char szDir[512] = {};
#ifdef _WIN32
  ::GetCurrentDirectoryA(sizeof(szDir), szDir);
  std::string strPath = std::string(szDir) + "\\pane_user_colours.dat";
#else
  std::string strPath = std::string(getcwd(szDir, sizeof(szDir))) + "/pane_user_colours.dat";
#endif
  const char* pszPath = strPath.c_str();
  FILE* pFile = fopen(pszPath, "w");
  ASSERT_NE(nullptr, pFile);
  fputs("[PLAYER]\nKnowColor=255\n", pFile);
  fclose(pFile);
  PlayerColours read = ReadPlayerColours(pszPath);
  remove(pszPath);
  EXPECT_EQ(8421440u, read.crFriend);
  EXPECT_EQ(255u, read.crKnown);
  EXPECT_EQ(3158064u, read.crUnwelcome);
}

}  // namespace
