// Seat lookups, record conversions and the updates from the lobby's snapshot and the server.
#include "framework/SeatTable.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// Zeroes the record first, so every field not named here is 0 and the raw bytes are the same on
// each run. The names are copied without a length check and must fit their fields with the
// terminator.
SeatRecord MakeSeat(int nUserId, int nChair, const char* pszName, const char* pszNick = "",
                    int nStatus = 0, int nLookOn = 0) {
  SeatRecord r;
  memset(&r, 0, sizeof(r));
  r.nUserId = nUserId;
  r.nChair = nChair;
  r.nStatus = nStatus;
  r.nLookOn = nLookOn;
  strcpy(r.szName, pszName);
  strcpy(r.szNickName, pszNick);
  return r;
}

// The record as the server and the lobby send it. It is zeroed as a whole, which the byte
// comparison in the conversion test depends on.
LobbyPlayerRecord MakePlayer(int nUserId, int nChair, const char* pszName) {
  LobbyPlayerRecord r;
  memset(&r, 0, sizeof(r));
  r.nUserId = nUserId;
  r.nChair = nChair;
  strcpy(r.szName, pszName);
  return r;
}

// A lobby snapshot: room block, table block, seats, lookers-on and an optional title list.
struct Snapshot {
  // Room fields a test may set before Build. The title flag is not taken from here but from
  // bTitles.
  RoomInfoBlock room = {};
  std::vector<SeatRecord> seats, lookOns;
  std::string strTitles;
  bool bTitles = false;
  // Lays the parts out one after another without gaps, in the order the snapshot is read. The
  // counts come from the vectors, so a test that wants a false count has to patch the finished
  // bytes.
  std::vector<BYTE> Build() const {
    TableInfoBlock table = {};
    table.nTableNo = 5;
    table.nSeatCount = (int)seats.size();
    table.nLookOnCount = (int)lookOns.size();
    RoomInfoBlock r = room;
    r.bHasLevelTitles = bTitles ? 1 : 0;
    std::vector<BYTE> v((BYTE*)&r, (BYTE*)&r + sizeof(r));
    v.insert(v.end(), (BYTE*)&table, (BYTE*)&table + sizeof(table));
    for (const SeatRecord& s : seats) v.insert(v.end(), (const BYTE*)&s, (const BYTE*)&s + sizeof(s));
    for (const SeatRecord& s : lookOns) v.insert(v.end(), (const BYTE*)&s, (const BYTE*)&s + sizeof(s));
    if (bTitles) {
      // The title list takes its full fixed size, filled up with zero bytes; strTitles must not be
      // longer than that.
      std::vector<BYTE> list(LEVEL_TITLE_LIST_BYTES, 0);
      memcpy(list.data(), strTitles.data(), strTitles.size());
      v.insert(v.end(), list.begin(), list.end());
    }
    return v;
  }
};

TEST(SeatTable, SnapshotStoresNamedChairsOnlyAndConfirmsTheOwnSeat) {
  CSeatTable seats;
  seats.GetSeat(0)->nUserId = 77;  // a seat the snapshot does not name keeps its record
  Snapshot snap;
  // Chair 9 is outside the eight seats, so its record is skipped while the one for chair 2 is
  // stored.
  snap.seats = {MakeSeat(10, 2, "me"), MakeSeat(11, 9, "bad chair")};
  snap.lookOns = {MakeSeat(20, 2, "watcher", "", 0, 1)};
  std::vector<BYTE> data = snap.Build();
  // The own user is 10 at chair 2, as a player. The result says whether the snapshot holds exactly
  // that seat.
  EXPECT_TRUE(seats.ApplyLobbySnapshot(data.data(), (int)data.size(), 10, 2, FALSE));
  EXPECT_EQ(77, seats.GetSeatUserId(0));
  EXPECT_EQ(0, seats.GetSeatUserId(1));
  EXPECT_EQ(10, seats.GetSeatUserId(2));
  EXPECT_EQ(1, seats.GetTableBlock().nSeatCount);  // the bad chair is not counted
  EXPECT_EQ(5, seats.GetTableBlock().nTableNo);
  EXPECT_TRUE(seats.IsLookerOnPlayer(20));
  EXPECT_FALSE(seats.IsLookerOnPlayer(10));
  // A looker-on's chair is the one being watched, so user 20 is found at chair 2 although user 10
  // sits there.
  EXPECT_EQ(2, seats.GetPlayerChair(20));
  // The own record with the right chair but as a looker-on does not confirm a player.
  snap.seats = {MakeSeat(10, 2, "me", "", 0, 1)};
  data = snap.Build();
  EXPECT_FALSE(seats.ApplyLobbySnapshot(data.data(), (int)data.size(), 10, 2, FALSE));
  // The same snapshot with two other questions: chair 3 does not match the record, while chair 2
  // as a looker-on does.
  EXPECT_FALSE(seats.ApplyLobbySnapshot(data.data(), (int)data.size(), 10, 3, TRUE));
  EXPECT_TRUE(seats.ApplyLobbySnapshot(data.data(), (int)data.size(), 10, 2, TRUE));
}

