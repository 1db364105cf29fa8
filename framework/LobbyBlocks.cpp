// Deciphering and checked reading of the lobby's WM_COPYDATA blocks; the lobby key file.
#include "framework/LobbyBlocks.h"
#include "net/DailyLog.h"
#include "net/PacketCodec.h"

#include <cstring>

// Turns raw lobby payloads into records that can be used after the payload is freed. A payload
// goes through DecipherLobbyData, which needs the key that LoadLobbyKey read, and then through the
// reader for its record, which checks the length before it copies. Outgoing status blocks are not
// enciphered here; only their type is chosen, from the running-game flag.
DWORD GetLobbyStatusType(const LobbyStatusBlock& block) {
  return block.nGameRunning != 0 ? LOBBY_DATA_STATUS_LOST : LOBBY_DATA_STATUS;
}

static int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

BOOL LoadLobbyKey(LPCSTR pszPath, BYTE* pKey) {
  if (pKey == nullptr) return FALSE;
  memset(pKey, 0, LOBBY_KEY_BYTES);
  if (pszPath == nullptr) return FALSE;
  // There is room for 257 characters and the terminator, one more than a key has. A value that is
  // too long therefore reads as 257 characters and fails the length test instead of being cut to a
  // valid 256.
  char szHex[2 * LOBBY_KEY_BYTES + 2] = "";
  GetPrivateProfileStringA("Keys", "Lobby", "", szHex, sizeof(szHex), pszPath);
  if (strlen(szHex) != 2 * LOBBY_KEY_BYTES) {
    LogPrintf("lobby key missing or of the wrong length in %s", pszPath);
    return FALSE;
  }
  for (int i = 0; i < LOBBY_KEY_BYTES; ++i) {
    int nHigh = HexDigit(szHex[2 * i]);
    int nLow = HexDigit(szHex[2 * i + 1]);
    if (nHigh < 0 || nLow < 0) {
      // Digits before the bad one have already filled part of the key, so it is zeroed again.
      memset(pKey, 0, LOBBY_KEY_BYTES);
      memset(szHex, 0, sizeof(szHex));
      LogPrintf("lobby key in %s is not hexadecimal", pszPath);
      return FALSE;
    }
    // Two digits make one byte, high digit first: "1F" gives 1 * 16 + 15 = 31.
    pKey[i] = (BYTE)(nHigh * 16 + nLow);
  }
  memset(szHex, 0, sizeof(szHex));
  return TRUE;
}

BYTE* DecipherLobbyData(const BYTE* pKey, const BYTE* pInput, int nLength, int* pnLength) {
  if (pnLength != nullptr) *pnLength = 0;
  if (pKey == nullptr || pInput == nullptr || nLength <= 0 || pnLength == nullptr) {
    LogPrintf("lobby data dropped: %d bytes", nLength);
    return nullptr;
  }
  // The cipher works on whole 16-byte blocks: a payload of another length deciphers into
  // more bytes than it has.
  CCipherStage cipher;
  int nOut = 0;
  // This first pass has no output buffer and only obtains the size to allocate. A size below
  // nLength is refused because the caller is told it may read nLength bytes.
  if (!cipher.Transform(pKey, LOBBY_KEY_BITS, pInput, nLength, nullptr, &nOut,
                        CODEC_AES | CODEC_DECODE) || nOut < nLength) {
    LogPrintf("lobby data of %d bytes cannot be deciphered", nLength);
    return nullptr;
  }
  BYTE* pOut = new BYTE[nOut];
  memset(pOut, 0, nOut);
  if (!cipher.Transform(pKey, LOBBY_KEY_BITS, pInput, nLength, pOut, &nOut,
                        CODEC_AES | CODEC_DECODE)) {
    LogPrintf("lobby data of %d bytes cannot be deciphered", nLength);
    delete[] pOut;
    return nullptr;
  }
  *pnLength = nLength;
  return pOut;
}

// The length is a minimum: a longer block passes, and the readers copy only the record at its
// start.
static BOOL CheckLength(int nLength, int nNeeded, LPCSTR pszWhat) {
  if (nLength >= nNeeded) return TRUE;
  LogPrintf("lobby %s dropped: %d bytes, %d needed", pszWhat, nLength, nNeeded);
  return FALSE;
}

BOOL ReadLobbySeatRecord(const BYTE* pData, int nLength, SeatRecord* pRecord) {
  if (pData == nullptr || pRecord == nullptr ||
      !CheckLength(nLength, sizeof(SeatRecord), "seat record"))
    return FALSE;
  memcpy(pRecord, pData, sizeof(*pRecord));
  // A text may fill its whole field without a terminator, so the last byte of each is overwritten.
  pRecord->szName[sizeof(pRecord->szName) - 1] = '\0';
  pRecord->szNickName[sizeof(pRecord->szNickName) - 1] = '\0';
  pRecord->szLevelTitle[sizeof(pRecord->szLevelTitle) - 1] = '\0';
  pRecord->szLookOnText[sizeof(pRecord->szLookOnText) - 1] = '\0';
  return TRUE;
}

BOOL ReadLobbyUserLeft(const BYTE* pData, int nLength, LobbyUserLeftBlock* pBlock) {
  if (pData == nullptr || pBlock == nullptr ||
      !CheckLength(nLength, sizeof(LobbyUserLeftBlock), "user-left block"))
    return FALSE;
  memcpy(pBlock, pData, sizeof(*pBlock));
  return TRUE;
}

BOOL ReadLobbySignReply(const BYTE* pData, int nLength, LobbySignReply* pReply) {
  if (pData == nullptr || pReply == nullptr ||
      !CheckLength(nLength, sizeof(LobbySignReply), "sign reply"))
    return FALSE;
  memcpy(pReply, pData, sizeof(*pReply));
  pReply->szSign[LOBBY_SIGN_SIZE - 1] = '\0';
  return TRUE;
}

// Both values must match; the same table number with another lobby window is not this client's
// table.
BOOL IsUserLeftForOwnTable(const LobbyUserLeftBlock& block, int nOwnTable, int nOwnLobbyWnd) {
  return block.nTableNo == nOwnTable && block.nLobbyWnd == nOwnLobbyWnd;
}

CString AppendSignQuery(LPCSTR pszAddress, int nUserId, LPCSTR pszSign) {
  CString str(pszAddress != nullptr ? pszAddress : "");
  // With user 5 and sign "ab", "page" becomes "page?uid=5&sign=ab" and "page?x=1" becomes
  // "page?x=1&uid=5&sign=ab".
  str.AppendFormat("%cuid=%d&sign=%s", str.Find('?') >= 0 ? '&' : '?', nUserId,
                   pszSign != nullptr ? pszSign : "");
  return str;
}
