// Fuzz target: arbitrary bytes as a block the lobby sends by WM_COPYDATA. The first byte
// picks the block's type and whether the rest arrives as it is (the fuzzer's own cipher text)
// or enciphered here with the lobby key first, so the deciphered block is the fuzzer's; the
// sink hands a snapshot to the seat table, as the main frame does.
#include "FuzzInput.h"

#include "framework/LobbyBlocks.h"
#include "framework/LobbyDataSink.h"
#include "framework/SeatTable.h"
#include "net/AesCipher.h"

#include <vector>

namespace {

const BYTE* LobbyKey() {
  static BYTE s_abKey[LOBBY_KEY_BYTES];
  for (int i = 0; i < LOBBY_KEY_BYTES; ++i)
    s_abKey[i] = static_cast<BYTE>(0x40 + i * 7);
  return s_abKey;
}

class CFuzzSink : public CLobbyDataSink {
public:
  CSeatTable m_seats;

protected:
  void OnLobbySnapshot(const BYTE* pData, int nLength) override {
    Touch(pData, nLength);
    m_seats.ApplyLobbySnapshot(pData, nLength, 1001, 0, FALSE);
  }
  void OnLookerOnArrived(const SeatRecord& record) override {
    CheckRecord(record);
    m_seats.AddLookerOn(record);
  }
  void OnLobbyUserLeft(const LobbyUserLeftBlock& block) override {
    IsUserLeftForOwnTable(block, 3, 0x1234);
  }
  void OnLobbyUserDetails(const SeatRecord& record) override { CheckRecord(record); }
  void OnLobbyData(const BYTE* pData, int nLength) override { Touch(pData, nLength); }

private:
  static void CheckRecord(const SeatRecord& record) {
    Check(std::memchr(record.szName, 0, sizeof(record.szName)) != nullptr);
    Check(std::memchr(record.szNickName, 0, sizeof(record.szNickName)) != nullptr);
    Check(std::memchr(record.szLevelTitle, 0, sizeof(record.szLevelTitle)) != nullptr);
    Check(std::memchr(record.szLookOnText, 0, sizeof(record.szLookOnText)) != nullptr);
  }
};

// Header byte: bits 0-2 the type, bit 3 enciphered here, bit 4 padded to whole blocks.
void FuzzDispatch(const BYTE* p, int n) {
  if (n < 1)
    return;
  const DWORD adwTypes[] = {LOBBY_DATA_SNAPSHOT, LOBBY_DATA_LOOKON, LOBBY_DATA_USER_LEFT,
                            LOBBY_DATA_USER_DETAILS, LOBBY_DATA_GAME, LOBBY_DATA_STATUS,
                            LOBBY_DATA_SIGN_REPLY, 0};
  const DWORD dwType = adwTypes[p[0] & 7];
  const BYTE* pBody = p + 1;
  int nBody = n - 1;
  std::vector<BYTE> padded;
  if (p[0] & 8) {
    CAesCipher cipher;
    Check(cipher.SetKey(LobbyKey(), LOBBY_KEY_BITS));
    const int nBlocks = (nBody + 15) / 16;
    padded.assign(nBlocks * 16, 0);
    for (int i = 0; i < nBlocks; ++i) {
      BYTE abPlain[16] = {};
      std::memcpy(abPlain, pBody + i * 16, nBody - i * 16 < 16 ? nBody - i * 16 : 16);
      cipher.EncryptBlock(abPlain, &padded[i * 16]);
    }
    if (p[0] & 16)
      nBody = static_cast<int>(padded.size());
  } else {
    padded.assign(pBody, pBody + nBody);
  }
  // A block of its own size, so a read beyond the length given is an overrun.
  BYTE* pBlock = static_cast<BYTE*>(std::malloc(nBody ? nBody : 1));
  if (nBody)
    std::memcpy(pBlock, padded.data(), nBody);
  CFuzzSink sink;
  sink.DispatchLobbyData(dwType, pBlock, nBody, LobbyKey());
  std::free(pBlock);
}

// The deciphered blocks' readers over the plain bytes.
void FuzzReaders(const BYTE* p, int n) {
  SeatRecord record;
  ReadLobbySeatRecord(p, n, &record);
  LobbyUserLeftBlock left;
  if (ReadLobbyUserLeft(p, n, &left))
    IsUserLeftForOwnTable(left, left.nTableNo, left.nLobbyWnd);
  LobbySignReply sign;
  if (ReadLobbySignReply(p, n, &sign)) {
    Check(std::memchr(sign.szSign, 0, sizeof(sign.szSign)) != nullptr);
    TouchText(AppendSignQuery("http://game.example.net/page?x=1", sign.nUserId, sign.szSign));
    TouchText(AppendSignQuery(sign.szSign, sign.nUserId, "sign"));
  }
  int nLength = -1;
  BYTE* pPlain = DecipherLobbyData(LobbyKey(), p, n, &nLength);
  if (pPlain) {
    Check(nLength == n);
    Touch(pPlain, nLength);
    delete[] pPlain;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize) {
  if (nSize > 64 * 1024)
    return 0;
  const int n = static_cast<int>(nSize);
  FuzzDispatch(pData, n);
  if (n > 1)
    FuzzReaders(pData + 1, n - 1);
  return 0;
}