TEST(SeatTable, RandomSeatRoomHidesOtherReservedSeats) {
  // A seat is hidden only if the room has random seating without auto match, its status is 12 and
  // it is not the own chair. Each row after the first changes one of these conditions.
  struct { int nWord2; int nStatus; int nChair; bool bStored; } cases[] = {
      {ROOM2_RANDOM_SEAT, 12, 1, false},
      {ROOM2_RANDOM_SEAT, 11, 1, true},
      {ROOM2_RANDOM_SEAT, 12, 0, true},  // the own chair
      {ROOM2_RANDOM_SEAT | ROOM2_AUTO_MATCH, 12, 1, true},
      {0, 12, 1, true},
  };
  for (const auto& c : cases) {
    CSeatTable seats;
    Snapshot snap;
    snap.room.nOptionWord2 = c.nWord2;
    // User 30 is not the own user 10, so in the own-chair row it is the chair, not the id, that
    // keeps the record.
    snap.seats = {MakeSeat(30, c.nChair, "other", "", c.nStatus)};
    std::vector<BYTE> data = snap.Build();
    seats.ApplyLobbySnapshot(data.data(), (int)data.size(), 10, 0, FALSE);
    EXPECT_EQ(c.bStored ? 30 : 0, seats.GetSeatUserId(c.nChair)) << c.nWord2 << "/" << c.nStatus;
    // A hidden seat is left out of the count as well, so the count agrees with the seats that can
    // be looked up.
    EXPECT_EQ(c.bStored ? 1 : 0, seats.GetTableBlock().nSeatCount);
  }
}

TEST(SeatTable, LevelTitlesStopAtTheFirstEmptyField) {
  CSeatTable seats;
  Snapshot snap;
  snap.bTitles = true;
  // The third field is empty, so reading ends after two titles and the fourth, though present, is
  // not stored.
  snap.strTitles = "新手|学徒||大师";
  std::vector<BYTE> data = snap.Build();
  seats.ApplyLobbySnapshot(data.data(), (int)data.size(), 10, 0, FALSE);
  EXPECT_STREQ("新手", (LPCSTR)seats.GetLevelTitle(0));
  EXPECT_STREQ("学徒", (LPCSTR)seats.GetLevelTitle(1));
  EXPECT_STREQ("", (LPCSTR)seats.GetLevelTitle(3));
  // An unterminated list of 360 bytes is read within its bytes only.
  snap.strTitles = std::string(LEVEL_TITLE_LIST_BYTES, 'x');
  data = snap.Build();
  seats.ApplyLobbySnapshot(data.data(), (int)data.size(), 10, 0, FALSE);
  // With no separator and no terminator the whole list becomes title 0, which replaces the title
  // from the first snapshot.
  EXPECT_EQ(LEVEL_TITLE_LIST_BYTES, seats.GetLevelTitle(0).GetLength());
}

