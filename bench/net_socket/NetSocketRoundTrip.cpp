// Round-trip benchmark of the message socket (run under Wine) against the native test peer:
// median and 99th percentile of request/reply round trips for 32 and 3092-byte payloads, and
// in the same run the reference, a raw WSAAsyncSelect ping-pong of the same sizes (send, wait
// for FD_READ on a hidden window, recv), with a blocking send/recv ping-pong beside it. Then
// the cost of each single call the socket's round trip is made of. Run by run.sh.
#include "net/Packet.h"
#include "net/PacketCodec.h"
#include "net/PacketSocket.h"
#include "net/SysUtil.h"
#include "standin/peer/TestPeerProtocol.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {
// Round trips per payload size. A complete run yields this many samples for each of the three
// ping-pongs.
const int kRounds = 2000;
const int kCalls = 5000;
const char kGreeting[] = "Hello! Dovra.";
// The step costs post WM_APP + 2 instead, so that their message filter and the one for socket
// events never take each other's messages.
const UINT WM_RAW_SELECT = WM_APP + 1;

double NowMicroseconds() {
  // The counter's frequency is fixed while the system runs, so it is read once. At 10 MHz, 50
  // ticks come out as 50 x 1e6 / 1e7 = 5 us.
  static LARGE_INTEGER s_freq = {};
  if (s_freq.QuadPart == 0) QueryPerformanceFrequency(&s_freq);
  LARGE_INTEGER now;
  QueryPerformanceCounter(&now);
  return (double)now.QuadPart * 1e6 / (double)s_freq.QuadPart;
}

// Works on a copy, so the caller's samples keep their order. An even count gives the upper of the
// two middle values, and an empty list gives 0, which Report takes as having no reference.
double Median(std::vector<double> samples) {
  if (samples.empty()) return 0;
  std::sort(samples.begin(), samples.end());
  return samples[samples.size() / 2];
}

// Sorts the caller's samples in place. An empty list is reported as a failure, and a reference of
// 0 leaves the ratio out.
void Report(const char* pszWhat, int nSize, std::vector<double>& samples, double dReference) {
  if (samples.empty()) {
    printf("%-22s %5d bytes: failed\n", pszWhat, nSize);
    return;
  }
  std::sort(samples.begin(), samples.end());
  double dMedian = samples[samples.size() / 2];
  // With 2000 samples this is index 1980, which leaves 19 slower ones above it. The empty case has
  // already returned, so size() - 1 cannot wrap.
  double dP99 = samples[std::min(samples.size() - 1, samples.size() * 99 / 100)];
  printf("%-22s %5d bytes: median %8.1f us   p99 %8.1f us", pszWhat, nSize, dMedian, dP99);
  if (dReference > 0) printf("   %5.2fx the WSAAsyncSelect ping-pong", dMedian / dReference);
  printf("\n");
}

// Times SendRequest alone, from call to filled reply. One failed request throws all samples away,
// so Report prints a failure and not a median of a partial run.
std::vector<double> SocketRounds(CPacketSocket& s, int nSize) {
  std::vector<BYTE> payload(nSize, 0x5A);
  ReceiveInfo options = {};
  options.dwExtra = 1;
  MessageRecord request = {};
  request.head[1] = PEER_ECHO;
  request.length = nSize;
  // The record only points at the bytes, so payload has to outlive the loop.
  request.payload = payload.data();
  std::vector<double> samples;
  for (int i = 0; i < kRounds; ++i) {
    MessageRecord reply = {};
    BOOL bTimedOut = FALSE;
    double dStart = NowMicroseconds();
    BOOL bOk = s.SendRequest(&options, &request, &reply, &bTimedOut, 5000, 0, 0, FALSE, NULL, 0);
    double dEnd = NowMicroseconds();
    // The reply is released outside the timed span and before the result is tested, so the failing
    // path releases it too.
    FreeMessageRecord(&reply);
    if (!bOk) return std::vector<double>();
    samples.push_back(dEnd - dStart);
  }
  return samples;
}

