// The lobby's blocks reach the hook of their type, deciphered, or are dropped.
#include "framework/LobbyDataSink.h"
#include "net/AesCipher.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

// Overrides the protected hooks that DispatchLobbyData calls and writes down a number for each
// call, so a test can check which hooks ran and in what order.
class CRecordingSink : public CLobbyDataSink {
public:
  std::vector<int> calls;
  std::vector<BYTE> data;
  SeatRecord record = {};
  LobbyUserLeftBlock left = {};

protected:
  void OnLobbySnapshot(const BYTE* p, int n) override { Keep(1, p, n); }
  void OnLookerOnArrived(const SeatRecord& r) override { calls.push_back(4); record = r; }
  void OnLobbyUserLeft(const LobbyUserLeftBlock& b) override { calls.push_back(6); left = b; }
  void OnLobbyUserDetails(const SeatRecord& r) override { calls.push_back(7); record = r; }
  void OnLobbyData(const BYTE* p, int n) override { Keep(13, p, n); }

private:
  // The bytes are copied, so the tests do not depend on how long the dispatcher keeps its
  // deciphered buffer.
  void Keep(int nType, const BYTE* p, int n) {
    calls.push_back(nType);
    data.assign(p, p + n);
  }
};

struct Key {
  BYTE ab[LOBBY_KEY_BYTES];
  // The bytes descend from 255, so no two of the 16 used for the cipher are equal and a shifted or
  // reversed key would be noticed.
  Key() { for (int i = 0; i < LOBBY_KEY_BYTES; ++i) ab[i] = (BYTE)(255 - i); }
};

// The lobby's side: whole blocks enciphered with the first 16 key bytes; a partial last block
// is zero-padded.
std::vector<BYTE> Encipher(const void* p, size_t n, const BYTE* pKey) {
  CAesCipher aes;
  aes.SetKey(pKey, LOBBY_KEY_BITS);
  std::vector<BYTE> in((const BYTE*)p, (const BYTE*)p + n);
  // Rounds up to whole blocks: 24 bytes give (24 + 15) / 16 * 16 = 32, the last 8 of them zero.
  in.resize((n + 15) / 16 * 16, 0);
  std::vector<BYTE> out(in.size());
  for (size_t i = 0; i < in.size(); i += 16) aes.EncryptBlock(&in[i], &out[i]);
  return out;
}

TEST(LobbyDataSink, EachTypeReachesItsHook) {
  Key key;
  CRecordingSink sink;
  SeatRecord r = {};
  r.nUserId = 42;
  strcpy(r.szName, "看客");
  // One enciphered record serves two types, as looker-on and user details both carry a SeatRecord;
  // only the type decides which hook gets it.
  std::vector<BYTE> e = Encipher(&r, sizeof(r), key.ab);
  EXPECT_TRUE(sink.DispatchLobbyData(LOBBY_DATA_LOOKON, e.data(), (DWORD)e.size(), key.ab));
  EXPECT_EQ(42, sink.record.nUserId);
  EXPECT_STREQ("看客", sink.record.szName);
  EXPECT_TRUE(sink.DispatchLobbyData(LOBBY_DATA_USER_DETAILS, e.data(), (DWORD)e.size(), key.ab));

  int32_t an[4] = {655, 21, 4, 3};
  e = Encipher(an, sizeof(an), key.ab);
  EXPECT_TRUE(sink.DispatchLobbyData(LOBBY_DATA_USER_LEFT, e.data(), (DWORD)e.size(), key.ab));
  EXPECT_EQ(21, sink.left.nUserId);

  const char szGame[] = "game data of odd length";
  // sizeof counts the terminator, so the text can be compared as a string although padding follows
  // it in the last block.
  e = Encipher(szGame, sizeof(szGame), key.ab);
  EXPECT_TRUE(sink.DispatchLobbyData(LOBBY_DATA_GAME, e.data(), (DWORD)e.size(), key.ab));
  EXPECT_STREQ(szGame, (const char*)sink.data.data());
  EXPECT_TRUE(sink.DispatchLobbyData(LOBBY_DATA_SNAPSHOT, e.data(), (DWORD)e.size(), key.ab));
  // One entry for each dispatch, in the order sent: no block reached two hooks and none was
  // dropped.
  EXPECT_EQ((std::vector<int>{4, 7, 6, 13, 1}), sink.calls);
}

// A refused block returns FALSE and calls no hook. The sign reply and status types are known to
// the lobby protocol but have no hook here, so they are refused like the unknown 99.
TEST(LobbyDataSink, OtherTypesAndShortBlocksAreNotHandled) {
  Key key;
  CRecordingSink sink;
  int32_t an[4] = {655, 21, 4, 3};
  // 16 bytes are exactly one block and fill a user-left block, so the row with 15 fails by a
  // single byte.
  std::vector<BYTE> e = Encipher(an, sizeof(an), key.ab);
  struct { DWORD dwType; DWORD cbData; } cases[] = {
      {LOBBY_DATA_SIGN_REPLY, 16}, {LOBBY_DATA_STATUS, 16}, {99, 16},
      {LOBBY_DATA_USER_LEFT, 15},  // too short for its block
      {LOBBY_DATA_LOOKON, 16},     // too short for a seat record
      {LOBBY_DATA_SNAPSHOT, 0},    // empty
  };
  for (const auto& c : cases)
    EXPECT_FALSE(sink.DispatchLobbyData(c.dwType, e.data(), c.cbData, key.ab)) << c.dwType;
  EXPECT_TRUE(sink.calls.empty());
}

}  // namespace