TEST(SeatTable, SnapshotCountsBeyondThePayloadAreNotRead) {
  CSeatTable seats;
  Snapshot snap;
  snap.seats = {MakeSeat(10, 0, "a")};
  std::vector<BYTE> data = snap.Build();
  // Build writes true counts, so the false ones are put into the finished bytes at the offset of
  // the table block.
  TableInfoBlock* pTable = (TableInfoBlock*)(data.data() + LOBBY_SNAPSHOT_TABLE_OFFSET);
  pTable->nSeatCount = 1000;
  pTable->nLookOnCount = -5;
  EXPECT_TRUE(seats.ApplyLobbySnapshot(data.data(), (int)data.size(), 10, 0, FALSE));
  // Of the 1000 seats claimed only the one carried is read, and -5 lookers-on count as none. The
  // snapshot is still accepted.
  EXPECT_EQ(1, seats.GetTableBlock().nSeatCount);
  // One byte less than the two leading blocks is refused, as the counts could not be read
  // completely.
  EXPECT_FALSE(seats.ApplyLobbySnapshot(data.data(), LOBBY_SNAPSHOT_SEATS_OFFSET - 1, 10, 0, FALSE));
}

TEST(SeatTable, LookupsAndDisplayNames) {
  CSeatTable seats;
  *seats.GetSeat(1) = MakeSeat(5, 1, "张三", "小张");
  // Between them the flags and the friend mark make user 5 answer to the member, highlight and
  // friend queries; user 6 keeps zeros and is no member.
  seats.GetSeat(1)->nFlags = 0x1001;
  seats.GetSeat(1)->nFriendMark = 1;
  *seats.GetSeat(3) = MakeSeat(6, 3, "李四");
  // The nickname follows in brackets only when there is one; user 6 has none and shows the bare
  // name.
  EXPECT_STREQ("张三[小张]", (LPCSTR)seats.GetSeatDisplayName(1));
  EXPECT_STREQ("李四", (LPCSTR)seats.GetPlayerDisplayName(6));
  EXPECT_STREQ("", (LPCSTR)seats.GetPlayerName(99));
  EXPECT_EQ(-1, seats.GetPlayerChair(0));  // id 0 is never looked up, though empty seats hold it
  EXPECT_TRUE(seats.IsMemberPlayer(5));
  EXPECT_TRUE(seats.IsHighlightPlayer(5));
  EXPECT_FALSE(seats.IsMemberPlayer(6));
  EXPECT_EQ(1, seats.IsFriendPlayer(5));
  // Chair 8 is one past the last seat and answers like an empty one.
  EXPECT_EQ(0, seats.GetSeatUserId(8));
  memset(seats.GetSeat(3)->szName, 'n', sizeof(SeatRecord::szName));  // unterminated
  // All 32 bytes of the field are characters, so the name has to end at the size of the field and
  // not at a terminator.
  EXPECT_EQ(32, seats.GetSeatName(3).GetLength());
}

TEST(SeatTable, ConversionsCarryTheNamedFields) {
  CSeatTable seats;
  // The lobby record carries only the level number; the conversion looks the title up in this
  // table, so it must be set first.
  seats.SetLevelTitle(3, "高手");
  LobbyPlayerRecord p = MakePlayer(8, 2, "王五");
  p.nLevel = 3;
  p.nSilver = 1234;
  p.nValueC = 9;
  // Seconds become whole minutes, rounded toward zero: 125 / 60 = 2, -59 / 60 = 0 and -61 / 60 =
  // -1.
  struct { int nSeconds, nMinutes; } cases[] = {{-59, 0}, {125, 2}, {59, 0}, {-61, -1}};
  for (const auto& c : cases) {
    p.nExperienceSeconds = c.nSeconds;
    SeatRecord s = MakeSeat(0, 0, "");
    // The lobby record has no friend mark, so the conversion must leave the one already in the
    // seat.
    s.nFriendMark = 4;
    seats.LobbyToSeatRecord(s, p);
    EXPECT_EQ(c.nMinutes, s.nExperience) << c.nSeconds;
    EXPECT_EQ(4, s.nFriendMark);
    EXPECT_STREQ("高手", s.szLevelTitle);
    EXPECT_STREQ("王五", s.szName);
    LobbyPlayerRecord back;
    // Filled with a non-zero pattern, so any byte the conversion back does not write shows up in
    // the comparison.
    memset(&back, 0xCC, sizeof(back));
    SeatToLobbyRecord(back, s);
    // The whole record must come back unchanged. For 125 seconds the 2 minutes would not be
    // enough, so the exact seconds have to travel with the seat record too.
    EXPECT_EQ(0, memcmp(&back, &p, sizeof(p)));
  }
}

