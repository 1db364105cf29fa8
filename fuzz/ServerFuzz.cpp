// Fuzz target: arbitrary bytes as the requests that clients send to the stand-in server's
// table, with the ticks of its timers in between. The input is a list of records:
//   +--------+---------+-----------+--------------+
//   | client | request | u16 bytes | body (bytes) |
//   +--------+---------+-----------+--------------+
// client: bits 0-2 the client (0-4), bit 6 the client's connection closes after the request,
// bit 7 a tick of (request x 50) ms instead of a request; request: an index into the ids the
// table knows (and one it does not). The table starts with 1 to 4 humans as the first byte
// says; the bots take a step at most every 800 ms, and an input has at most 64 ticks, so one
// input plays a few tricks, not whole rounds. Every request body, reply and notification is
// also decoded by the message log's field reader.
#include "FuzzInput.h"

#include "standin/server/MessageLog.h"
#include "standin/server/ServerTable.h"

#include <vector>

namespace {

const DWORD kRequestIds[] = {
    REQUEST_CHECK_VERSION, REQUEST_ENTER_GAME, REQUEST_READY, REQUEST_READY_CHECKED,
    REQUEST_LEAVE_SEAT, REQUEST_ASK_LEAVE, REQUEST_GAME_RUNNING, REQUEST_GAME_DATA,
    REQUEST_CHAT, REQUEST_CHAT_QUIET, REQUEST_CALL_PLAYER, REQUEST_VALUE_201180,
    REQUEST_NET_STATS, REQUEST_CHANGE_TABLE, REQUEST_RANDOM_TABLE, REQUEST_SAFEBOX_QUERY,
    REQUEST_SAFEBOX_QUERY2, REQUEST_SAFEBOX_DEPOSIT, REQUEST_SAFEBOX_WITHDRAW, REQ_CALL_TRUMP,
    REQ_PLAY_CARDS, REQ_ASK_SEE_CARDS, REQ_ANSWER_LOOK_ON, REQ_EXIT, REQ_EXIT_ANSWER,
    REQ_CONNECTIONS, 123456};
const int kRequestCount = sizeof(kRequestIds) / sizeof(kRequestIds[0]);

class CDecodingOutput : public ITableOutput {
public:
  int m_nNotifications = 0;
  void Notify(int nClient, DWORD dwId, const void* pPayload, int nLength) override {
    Check(nLength >= 0 && (nLength == 0 || pPayload != nullptr));
    Touch(pPayload, nLength);
    CMessageLog::DecodeFields(dwId, FALSE, static_cast<const BYTE*>(pPayload), nLength);
    ++m_nNotifications;
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize) {
  if (nSize < 1 || nSize > 32 * 1024)
    return 0;
  ServerConfig config;
  config.nHumanSeats = 1 + pData[0] % 4;
  config.dwSeed = 7;
  config.nBotDelayMs = 800;
  config.nDealMs = 0;
  config.nTrickPauseMs = 0;
  config.nRulesClockScale = 1000;
  CDecodingOutput output;
  CServerTable table(config, &output, nullptr);
  DWORD dwNow = GetTickCount();
  int nTicks = 0;
  size_t i = 1;
  while (i + 4 <= nSize) {
    const BYTE byClient = pData[i];
    const BYTE byRequest = pData[i + 1];
    const int nLength = pData[i + 2] | (pData[i + 3] << 8);
    i += 4;
    if (byClient & 0x80) {
      if (++nTicks > 64)
        break;
      dwNow += byRequest * 50u;
      table.OnTick(dwNow);
      table.GetWaitMs(dwNow);
      continue;
    }
    const int nBody = nLength < static_cast<int>(nSize - i) ? nLength : static_cast<int>(nSize - i);
    // The body in a block of its own size, so a read past it is an overrun.
    BYTE* pBody = static_cast<BYTE*>(std::malloc(nBody ? nBody : 1));
    if (nBody)
      std::memcpy(pBody, pData + i, nBody);
    i += nBody;
    const DWORD dwRequest = kRequestIds[byRequest % kRequestCount];
    CMessageLog::DecodeFields(dwRequest, FALSE, pBody, nBody);
    ServerReply reply;
    table.OnRequest((byClient & 7) % 5, dwRequest, pBody, nBody, reply);
    std::free(pBody);
    Touch(reply.payload.data(), static_cast<int>(reply.payload.size()));
    CMessageLog::DecodeFields(dwRequest, TRUE, reply.payload.data(),
                              static_cast<int>(reply.payload.size()));
    if (byClient & 0x40)
      table.OnClientClosed((byClient & 7) % 5);
  }
  return 0;
}
