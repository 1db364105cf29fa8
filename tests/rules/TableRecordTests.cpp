// Table records: table state, the snapshot's table layer, the player list, the masked seat
// lists, the round log and re-applying a stored result.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "rules/TableRecords.h"
#include "TableTestUtil.h"

using namespace table_test;
using round_test::MakeLogic;

namespace {

// Copies the bytes instead of casting the pointer, so the offset needs no alignment. There is no
// bounds check: nOffset + 4 must not exceed the buffer size.
int IntAt(const std::vector<BYTE>& buf, size_t nOffset) {
  int32_t n;
  memcpy(&n, buf.data() + nOffset, sizeof(n));
  return n;
}

// Builds the level-to-title map that the player list and the stored result look titles up in. A
// title too long for szTitle is cut and still terminated, and a repeated level keeps its last
// title.
CLevelTitleMap Titles(std::vector<std::pair<int, const char*>> entries) {
  CLevelTitleMap map;
  for (const auto& e : entries) {
    LevelTitleEntry t = {};
    snprintf(t.szTitle, sizeof(t.szTitle), "%s", e.second);
    map[e.first] = t;
  }
  return map;
}

TEST(TableRecords, TableStateOfAFourChairTable) {
  auto p = MakeLogic();
  p->m_nRound = 6;
  p->m_nBaseScore = 16;
  p->m_nSilverStake = 320;
  // All eight slots get a state, but the record may show just the four chairs in use: offsets 20
  // to 32 hold 3 and offsets 36 to 48 hold 0.
  for (int c = 0; c < 8; ++c) p->m_adwChairState[c] = 0x3;
  EXPECT_EQ(88, p->GetTableStateSize());
  std::vector<BYTE> buf(88, 0xEE);
  // The answer 120 is not the size of 88 bytes; it is the same value that is stored at offset 56.
  // The 0xEE fill shows that the zeros from offset 60 on are really written.
  EXPECT_EQ(120, p->FillTableState(buf.data(), (int)buf.size(), 0, 0));
  std::vector<int> expect = {1, 1, 4, 16, 320, 3, 3, 3, 3, 0, 0, 0, 0, 6, 120};
  for (size_t i = 0; i < expect.size(); ++i) EXPECT_EQ(expect[i], IntAt(buf, 4 * i)) << 4 * i;
  for (size_t o = 60; o < 88; o += 4) EXPECT_EQ(0, IntAt(buf, o));
  std::vector<BYTE> small(40, 0xEE);
  EXPECT_EQ(0, p->FillTableState(small.data(), (int)small.size(), 0, 0)) << "too small";
}

TEST(TableRecords, SnapshotCarriesEveryLayer) {
  // The clock is declared before the rules object that keeps using it, so it is destroyed after
  // it.
  round_test::CStepClock clock;
  auto p = MakeLogic();
  p->SetClock(&clock);
  SeatFour(*p, 1000, 1000, 1000, 1000);
  int nErr = -1;
  Settings s;
  s.nStakeFactor = 4;
  s.nMinSilver = 10;
  s.nCompensationPercent = 30;
  ASSERT_EQ(1, Start(*p, &nErr, s));
  p->m_anCapturedPoints[1] = 85;
  p->m_anChairFactor[2] = 3;
  // This step comes back as the 1500 at offset 424, the milliseconds since the round started.
  clock.m_dwNow += 1500;
  EXPECT_EQ(8480, p->GetSnapshotSize());
  std::vector<BYTE> buf(8480, 0xEE);
  ASSERT_EQ(1, p->FillSnapshot(buf.data(), (int)buf.size(), 1, FALSE));
  struct { size_t nOffset; int nValue; } kFields[] = {
      {0, 1},     {4, 1},  {8, 4},     {12, (int)CALCULATOR_OPTIONS}, {16, 3},
      {88, 1},    {96, 4}, {100, 10},  {112, 30}, {116, 0}, {120, 1}, {124, 1},
      {128, p->m_nBanker}, {132, 0}, {136, 1}, {184, p->m_nBanker},
      {320, p->m_nSilverStake}, {332, 85}, {368, 3}, {424, 1500}, {436, 0}, {440, 0},
      {444, 216}, {448, 4}, {5776, p->m_nTrumpSuit}, {5780, 2}};
  // Array entries sit at the array's start plus 4 bytes per chair: the 85 of chair 1 is at 332, so
  // the captured points start at 328, and the factor 3 of chair 2 is at 368, so the factors start
  // at 360.
  for (const auto& f : kFields) EXPECT_EQ(f.nValue, IntAt(buf, f.nOffset)) << f.nOffset;
  // the viewer's own hand in the card layer, every other hand hidden
  EXPECT_NE(-1, IntAt(buf, 696 + 1 * 256));
  // Hands start at 696 with 256 bytes per chair, so chair 2 is at 1208. The snapshot is filled for
  // viewer 1, hence -1 here and a real card at 952.
  EXPECT_EQ(-1, IntAt(buf, 696 + 2 * 256));
}

TEST(TableRecords, PlayerListNeedsEveryChairTaken) {
  auto p = MakeLogic();
  SeatFour(*p, 1000, 1200, 1300, 1400);
  p->m_apPlayers[2]->m_nLevel = 7;
  CLevelTitleMap titles = Titles({{8, "大将"}, {7, "校尉"}});
  PlayerListRecord list;
  memset(&list, 0xEE, sizeof(list));
  // Chair 3 still has its player. Losing the host flag alone is enough to refuse the list.
  p->m_adwChairState[3] &= ~CHAIR_STATE_HOST;
  EXPECT_EQ(0, p->FillPlayerList(&list, &titles));
  EXPECT_EQ((int32_t)0xEEEEEEEE, list.nCount) << "nothing written";
  p->m_adwChairState[3] |= CHAIR_STATE_HOST;
  ASSERT_EQ(1, p->FillPlayerList(&list, &titles));
  EXPECT_EQ(4, list.nCount);
  EXPECT_EQ((int32_t)0xEEEEEEEE, list.anUntouched[0]);
  EXPECT_EQ(103, list.aEntries[2].nUserId);
  EXPECT_EQ(2, list.aEntries[2].nChair);
  EXPECT_EQ(1300, list.aEntries[2].nSilver);
  EXPECT_STREQ("校尉", list.aEntries[2].szTitle);
  EXPECT_STREQ("大将", list.aEntries[3].szTitle);
  // The opposite case: the host flag of chair 1 stays set while its player pointer is gone, and
  // the list is refused again.
  p->m_apPlayers[1] = NULL;
  EXPECT_EQ(0, p->FillPlayerList(&list, &titles)) << "a chair without its player";
}

TEST(TableRecords, DefaultNames) {
  auto p = MakeLogic();
  struct { int nChair; const char* pszName; } kCases[] = {
      {0, "游戏玩家【甲】"}, {2, "游戏玩家【丙】"}, {7, "游戏玩家【辛】"},
      {8, "游戏玩家【-】"},  {-1, "游戏玩家【-】"}};
  for (const auto& c : kCases) EXPECT_STREQ(c.pszName, p->DefaultPlayerName(c.nChair));
}

// A random-seating list of four players as the host builds it.
std::vector<BYTE> SeatingList(int nCount, size_t nExtra = 0) {
  // Layout: the entry count at offset 8, user ids from 12 and the records from 64. Four records
  // are filled whatever nCount says, so a test can pass a count that does not match the data.
  std::vector<BYTE> buf(64 + 4 * sizeof(LobbyPlayerRecord) + nExtra, 0);
  int32_t n = nCount;
  memcpy(&buf[8], &n, 4);
  for (int i = 0; i < 4; ++i) {
    int32_t nId = 201 + i;
    memcpy(&buf[12 + 4 * i], &nId, 4);
    LobbyPlayerRecord rec = {};
    rec.nUserId = nId;
    rec.nStatus = 5;
    rec.nTable = 9;
    rec.nChair = i;
    // 7, 500 and 600 lie outside the ranges that masking draws from (0 to 1, 0 to 106 and 0 to
    // 185), so a value left unmasked fails the range checks.
    rec.nValueA = 7;
    rec.nPortrait = 500;
    rec.nValueB = 600;
    strcpy(rec.szName, "真名");
    rec.nSilver = 123456;
    rec.nScore = 999;
    rec.nWins = 40;
    memcpy(&buf[64 + i * sizeof(rec)], &rec, sizeof(rec));
  }
  return buf;
}

LobbyPlayerRecord RecordAt(const std::vector<BYTE>& buf, size_t nOffset) {
  LobbyPlayerRecord rec;
  memcpy(&rec, &buf[nOffset], sizeof(rec));
  return rec;
}

TEST(MaskedSeats, OthersAreMaskedAndTheViewerKept) {
  round_test::CSeededRandom random(11);
  auto p = MakeLogic();
  p->SetRandom(&random);
  std::vector<BYTE> list = SeatingList(4);
  std::vector<BYTE> original = list;
  EXPECT_EQ(0, p->MaskPlayerList(NULL, 100, 1));
  ASSERT_EQ(1, p->MaskPlayerList(list.data(), (int)list.size(), 1));
  for (int i = 0; i < 4; ++i) {
    LobbyPlayerRecord rec = RecordAt(list, 64 + i * sizeof(LobbyPlayerRecord));
    if (i == 1) {
      // The viewer's record must stay the same byte for byte, which is why the list was copied
      // before masking.
      EXPECT_EQ(0, memcmp(&rec, &original[64 + i * sizeof(rec)], sizeof(rec)));
      continue;
    }
    EXPECT_EQ(201 + i, rec.nUserId);
    EXPECT_EQ(5, rec.nStatus);
    EXPECT_EQ(i, rec.nChair);
    EXPECT_STREQ(p->DefaultPlayerName(i), rec.szName);
    EXPECT_EQ(1000, rec.nSilver);
    EXPECT_EQ(100, rec.nScore);
    EXPECT_EQ(4, rec.nLevel);
    EXPECT_EQ(0, rec.nWins);
    EXPECT_TRUE(rec.nValueA == 0 || rec.nValueA == 1);
    EXPECT_TRUE(rec.nPortrait >= 0 && rec.nPortrait < 107);
    EXPECT_TRUE(rec.nNetSpeed >= 10 && rec.nNetSpeed <= 100);
    EXPECT_TRUE(rec.nValueB >= 0 && rec.nValueB < 186);
    // The draws are not independent: value A of 1 must not come with value B of 0.
    EXPECT_FALSE(rec.nValueA == 1 && rec.nValueB == 0);
  }
}

TEST(MaskedSeats, ListCountIsBoundedByChairsAndBuffer) {
  auto p = MakeLogic();
  std::vector<BYTE> list = SeatingList(13);  // more entries than chairs or buffer hold
  EXPECT_EQ(1, p->MaskPlayerList(list.data(), (int)list.size(), 0));
  std::vector<BYTE> shortList = SeatingList(4);
  // The header still claims four entries, but only two records fit now. The one at 64 + 136, for
  // chair 1, is the last that may be touched.
  shortList.resize(64 + 2 * sizeof(LobbyPlayerRecord));
  EXPECT_EQ(1, p->MaskPlayerList(shortList.data(), (int)shortList.size(), 0));
  EXPECT_STREQ(p->DefaultPlayerName(1), RecordAt(shortList, 64 + 136).szName);
}

TEST(MaskedSeats, ResultListShowsTheStoredLooksOfEverySeatedChair) {
  round_test::CSeededRandom random(5);
  auto p = MakeLogic();
  p->SetRandom(&random);
  SeatFour(*p, 1000, 1000, 1000, 1000);
  p->m_nRound = 4;
  const int nSize = 60 + 4 * 136 + p->GetGameStateSize();
  std::vector<BYTE> out(nSize, 0xEE);
  // MaskResultList repeats the looks that MaskPlayerList stored, so it has nothing to show and
  // answers 0 until that call has been made.
  EXPECT_EQ(0, p->MaskResultList(out.data(), nSize, 1, 9, 2, TRUE)) << "nothing masked yet";

  std::vector<BYTE> list = SeatingList(4);
  ASSERT_EQ(1, p->MaskPlayerList(list.data(), (int)list.size(), 2));
  p->RemovePlayer(102, TRUE);  // chair 1 empties; chairs 2 and 3 stay listed
  const int n = 3;
  ASSERT_EQ(3092, p->MaskResultList(out.data(), nSize, 77, 9, 2, TRUE));
  EXPECT_EQ(77, IntAt(out, 0));
  EXPECT_EQ(9, IntAt(out, 4));
  EXPECT_EQ(n, IntAt(out, 8));
  const int anChairs[n] = {0, 2, 3};
  for (int k = 0; k < n; ++k) {
    LobbyPlayerRecord rec = RecordAt(out, 60 + k * 136);
    // The result list is packed while the seating list is indexed by chair: for k = 1 the chair is
    // 2, so the record at 60 + 136 is compared with the one at 64 + 272.
    LobbyPlayerRecord seen = RecordAt(list, 64 + anChairs[k] * 136);
    EXPECT_EQ(anChairs[k], rec.nChair);
    // Ids come from the seated players, 101 and up, not from the masked list with its 201 and up.
    EXPECT_EQ(101 + anChairs[k], rec.nUserId);
    EXPECT_EQ(9, rec.nTable);
    EXPECT_EQ(seen.nValueA, rec.nValueA) << anChairs[k];
    EXPECT_EQ(seen.nPortrait, rec.nPortrait);
    EXPECT_EQ(seen.nValueB, rec.nValueB);
    EXPECT_STREQ(p->DefaultPlayerName(anChairs[k]), rec.szName);
    EXPECT_EQ(1000, rec.nSilver);
  }
  EXPECT_EQ(4, IntAt(out, 60 + n * 136)) << "the game state follows the records";
  EXPECT_EQ(0, p->MaskResultList(out.data(), 60, 1, 9, 2, TRUE)) << "buffer too small";
}

TEST(RoundLog, HeaderAndRecordsFromTheResult) {
  round_test::CStepClock clock;
  auto p = MakeLogic(CALCULATOR_OPTIONS | 0x2000000);
  p->SetClock(&clock);
  SeatFour(*p, 1000, 1000, 1000, 1000);
  // The other three chairs keep 0x4, so this one chair is what sets ROUND_LOG_NOT_ALL_SILVER.
  p->m_adwChairOption[3] = 0;  // not a silver game
  int nErr = -1;
  Settings s;
  s.nSilverChangeLimit = 50;
  s.nDurationCap = 3600;
  ASSERT_EQ(1, Start(*p, &nErr, s));
  // 150 s are logged as 150 seconds and 150 / 60 = 2 whole minutes.
  clock.m_dwNow += 150 * 1000;
  std::vector<BYTE> buf = ResultBuffer(*p);
  GameResultRecord* r = AsResult(buf);
  const int anScore[4] = {20, -20, 0, 5};
  for (int c = 0; c < 4; ++c) {
    r->anScoreBefore[c] = 1000 + c;
    r->anScoreChange[c] = anScore[c];
    // Chair 0 changes by exactly the limit of 50, and ROUND_LOG_OVER_LIMIT is still expected:
    // reaching the limit counts.
    r->anSilverChange[c] = c == 0 ? 50 : 0;
    r->anNewPlayerLevel[c] = 8;
    r->anFee[c] = c;
  }
  strcpy(r->aszTitle[2], "校尉");
  p->RemovePlayer(104, TRUE);  // chair 3's record stays as it was
  // 36 bytes of header and 116 bytes for each of four chairs. The 0xAB fill makes fields that the
  // call leaves alone recognisable.
  std::vector<BYTE> block(36 + 4 * 116, 0xAB);
  RoundLogHeader* h = (RoundLogHeader*)block.data();
  RoundLogRecord* rec = (RoundLogRecord*)(block.data() + 36);
  // Cleared so that the flags expected below contain no bits of the fill.
  h->nFlags = 0;
  ASSERT_EQ(1, p->FillResultHeader(buf.data(), (int)buf.size(), 0, 4242, h, rec));
  EXPECT_EQ(4, h->nChairs);
  EXPECT_EQ(4242, h->nLogValue);
  EXPECT_EQ(ROUND_LOG_NOT_ALL_SILVER | ROUND_LOG_OVER_LIMIT, h->nFlags);
  EXPECT_EQ((int32_t)0xABABABAB, h->nCaller1);
  struct { int bWin, bLoss, bDraw; } kFlags[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  for (int c = 0; c < 3; ++c) {
    EXPECT_EQ(101 + c, rec[c].nUserId);
    EXPECT_EQ(4242, rec[c].nLogValue);
    EXPECT_EQ(c, rec[c].nChair);
    EXPECT_EQ(1000 + c, rec[c].nScoreBefore);
    EXPECT_EQ(150, rec[c].nSeconds);
    EXPECT_EQ(2, rec[c].nMinutes);
    EXPECT_EQ(1, rec[c].nOne);
    EXPECT_EQ(0, rec[c].nZero);
    EXPECT_EQ(kFlags[c].bWin, rec[c].bWin) << c;
    EXPECT_EQ(kFlags[c].bLoss, rec[c].bLoss) << c;
    EXPECT_EQ(kFlags[c].bDraw, rec[c].bDraw) << c;
    EXPECT_EQ(anScore[c], rec[c].nScoreChange);
    EXPECT_EQ(c, rec[c].nFee);
  }
  EXPECT_STREQ("校尉", rec[2].szTitle);
  EXPECT_EQ((int32_t)0xABABABAB, rec[3].nUserId) << "an empty chair's record is not touched";
  EXPECT_EQ(p->m_nTableId, rec[3].nTableId) << "but carries the header's table id";
  EXPECT_EQ((int32_t)0xABABABAB, rec[0].anUntouched[0]);
  EXPECT_EQ(1, p->AddResultToTotals(rec));
  EXPECT_EQ(2, p->m_apPlayers[0]->m_nPlayMinutes);

  clock.m_dwNow += 3600 * 1000;  // beyond the duration cap
  int nSeconds = -1, nMinutes = -1;
  // 150 + 3600 = 3750 s is over the cap of 3600, and both values become 0 instead of stopping at
  // the cap.
  p->GetRoundDuration(&nSeconds, &nMinutes);
  EXPECT_EQ(0, nSeconds);
  EXPECT_EQ(0, nMinutes);
}

TEST(StoredResult, ReappliesALogBlock) {
  auto p = MakeLogic();
  SeatFour(*p, 1000, 1000, 1000, 1000);
  int nErr = -1;
  ASSERT_EQ(1, Start(*p, &nErr));
  std::vector<BYTE> block(36 + 4 * 116, 0);
  RoundLogHeader* h = (RoundLogHeader*)block.data();
  RoundLogRecord* rec = (RoundLogRecord*)(block.data() + 36);
  h->nChairs = 4;
  for (int c = 0; c < 4; ++c) {
    // These differ from the seated players' 1000, so the later checks show that totals are built
    // from the block: 100 + 40 = 140 and 500 + 60 = 560 for the winners, 50 and 440 for the
    // losers.
    rec[c].nScoreBefore = 100;
    rec[c].nSilverBefore = 500;
    rec[c].nScoreChange = c < 2 ? 40 : -50;
    rec[c].nSilverChange = c < 2 ? 60 : -60;
    rec[c].nNewLevel = 3;
    rec[c].nFee = 1;
  }
  CLevelTitleMap titles = Titles({{4, "一二三四五六七八"}});
  EXPECT_EQ(0, p->ApplyStoredResult(block.data(), (int)block.size(), &titles)) << "none stored";

  p->m_pStoredResult = new BYTE[2420]();
  p->m_nStoredResultSize = 2420;
  // A chair count other than the table's four makes the block a foreign one. The call answers 1
  // but changes neither the players nor the stored result.
  h->nChairs = 3;
  std::vector<BYTE> stored(p->m_pStoredResult, p->m_pStoredResult + 2420);
  EXPECT_EQ(1, p->ApplyStoredResult(block.data(), (int)block.size(), &titles));
  EXPECT_EQ(1000, p->m_apPlayers[0]->m_nScore) << "a block for other chairs changes nothing";
  EXPECT_TRUE(std::equal(stored.begin(), stored.end(), p->m_pStoredResult));
  h->nChairs = 4;
  // The block needs 36 + 4 x 116 = 500 bytes, so 100 is refused before a score changes.
  EXPECT_EQ(0, p->ApplyStoredResult(block.data(), 100, &titles)) << "a short block";
  EXPECT_EQ(1000, p->m_apPlayers[0]->m_nScore);

  ASSERT_EQ(1, p->ApplyStoredResult(block.data(), (int)block.size(), &titles));
  GameResultRecord* r = (GameResultRecord*)p->m_pStoredResult;
  for (int c = 0; c < 4; ++c) {
    EXPECT_EQ(c < 2 ? 140 : 50, p->m_apPlayers[c]->m_nScore);
    EXPECT_EQ(c < 2 ? 560 : 440, p->m_apPlayers[c]->m_nSilver);
    EXPECT_EQ(3, p->m_apPlayers[c]->m_nLevel) << "the block's level is applied";
    EXPECT_EQ(c < 2 ? 4 : 2, r->anNewPlayerLevel[c]) << "then recomputed from the scores";
    EXPECT_EQ(1, r->anFee[c]);
  }
  // 16 bytes of GBK: cut to 7 whole characters, never half of one
  EXPECT_STREQ("一二三四五六七", r->aszTitle[0]);
  // Chair 2 ends at level 2, and the title map has an entry for level 4 alone, so its title stays
  // empty.
  EXPECT_EQ(0, r->aszTitle[2][0]);
  EXPECT_EQ(p->CalcSilverStake(p->m_anRoundSettings[RS_STAKE_FACTOR]), r->nResultStake);
}

}  // namespace