// Builds a reply with the number of records at offset 8, the records behind the head and nExtra
// bytes standing for game data. The count is true; callers overwrite it to get a false one.
std::vector<BYTE> EnterReply(const std::vector<LobbyPlayerRecord>& records, int nExtra) {
  std::vector<BYTE> v(ENTER_LIST_RECORDS_OFFSET, 0);
  int32_t n = (int32_t)records.size();
  memcpy(v.data() + 8, &n, 4);
  for (const auto& r : records) v.insert(v.end(), (const BYTE*)&r, (const BYTE*)&r + sizeof(r));
  for (int i = 0; i < nExtra; ++i) v.push_back((BYTE)i);
  return v;
}

TEST(SeatTable, EnterSeatListKeepsTheOwnSeatAndFindsTrailingGameData) {
  CSeatTable seats;
  *seats.GetSeat(1) = MakeSeat(10, 1, "mine from the lobby");
  // The last two records name chairs 3 and 2, the reverse of their places in the list, so the
  // result shows which of the two decides.
  std::vector<LobbyPlayerRecord> recs = {MakePlayer(21, 0, "a"), MakePlayer(10, 1, "me"),
                                         MakePlayer(22, 3, "c"), MakePlayer(23, 2, "d")};
  std::vector<BYTE> v = EnterReply(recs, 0);
  // A value that is not null and is never read through; it shows that the call itself sets the
  // pointer to null when there is no game data.
  const BYTE* pGame = reinterpret_cast<const BYTE*>(1);
  EXPECT_EQ(0, seats.OnEnterSeatList(v.data(), (int)v.size(), 10, &pGame));
  EXPECT_EQ(nullptr, pGame);
  // The own seat keeps the record from the lobby although the reply carries one for user 10 as
  // well.
  EXPECT_STREQ("mine from the lobby", (LPCSTR)seats.GetSeatName(1));
  EXPECT_EQ(22, seats.GetSeatUserId(2));  // by position, not by the record's chair
  v = EnterReply(recs, 100);
  EXPECT_EQ(100, seats.OnEnterSeatList(v.data(), (int)v.size(), 10, &pGame));
  // The pointer leads into the caller's payload and is not a copy, so it is good only as long as
  // that buffer is unchanged.
  EXPECT_EQ(v.data() + v.size() - 100, pGame);
  // A count larger than the payload: the records and the bytes after them are not known.
  int32_t nHuge = 1 << 30;
  memcpy(v.data() + 8, &nHuge, 4);
  EXPECT_EQ(0, seats.OnEnterSeatList(v.data(), (int)v.size(), 10, &pGame));
  EXPECT_EQ(nullptr, pGame);
  EXPECT_EQ(0, seats.OnEnterSeatList(v.data(), 59, 10, &pGame));
}

// The seats before a server update that is dropped: the own seat 1 and two others.
void FillKnownSeats(CSeatTable& seats) {
  *seats.GetSeat(0) = MakeSeat(20, 0, "left");
  *seats.GetSeat(1) = MakeSeat(10, 1, "me");
  *seats.GetSeat(3) = MakeSeat(30, 3, "right");
}

// Counterpart of FillKnownSeats: the three players are still there and chair 2 is still empty, so
// nothing was partly applied.
void ExpectKnownSeats(CSeatTable& seats, const char* pszCase) {
  EXPECT_EQ(20, seats.GetSeatUserId(0)) << pszCase;
  EXPECT_EQ(10, seats.GetSeatUserId(1)) << pszCase;
  EXPECT_EQ(0, seats.GetSeatUserId(2)) << pszCase;
  EXPECT_EQ(30, seats.GetSeatUserId(3)) << pszCase;
}

// Records of players 41, 42, ... at chairs 0, 1, ...
std::vector<LobbyPlayerRecord> Players(int n) {
  std::vector<LobbyPlayerRecord> v;
  // With nine players the last one is user 49 at chair 8, which lies outside the seats.
  for (int i = 0; i < n; ++i) v.push_back(MakePlayer(41 + i, i, "p"));
  return v;
}

