// The lobby's WM_COPYDATA blocks: deciphering with the lobby key, checked readers, status type,
// the key file and the signed address.
#include "framework/FrameworkHelpers.h"
#include "framework/LobbyBlocks.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

// FIPS-197 C.1: key 00..0f, plaintext 00112233..ff.
const BYTE kCipherText[16] = {0x69, 0xc4, 0xe0, 0xd8, 0x6a, 0x7b, 0x04, 0x30,
                              0xd8, 0xcd, 0xb7, 0x80, 0x70, 0xb4, 0xc5, 0x5a};

void MakeTestKey(BYTE* pKey) {
  // The first 16 bytes are the key of the published example. The rest is 0xA5, so a cipher set up
  // with more than 16 bytes would not produce the expected plaintext.
  for (int i = 0; i < LOBBY_KEY_BYTES; ++i) pKey[i] = (BYTE)(i < 16 ? i : 0xA5);
}

TEST(DecipherLobbyData, UsesTheFirst16KeyBytesAndWholeBlocks) {
  BYTE abKey[LOBBY_KEY_BYTES];
  MakeTestKey(abKey);
  int nLength = -1;
  BYTE* p = DecipherLobbyData(abKey, kCipherText, sizeof(kCipherText), &nLength);
  ASSERT_NE(nullptr, p);
  ASSERT_EQ(16, nLength);
  for (int i = 0; i < 16; ++i) EXPECT_EQ((BYTE)(i * 0x11), p[i]) << i;
  // The returned array belongs to the caller, who must free it with delete[].
  delete[] p;
  // A payload that is not a whole number of blocks: the block is large enough for the
  // cipher's output (the sanitizers see an overrun otherwise), the caller reads its length.
  BYTE abOdd[20] = {};
  // 20 bytes are one whole block and four bytes more. The first block must still decipher
  // correctly, from 0x00 to 0xFF.
  memcpy(abOdd, kCipherText, 16);
  p = DecipherLobbyData(abKey, abOdd, sizeof(abOdd), &nLength);
  ASSERT_NE(nullptr, p);
  // The length reported is that of the input, not the 32 bytes of the two blocks needed to hold
  // it.
  EXPECT_EQ(20, nLength);
  EXPECT_EQ(0x00, p[0]);
  EXPECT_EQ(0xFF, p[15]);
  delete[] p;
  // Without data or without a key there is no array to free, and empty data also sets the length
  // to 0.
  EXPECT_EQ(nullptr, DecipherLobbyData(abKey, abOdd, 0, &nLength));
  EXPECT_EQ(0, nLength);
  EXPECT_EQ(nullptr, DecipherLobbyData(nullptr, abOdd, 20, &nLength));
}

TEST(LobbyReaders, ShortBlocksAreDroppedAndTextsTerminated) {
  BYTE ab[sizeof(SeatRecord)];
  // No byte is zero, so the texts end only where the reader itself puts a terminator. The lengths
  // of 31 and 127 below show that it uses the last byte of each field.
  memset(ab, 'x', sizeof(ab));
  SeatRecord record;
  // One byte less than the structure is enough to refuse the block, since copying it whole would
  // read past its end.
  EXPECT_FALSE(ReadLobbySeatRecord(ab, sizeof(SeatRecord) - 1, &record));
  ASSERT_TRUE(ReadLobbySeatRecord(ab, sizeof(ab), &record));
  EXPECT_EQ(31u, strlen(record.szName));
  EXPECT_EQ(127u, strlen(record.szLookOnText));

  // The four words are lobby window, user, table and chair. The table and the window must both
  // match before the block counts for the own table.
  int32_t anLeft[4] = {655, 21, 4, 3};
  LobbyUserLeftBlock left;
  EXPECT_FALSE(ReadLobbyUserLeft((BYTE*)anLeft, 15, &left));
  ASSERT_TRUE(ReadLobbyUserLeft((BYTE*)anLeft, 16, &left));
  EXPECT_EQ(655, left.nLobbyWnd);
  EXPECT_EQ(3, left.nChair);
  EXPECT_TRUE(IsUserLeftForOwnTable(left, 4, 655));
  EXPECT_FALSE(IsUserLeftForOwnTable(left, 5, 655));  // another table
  EXPECT_FALSE(IsUserLeftForOwnTable(left, 4, 656));  // another lobby window

  LobbySignReply reply;
  memset(&reply, 'z', sizeof(reply));
  // The fill also went into the numbers, so the two that matter are set again; the sign keeps its
  // 'z' bytes and has no terminator until it is read.
  reply.nUserId = 1001;
  reply.dwToken = 7;
  LobbySignReply out;
  EXPECT_FALSE(ReadLobbySignReply((BYTE*)&reply, sizeof(reply) - 1, &out));
  ASSERT_TRUE(ReadLobbySignReply((BYTE*)&reply, sizeof(reply), &out));
  EXPECT_EQ(255u, strlen(out.szSign));
  EXPECT_EQ(7u, out.dwToken);
}

// The type is not stored by the caller but derived from the block: nGameRunning 0 gives the plain
// status, 1 the lost status.
TEST(LobbyStatusBlock, TypeFollowsTheRunningFlag) {
  LobbyStatusBlock block;
  memset(&block, 0, sizeof(block));
  EXPECT_EQ((DWORD)LOBBY_DATA_STATUS, GetLobbyStatusType(block));
  block.nGameRunning = 1;
  EXPECT_EQ((DWORD)LOBBY_DATA_STATUS_LOST, GetLobbyStatusType(block));
}

// The key is written as two hex digits for a byte. A value one byte short is refused, and so is
// one of the right length with a 'g' in it.
TEST(LoadLobbyKey, HexDigitsOnly) {
  char szDir[MAX_PATH * 4];
  ASSERT_GT(GetAppDir(szDir, sizeof(szDir)), 0);
  std::string strIni = std::string(szDir) + "lobbykey_test.ini";
  std::string strHex;
  for (int i = 0; i < LOBBY_KEY_BYTES; ++i) {
    char sz[3];
    snprintf(sz, sizeof(sz), "%02X", i);
    strHex += sz;
  }
  struct { std::string strValue; BOOL bOk; } cases[] = {
      {strHex, TRUE}, {strHex.substr(2), FALSE}, {strHex.substr(2) + "g0", FALSE}, {"", FALSE}};
  for (const auto& c : cases) {
    WritePrivateProfileStringA("Keys", "Lobby", c.strValue.c_str(), strIni.c_str());
    BYTE abKey[LOBBY_KEY_BYTES];
    // A refused key must come back as zeros. The 0xEE fill makes sure that the zero seen at index
    // 127 was written by the loader; an accepted key has 0x7F there.
    memset(abKey, 0xEE, sizeof(abKey));
    EXPECT_EQ(c.bOk, LoadLobbyKey(strIni.c_str(), abKey)) << c.strValue;
    EXPECT_EQ(c.bOk ? 0x7F : 0, abKey[127]);
  }
  remove(strIni.c_str());
}

// The first parameter of an address follows a question mark, later ones an ampersand. An empty
// sign still leaves its name in the query.
TEST(AppendSignQuery, QuestionMarkOrAmpersand) {
  EXPECT_STREQ("http://a/b?uid=5&sign=XY", (LPCSTR)AppendSignQuery("http://a/b", 5, "XY"));
  EXPECT_STREQ("http://a/b?k=1&uid=5&sign=", (LPCSTR)AppendSignQuery("http://a/b?k=1", 5, ""));
}

}  // namespace