// Returns a connected, blocking socket that the caller must close, or INVALID_SOCKET when the
// connection fails.
SOCKET ConnectRaw(int nPort) {
  SOCKET s = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
  sockaddr_in addr = {};
  addr.sin_family = AF_INET;
  addr.sin_port = htons((u_short)nPort);
  addr.sin_addr.s_addr = inet_addr("127.0.0.1");
  // Without this, Nagle's algorithm could hold back small segments until earlier data is
  // acknowledged, and the samples would show that delay.
  BOOL bNoDelay = TRUE;
  setsockopt(s, IPPROTO_TCP, TCP_NODELAY, (const char*)&bNoDelay, sizeof(bNoDelay));
  if (connect(s, (const sockaddr*)&addr, sizeof(addr)) != 0) {
    closesocket(s);
    return INVALID_SOCKET;
  }
  return s;
}

// A failed connection gives no samples. A failure part way stops the run but keeps the rounds
// already completed.
std::vector<double> BlockingRounds(int nPort, int nSize) {
  std::vector<double> samples;
  SOCKET s = ConnectRaw(nPort);
  if (s == INVALID_SOCKET) return samples;
  std::vector<char> out(nSize, 0x5A), in(nSize);
  for (int i = 0; i < kRounds; ++i) {
    double dStart = NowMicroseconds();
    if (send(s, out.data(), nSize, 0) != nSize) break;
    int nGot = 0;
    // TCP keeps no message boundaries, so a 3092-byte echo may arrive in pieces. A close or an
    // error leaves nGot short, and the test after the loop then ends the run.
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

// The least a WSAAsyncSelect round trip costs: one thread, one hidden window, one send, the
// FD_READ messages taken off the queue and a recv for each until the echo is complete.
std::vector<double> AsyncSelectRounds(int nPort, int nSize) {
  std::vector<double> samples;
  SOCKET s = ConnectRaw(nPort);
  if (s == INVALID_SOCKET) return samples;
  HWND hWnd = CreateWindowExA(0, SOCKET_WINDOW_CLASS, "", WS_POPUP, 0, 0, 0, 0, NULL, NULL,
                              GetModuleHandleA(NULL), NULL);
  // WSAAsyncSelect also makes the socket non-blocking, which is why it comes after ConnectRaw's
  // blocking connect.
  if (hWnd == NULL || WSAAsyncSelect(s, hWnd, WM_RAW_SELECT, FD_READ | FD_CLOSE) != 0) {
    closesocket(s);
    if (hWnd) DestroyWindow(hWnd);
    return samples;
  }
  std::vector<char> out(nSize, 0x5A), in(nSize);
  for (int i = 0; i < kRounds; ++i) {
    double dStart = NowMicroseconds();
    if (send(s, out.data(), nSize, 0) != nSize) break;
    int nGot = 0;
    MSG msg;
    // The filter takes only this window's socket events. Testing for above 0 also ends the loop on
    // an error, which GetMessage reports as -1.
    while (nGot < nSize && GetMessageA(&msg, hWnd, WM_RAW_SELECT, WM_RAW_SELECT) > 0) {
      if (WSAGETSELECTEVENT(msg.lParam) != FD_READ) break;
      // Calling recv re-enables the FD_READ notification, so data left over brings another
      // message. A recv that finds nothing returns an error and leaves nGot as it was.
      int n = recv(s, in.data() + nGot, nSize - nGot, 0);
      if (n > 0) nGot += n;
    }
    if (nGot != nSize) break;
    samples.push_back(NowMicroseconds() - dStart);
  }
  closesocket(s);
  DestroyWindow(hWnd);
  return samples;
}

// Median cost of one call, over kCalls calls.
double CallCost(const std::function<void()>& call) {
  std::vector<double> samples;
  samples.reserve(kCalls);
  for (int i = 0; i < kCalls; ++i) {
    double dStart = NowMicroseconds();
    // The sample also holds the std::function call and about one clock reading, which weigh most
    // on the cheapest steps.
    call();
    samples.push_back(NowMicroseconds() - dStart);
  }
  return Median(samples);
}

// A second thread that sets an event each time it is woken: one cross-thread hand-over.
struct CWakeThread {
  // Both events reset themselves when a wait succeeds, so one SetEvent lets exactly one wait
  // through. These initialisers run before the constructor's body, so the thread starts with its
  // events and stop flag ready.
  HANDLE hGo = CreateEventA(NULL, FALSE, FALSE, NULL);
  HANDLE hDone = CreateEventA(NULL, FALSE, FALSE, NULL);
  volatile LONG nStop = 0;
  HANDLE hThread = NULL;
  static DWORD WINAPI Run(LPVOID p) {
    CWakeThread* pSelf = (CWakeThread*)p;
    while (WaitForSingleObject(pSelf->hGo, INFINITE) == WAIT_OBJECT_0 && !pSelf->nStop)
      SetEvent(pSelf->hDone);
    return 0;
  }
  CWakeThread() { hThread = CreateThread(NULL, 0, Run, this, 0, NULL); }
  ~CWakeThread() {
    // The flag must be set before the wake-up. In the other order the thread could answer once
    // more and go back to sleep, and the wait below would run to its 2000 ms limit.
    InterlockedExchange(&nStop, 1);
    SetEvent(hGo);
    WaitForSingleObject(hThread, 2000);
    CloseHandle(hThread);
    CloseHandle(hGo);
    CloseHandle(hDone);
  }
};

// What single calls cost under Wine: each one the round trip makes, or once made.
void ReportStepCosts(int nRawPort) {
  printf("cost of single calls (median of %d):\n", kCalls);
  SOCKET s = ConnectRaw(nRawPort);
  HWND hWnd = CreateWindowExA(0, SOCKET_WINDOW_CLASS, "", WS_POPUP, 0, 0, 0, 0, NULL, NULL,
                              GetModuleHandleA(NULL), NULL);
  if (s == INVALID_SOCKET || hWnd == NULL) {
    printf("  failed\n");
    return;
  }
  // Puts the socket in non-blocking mode, so the recv step below returns at once with an error
  // although no data has come.
  WSAAsyncSelect(s, hWnd, WM_RAW_SELECT, FD_READ | FD_CLOSE);
  char buffer[64];
  // A manual-reset event, so a successful wait leaves it set and every call of the wait step finds
  // it so.
  HANDLE hEvent = CreateEventA(NULL, TRUE, FALSE, NULL);
  CSyncSection lock;
  struct Step {
    const char* pszWhat;
    std::function<void()> call;
  };
  // The steps run in this order and share hEvent. The SetEvent step leaves it signalled for the
  // wait step after it, so the two must not change places.
  const Step steps[] = {
      {"connected check (SO_CONNECT_TIME)", [&] { IsSocketConnected(s); }},
      {"recv that would block", [&] { recv(s, buffer, sizeof(buffer), 0); }},
      {"WSAAsyncSelect re-arm", [&] { WSAAsyncSelect(s, hWnd, WM_RAW_SELECT, FD_READ | FD_CLOSE); }},
      {"ResetEvent", [&] { ResetEvent(hEvent); }},
      {"SetEvent", [&] { SetEvent(hEvent); }},
      {"wait on a set event", [&] { WaitForSingleObject(hEvent, 0); }},
      {"critical section enter/leave", [&] { CSyncSectionLock guard(lock); }},
      {"PostMessage + GetMessage", [&] {
         MSG msg;
         PostMessageA(hWnd, WM_APP + 2, 0, 0);
         GetMessageA(&msg, hWnd, WM_APP + 2, WM_APP + 2);
       }},
      {"GetTickCount", [&] { GetTickCount(); }},
  };
  for (const Step& step : steps) printf("  %-36s %8.2f us\n", step.pszWhat, CallCost(step.call));
  {
    // The block ends the helper thread before the socket calls below are measured.
    CWakeThread wake;
    printf("  %-36s %8.2f us\n", "event hand-over to a thread and back", CallCost([&] {
             SetEvent(wake.hGo);
             WaitForSingleObject(wake.hDone, 1000);
           }));
  }
  {
    // A 32-byte send and the echo's recv once it is there: the socket calls proper.
    std::vector<double> sends, recvs;
    // 5000 / 5 = 1000 rounds. FD_READ is awaited between the two timed spans, so neither sample
    // includes the wait for the echo.
    for (int i = 0; i < kCalls / 5; ++i) {
      double dStart = NowMicroseconds();
      send(s, buffer, 32, 0);
      sends.push_back(NowMicroseconds() - dStart);
      MSG msg;
      GetMessageA(&msg, hWnd, WM_RAW_SELECT, WM_RAW_SELECT);
      dStart = NowMicroseconds();
      recv(s, buffer, sizeof(buffer), 0);
      recvs.push_back(NowMicroseconds() - dStart);
    }
    printf("  %-36s %8.2f us\n", "send of 32 bytes", Median(sends));
    printf("  %-36s %8.2f us\n", "recv of 32 bytes waiting", Median(recvs));
  }
  for (int nSize : {32, 3092}) {
    // The client's own work on a request and its reply: encode and frame, then check and
    // decode (the peer does the same natively).
    std::vector<BYTE> payload(nSize, 0x5A);
    MessageRecord request = {};
    request.head[1] = PEER_ECHO;
    request.length = nSize;
    request.payload = payload.data();
    CByteBuffer body;
    WriteMessageBody(request, body);
    // Declared outside the lambdas because the decode step reads what the last encode call left
    // here, so encode must be measured first.
    CByteBuffer encoded;
    printf("  %-30s %5d %8.2f us\n", "encode + packet of", nSize, CallCost([&] {
             encoded.Clear();
             encoded.Append(body.GetPointer(), body.GetSize());
             CPacketCodec codec(kPeerTestKey, 128, CODEC_AES, 0);
             codec.Process(encoded, CODEC_ENCODE);
             PacketHeader header = {};
             CByteBuffer packet;
             BuildPacket(encoded.GetPointer(), encoded.GetSize(), header, TRUE, packet);
           }));
    printf("  %-30s %5d %8.2f us\n", "decode of", nSize, CallCost([&] {
             // Decoding changes its buffer in place, so each call works on a fresh copy. The copy
             // and the codec's construction count in the figure.
             CByteBuffer copy;
             copy.Append(encoded.GetPointer(), encoded.GetSize());
             CPacketCodec codec(kPeerTestKey, 128, CODEC_AES, 0);
             codec.Process(copy, CODEC_DECODE);
           }));
  }
  CloseHandle(hEvent);
  closesocket(s);
  DestroyWindow(hWnd);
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
  // AsyncSelectRounds and ReportStepCosts create their windows from SOCKET_WINDOW_CLASS too, so
  // the registration comes before all of them.
  CPacketSocket::RegisterSocketWindowClass();
  CPacketSocket s(kPeerTestKey, 128, CODEC_AES, 0, TRUE, PEER_LARGEST_PIECE);
  if (!s.Open("127.0.0.1", atoi(pszPeer), 5, NULL, 0, FALSE, kGreeting, sizeof(kGreeting), 0)) {
    fprintf(stderr, "cannot connect to the test peer\n");
    return 1;
  }
  // The three ping-pongs of one size run one after another under the same conditions. If the
  // WSAAsyncSelect run fails its median is 0, and the other lines lose their ratio.
  for (int nSize : {32, 3092}) {
    std::vector<double> socketSamples = SocketRounds(s, nSize);
    std::vector<double> asyncSamples = AsyncSelectRounds(atoi(pszRaw), nSize);
    std::vector<double> blockingSamples = BlockingRounds(atoi(pszRaw), nSize);
    double dReference = Median(asyncSamples);
    Report("socket request", nSize, socketSamples, dReference);
    Report("raw WSAAsyncSelect", nSize, asyncSamples, 0);
    Report("raw blocking send/recv", nSize, blockingSamples, dReference);
  }
  s.Close();
  ReportStepCosts(atoi(pszRaw));
  return 0;
}