// An enter reply that names more records than it carries is dropped whole: no seat changes
// and its tail is not taken for the running game's state.
TEST(SeatTable, EnterSeatListNamingMoreRecordsThanItCarriesIsDropped) {
  struct Case {
    const char* pszName;
    // nCount is what the reply claims and nCarried what it holds. In the fifth row the claimed
    // fifth record needs 136 bytes and the tail has 135, so it is short by one byte.
    int nCount, nCarried, nExtra;
    int nGameData;  // answered; -1: dropped, the seats unchanged
  } cases[] = {
      {"count as carried", 2, 2, 0, 0},
      {"count as carried, state after", 2, 2, 100, 100},
      {"nine records, eight stored", 9, 9, 0, 0},
      {"one more than carried", 3, 2, 100, -1},
      {"more than the tail could hold", 5, 4, 135, -1},
      {"negative", -1, 2, 100, -1},
  };
  for (const Case& c : cases) {
    CSeatTable seats;
    FillKnownSeats(seats);
    std::vector<BYTE> v = EnterReply(Players(c.nCarried), c.nExtra);
    int32_t n = c.nCount;
    // EnterReply has written the true count; the one from the case replaces it.
    memcpy(v.data() + 8, &n, 4);
    const BYTE* pGame = nullptr;
    int nGame = seats.OnEnterSeatList(v.data(), (int)v.size(), 10, &pGame);
    if (c.nGameData < 0) {
      EXPECT_EQ(0, nGame) << c.pszName;
      EXPECT_EQ(nullptr, pGame) << c.pszName;
      ExpectKnownSeats(seats, c.pszName);
    } else {
      EXPECT_EQ(c.nGameData, nGame) << c.pszName;
      // User 41 has taken the place of user 20, which shows that the list was applied and not
      // merely measured.
      EXPECT_EQ(41, seats.GetSeatUserId(0)) << c.pszName;
    }
  }
}

// Random seating: table 7, the id list, then the records; dropped whole, the own seat
// included, when it names more records than it carries.
TEST(SeatTable, RandomSeatingNamingMoreRecordsThanItCarriesIsDropped) {
  struct Case {
    const char* pszName;
    int nCount, nCarried;
    bool bApplied;
  } cases[] = {
      {"all carried", 2, 2, true},
      {"none", 0, 0, true},
      {"nine carried, eight seated", 9, 9, true},
      {"one more than carried", 3, 2, false},
      {"huge", 1 << 30, 2, false},
      {"negative", -2, 2, false},
  };
  for (const Case& c : cases) {
    CSeatTable seats;
    FillKnownSeats(seats);
    // Set so that a dropped update can be seen to leave the table number alone.
    seats.GetTableBlock().nTableNo = 3;
    std::vector<BYTE> v(RANDOM_SEAT_RECORDS_OFFSET, 0);
    // Word 1 is the new table and word 2 the number of players; the id list starts at word 3. Ids
    // not filled in stay 0.
    int32_t header[] = {0, 7, c.nCount, 41, 10};
    memcpy(v.data(), header, sizeof(header));
    for (const LobbyPlayerRecord& r : Players(c.nCarried))
      v.insert(v.end(), (const BYTE*)&r, (const BYTE*)&r + sizeof(r));
    int nChair = 1, nTable = 3;
    // The double negation turns the BOOL into a bool, so any non-zero result counts as TRUE in the
    // comparison.
    EXPECT_EQ(c.bApplied, !!seats.OnRandomSeated(v.data(), (int)v.size(), 10, &nChair, &nTable))
        << c.pszName;
    if (c.bApplied) {
      EXPECT_EQ(7, nTable) << c.pszName;
      // A count of 0 is valid and still clears the seats, so user 20 is gone from chair 0.
      EXPECT_EQ(c.nCount > 0 ? 41 : 0, seats.GetSeatUserId(0)) << c.pszName;
    } else {
      // The caller's chair and table are written only when the update is applied.
      EXPECT_EQ(1, nChair) << c.pszName;
      EXPECT_EQ(3, nTable) << c.pszName;
      EXPECT_EQ(3, seats.GetTableBlock().nTableNo) << c.pszName;
      ExpectKnownSeats(seats, c.pszName);
    }
  }
}

