// Test peer: accepts client connections on 127.0.0.1 and answers the requests of
// TestPeerProtocol.h, one thread per connection, until it is sent SIGTERM.
// With --raw-port-file a second listener echoes raw bytes, the baseline of the round-trip
// benchmark.
//   vorn_test_peer --port-file FILE [--port N] [--raw-port-file FILE]
#include "standin/peer/PeerConnection.h"
#include "standin/peer/TestPeerProtocol.h"

#include "net/PacketCodec.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {
volatile sig_atomic_t g_bStop = 0;

void OnSignal(int) { g_bStop = 1; }

DWORD ReadWord(const MessageRecord& r, int nIndex) {
  if (r.length < (nIndex + 1) * 4)
    return 0;
  return ReadLe32(r.payload + nIndex * 4);
}

BOOL Reply(CPeerConnection& conn, const PeerMessage& m, const BYTE* pData, int nLength) {
  if (!m.bReplyWanted)
    return TRUE;
  MessageRecord reply = {};
  reply.head[1] = PEER_REPLY_OK;
  reply.length = nLength;
  reply.payload = (BYTE*)pData;
  return conn.SendReply(m.nRequestId, reply);
}

void Serve(int fd) {
  PeerCodec codec = {kPeerTestKey, 128, CODEC_AES, 0, PEER_LARGEST_PIECE};
  CPeerConnection conn(fd, codec);
  while (!g_bStop) {
    PeerMessage m;
    int nResult = conn.ReadMessage(m, 200);
    if (nResult < 0)
      break;
    if (nResult == 0)
      continue;
    BOOL bOk = TRUE;
    const MessageRecord& r = m.record;
    switch (r.head[1]) {
      case PEER_ECHO:
        bOk = Reply(conn, m, r.payload, r.length);
        break;
      case PEER_DELAY:
        usleep(ReadWord(r, 0) * 1000);
        bOk = Reply(conn, m, r.payload, r.length);
        break;
      case PEER_TWICE:
        bOk = Reply(conn, m, r.payload, r.length) && Reply(conn, m, r.payload, r.length);
        break;
      case PEER_PUSH: {
        DWORD dwCount = ReadWord(r, 0), dwSize = ReadWord(r, 1);
        std::vector<BYTE> data(dwSize > 65536 ? 65536 : dwSize);
        for (size_t i = 0; i < data.size(); ++i) data[i] = PeerPatternByte((int)i);
        for (DWORD i = 0; i < dwCount && bOk; ++i) {
          MessageRecord note = {};
          note.head[1] = PEER_NOTE_ID + i;
          note.length = (int32_t)data.size();
          note.payload = data.empty() ? NULL : data.data();
          bOk = conn.SendNotification(note, i);
        }
        if (bOk)
          bOk = Reply(conn, m, NULL, 0);
        break;
      }
      case PEER_CLOSE:
        bOk = FALSE;
        break;
      case PEER_BIG: {
        DWORD dwSize = ReadWord(r, 0);
        std::vector<BYTE> data(dwSize > 262144 ? 262144 : dwSize);
        for (size_t i = 0; i < data.size(); ++i) data[i] = PeerPatternByte((int)i);
        bOk = Reply(conn, m, data.data(), (int)data.size());
        break;
      }
      case PEER_GARBAGE: {
        const BYTE kZero[8] = {0};
        bOk = conn.SendRawBytes(kZero, sizeof(kZero));
        break;
      }
      case PEER_GREETING:
        bOk = Reply(conn, m, (const BYTE*)conn.GetGreeting().data(),
                    (int)conn.GetGreeting().size());
        break;
      default:
        fprintf(stderr, "test peer: unknown request %u\n", r.head[1]);
        break;
    }
    FreeMessageRecord(&m.record);
    if (!bOk)
      break;
  }
}
// Echoes whatever arrives until the other side closes.
void ServeRaw(int fd) {
  BYTE buffer[8192];
  while (!g_bStop) {
    pollfd p = {fd, POLLIN, 0};
    if (poll(&p, 1, 200) == 0)
      continue;
    ssize_t n = recv(fd, buffer, sizeof(buffer), 0);
    if (n <= 0 || send(fd, buffer, (size_t)n, MSG_NOSIGNAL) != n)
      break;
  }
  close(fd);
}

BOOL WritePortFile(const char* pszPath, int nPort) {
  std::string strTemp = std::string(pszPath) + ".tmp";
  FILE* f = fopen(strTemp.c_str(), "w");
  if (!f)
    return FALSE;
  fprintf(f, "%d\n", nPort);
  fclose(f);
  return rename(strTemp.c_str(), pszPath) == 0;
}
}  // namespace

int main(int argc, char** argv) {
  const char* pszPortFile = NULL;
  const char* pszRawPortFile = NULL;
  int nPort = 0;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (strcmp(argv[i], "--port-file") == 0)
      pszPortFile = argv[i + 1];
    else if (strcmp(argv[i], "--raw-port-file") == 0)
      pszRawPortFile = argv[i + 1];
    else if (strcmp(argv[i], "--port") == 0)
      nPort = atoi(argv[i + 1]);
  }
  signal(SIGTERM, OnSignal);
  signal(SIGINT, OnSignal);
  signal(SIGPIPE, SIG_IGN);
  CPeerListener listener;
  if (!listener.Listen("127.0.0.1", nPort)) {
    fprintf(stderr, "test peer: cannot listen on port %d\n", nPort);
    return 1;
  }
  CPeerListener raw;
  if (pszRawPortFile && !raw.Listen("127.0.0.1", 0))
    return 1;
  if ((pszRawPortFile && !WritePortFile(pszRawPortFile, raw.GetPort())) ||
      (pszPortFile && !WritePortFile(pszPortFile, listener.GetPort())))
    return 1;
  std::vector<std::thread> threads;
  while (!g_bStop) {
    int fd = listener.Accept(pszRawPortFile ? 100 : 200);
    if (fd >= 0)
      threads.emplace_back(Serve, fd);
    if (pszRawPortFile && (fd = raw.Accept(100)) >= 0)
      threads.emplace_back(ServeRaw, fd);
  }
  listener.Close();
  raw.Close();
  for (std::thread& t : threads) t.join();
  return 0;
}
