// Round-trip benchmark of the message socket (run under Wine) against the native test peer:
// median and 99th percentile of request/reply round trips for 32 and 3092-byte payloads, and
// a raw TCP ping-pong of the same sizes in the same run for comparison. Run by run.sh.
#include "net/PacketCodec.h"
#include "net/PacketSocket.h"
#include "standin/peer/TestPeerProtocol.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {
const int kRounds = 2000;
const char kGreeting[] = "Hello! Dovra.";

double NowMicroseconds() {
  static LARGE_INTEGER s_freq = {};
  if (s_freq.QuadPart == 0) QueryPerformanceFrequency(&s_freq);
  LARGE_INTEGER now;
  QueryPerformanceCounter(&now);
  return (double)now.QuadPart * 1e6 / (double)s_freq.QuadPart;
}

void Report(const char* pszWhat, int nSize, std::vector<double>& samples) {
  if (samples.empty()) {
    printf("%-14s %5d bytes: failed\n", pszWhat, nSize);
    return;
  }
  std::sort(samples.begin(), samples.end());
  double dMedian = samples[samples.size() / 2];
  double dP99 = samples[std::min(samples.size() - 1, samples.size() * 99 / 100)];
  printf("%-14s %5d bytes: median %8.1f us   p99 %8.1f us   (%zu rounds)\n", pszWhat, nSize,
         dMedian, dP99, samples.size());
}

std::vector<double> SocketRounds(CPacketSocket& s, int nSize) {
  std::vector<BYTE> payload(nSize, 0x5A);
  ReceiveInfo options = {};
  options.dwExtra = 1;
  MessageRecord request = {};
  request.head[1] = PEER_ECHO;
  request.length = nSize;
  request.payload = payload.data();
  std::vector<double> samples;
  for (int i = 0; i < kRounds; ++i) {
    MessageRecord reply = {};
    BOOL bTimedOut = FALSE;
    double dStart = NowMicroseconds();
    BOOL bOk = s.SendRequest(&options, &request, &reply, &bTimedOut, 5000, 0, 0, FALSE, NULL, 0);
    double dEnd = NowMicroseconds();
    FreeMessageRecord(&reply);
    if (!bOk) return std::vector<double>();
    samples.push_back(dEnd - dStart);
  }
  return samples;
}

std::vector<double> RawRounds(int nPort, int nSize) {
  std::vector<double> samples;
  SOCKET s = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
  sockaddr_in addr = {};
  addr.sin_family = AF_INET;
  addr.sin_port = htons((u_short)nPort);
  addr.sin_addr.s_addr = inet_addr("127.0.0.1");
  BOOL bNoDelay = TRUE;
  setsockopt(s, IPPROTO_TCP, TCP_NODELAY, (const char*)&bNoDelay, sizeof(bNoDelay));
  if (connect(s, (const sockaddr*)&addr, sizeof(addr)) != 0) {
    closesocket(s);
    return samples;
  }
  std::vector<char> out(nSize, 0x5A), in(nSize);
  for (int i = 0; i < kRounds; ++i) {
    double dStart = NowMicroseconds();
    if (send(s, out.data(), nSize, 0) != nSize) break;
    int nGot = 0;
    while (nGot < nSize) {
      int n = recv(s, in.data() + nGot, nSize - nGot, 0);
      if (n <= 0) break;
      nGot += n;
    }
    if (nGot != nSize) break;
    samples.push_back(NowMicroseconds() - dStart);
  }
  closesocket(s);
  return samples;
}
}  // namespace

int main() {
  const char* pszPeer = getenv("VORN_PEER_PORT");
  const char* pszRaw = getenv("VORN_RAW_PORT");
  if (!pszPeer || !pszRaw) {
    fprintf(stderr, "run through bench/net_socket/run.sh\n");
    return 2;
  }
  WSADATA data;
  WSAStartup(MAKEWORD(2, 2), &data);
  CPacketSocket::RegisterSocketWindowClass();
  CPacketSocket s(kPeerTestKey, 128, CODEC_AES, 0, TRUE, PEER_LARGEST_PIECE);
  if (!s.Open("127.0.0.1", atoi(pszPeer), 5, NULL, 0, FALSE, kGreeting, sizeof(kGreeting), 0)) {
    fprintf(stderr, "cannot connect to the test peer\n");
    return 1;
  }
  for (int nSize : {32, 3092}) {
    std::vector<double> socketSamples = SocketRounds(s, nSize);
    std::vector<double> rawSamples = RawRounds(atoi(pszRaw), nSize);
    Report("socket request", nSize, socketSamples);
    Report("raw TCP", nSize, rawSamples);
  }
  s.Close();
  return 0;
}