// A table move: table 4, the own chair, the records; dropped whole when it names more records
// than it carries or an own chair that is not one of the eight.
TEST(SeatTable, TableMoveWithABadCountOrOwnChairIsDropped) {
  struct Case {
    const char* pszName;
    // Chair 7 is the last valid own chair and 8 the first refused. The rows with a bad chair carry
    // a correct count, so only the chair can be the reason for dropping them.
    int nOwnChair, nCount, nCarried;
    bool bApplied;
  } cases[] = {
      {"all carried", 2, 3, 3, true},
      {"chair 7", 7, 1, 1, true},
      {"one more than carried", 2, 4, 3, false},
      {"negative count", 2, -1, 3, false},
      {"own chair 8", 8, 3, 3, false},
      {"own chair 1000", 1000, 3, 3, false},
      {"own chair -1", -1, 3, 3, false},
  };
  for (const Case& c : cases) {
    CSeatTable seats;
    FillKnownSeats(seats);
    std::vector<BYTE> m(MOVED_TABLE_RECORDS_OFFSET, 0);
    // Unlike random seating, a table move has its table in word 2, followed by the own chair and
    // the number of records.
    int32_t mh[] = {0, 0, 4, c.nOwnChair, c.nCount};
    memcpy(m.data(), mh, sizeof(mh));
    for (const LobbyPlayerRecord& r : Players(c.nCarried))
      m.insert(m.end(), (const BYTE*)&r, (const BYTE*)&r + sizeof(r));
    int nChair = 1, nTable = 3;
    EXPECT_EQ(c.bApplied, !!seats.OnMovedTable(m.data(), (int)m.size(), &nChair, &nTable))
        << c.pszName;
    if (c.bApplied) {
      EXPECT_EQ(c.nOwnChair, nChair) << c.pszName;
      EXPECT_EQ(4, nTable) << c.pszName;
    } else {
      EXPECT_EQ(1, nChair) << c.pszName;
      EXPECT_EQ(3, nTable) << c.pszName;
      ExpectKnownSeats(seats, c.pszName);
    }
  }
}

TEST(SeatTable, RandomSeatingAndTableMoveReplaceAllSeats) {
  CSeatTable seats;
  *seats.GetSeat(5) = MakeSeat(99, 5, "old");
  std::vector<BYTE> v(RANDOM_SEAT_RECORDS_OFFSET, 0);
  int32_t header[] = {0, 7, 2, 31, 10};  // table 7, two players, ids 31 and 10
  memcpy(v.data(), header, sizeof(header));
  // The records name chairs 3 and 0, but the players are seated by their order. The own user 10
  // comes second and gets chair 1.
  for (auto r : {MakePlayer(31, 3, "x"), MakePlayer(10, 0, "me")})
    v.insert(v.end(), (BYTE*)&r, (BYTE*)&r + sizeof(r));
  int nChair = -1, nTable = -1;
  ASSERT_TRUE(seats.OnRandomSeated(v.data(), (int)v.size(), 10, &nChair, &nTable));
  EXPECT_EQ(1, nChair);
  EXPECT_EQ(7, nTable);
  // Chair 5 was taken before and is not in the update, so replacing the seats must have emptied
  // it.
  EXPECT_EQ(0, seats.GetSeatUserId(5));
  EXPECT_EQ(10, seats.GetSeatUserId(1));
  EXPECT_EQ(2, seats.GetTableBlock().nSeatCount);

  std::vector<BYTE> m(MOVED_TABLE_RECORDS_OFFSET, 0);
  int32_t mh[] = {0, 0, 4, 2, 3};  // table 4, own chair 2, three records
  memcpy(m.data(), mh, sizeof(mh));
  // Here the chair in each record decides: user 10 goes to 2 and user 40 to 3. Chair 8 does not
  // exist, so user 41 is left out without the whole move being dropped.
  for (auto r : {MakePlayer(10, 2, "me"), MakePlayer(40, 3, "y"), MakePlayer(41, 8, "off")})
    m.insert(m.end(), (BYTE*)&r, (BYTE*)&r + sizeof(r));
  ASSERT_TRUE(seats.OnMovedTable(m.data(), (int)m.size(), &nChair, &nTable));
  EXPECT_EQ(2, nChair);
  EXPECT_EQ(4, nTable);
  EXPECT_EQ(10, seats.GetSeatUserId(2));
  EXPECT_EQ(40, seats.GetSeatUserId(3));
  // Chair 1 held the own user since the random seating; the move must not leave that user in two
  // places.
  EXPECT_EQ(0, seats.GetSeatUserId(1));
  EXPECT_EQ(-1, seats.GetPlayerChair(41));
  EXPECT_FALSE(seats.OnMovedTable(m.data(), MOVED_TABLE_RECORDS_OFFSET - 1, &nChair, &nTable));
}

TEST(SeatTable, SeatNamesLookersOnAndSeatedPlayers) {
  CSeatTable seats;
  *seats.GetSeat(0) = MakeSeat(10, 0, "old");
  *seats.GetSeat(1) = MakeSeat(11, 1, "keep");
  // One entry for each chair in chair order, each starting with a user id and followed by the
  // name.
  std::vector<BYTE> v(SEAT_COUNT * SEAT_NAME_ENTRY_BYTES, 0);
  int32_t nId = 10;
  memcpy(v.data(), &nId, 4);
  memset(v.data() + 4, 'N', 48);  // an unterminated 48-byte name is cut to 31 characters
  nId = 12;                       // another user at chair 1: no change
  memcpy(v.data() + SEAT_NAME_ENTRY_BYTES, &nId, 4);
  strcpy((char*)v.data() + SEAT_NAME_ENTRY_BYTES + 4, "intruder");
  // A name is taken over only if the entry's id matches the user in that chair.
  ASSERT_TRUE(seats.UpdateSeatNames(v.data(), (int)v.size()));
  EXPECT_EQ(std::string(31, 'N'), (LPCSTR)seats.GetSeatName(0));
  EXPECT_STREQ("keep", (LPCSTR)seats.GetSeatName(1));
  // The payload must hold all the entries; one byte less refuses the whole update.
  EXPECT_FALSE(seats.UpdateSeatNames(v.data(), (int)v.size() - 1));

  // Fills all the places, 64 in number, with users 100 to 163. The next one is refused until a
  // place is freed.
  for (int i = 0; i < LOOKON_COUNT; ++i) EXPECT_TRUE(seats.AddLookerOn(MakeSeat(100 + i, 0, "w")));
  EXPECT_FALSE(seats.AddLookerOn(MakeSeat(500, 0, "65th")));
  EXPECT_EQ(-1, seats.GetPlayerChair(500));
  // User 130 is in the middle of the list, so the place it gives up has to become usable again and
  // not only one at the end.
  EXPECT_TRUE(seats.RemoveLookerOn(130));
  EXPECT_TRUE(seats.AddLookerOn(MakeSeat(500, 0, "65th")));

  LobbyPlayerRecord p = MakePlayer(12, 1, "new");
  // The chair is still held by user 11. The newcomer replaces that record, where the name update
  // above left it alone.
  EXPECT_TRUE(seats.PlaceSeatedPlayer(p));
  EXPECT_EQ(12, seats.GetSeatUserId(1));
  p.nChair = 8;
  EXPECT_FALSE(seats.PlaceSeatedPlayer(p));
}

TEST(SeatTable, RoomOptions) {
  CSeatTable seats;
  // The safe box needs both bits, one in each option word. The argument TRUE refuses it even then,
  // and clearing the silver bit refuses it for FALSE as well.
  seats.GetRoomBlock().nOptionWord1 = ROOM1_SILVER;
  seats.GetRoomBlock().nOptionWord2 = ROOM2_SAFE_BOX;
  EXPECT_TRUE(seats.CanUseSafeBox(FALSE));
  EXPECT_FALSE(seats.CanUseSafeBox(TRUE));
  seats.GetRoomBlock().nOptionWord1 = 0;
  EXPECT_FALSE(seats.CanUseSafeBox(FALSE));
}

}  // namespace
