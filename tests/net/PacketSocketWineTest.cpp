// The message socket under Wine against the native test peer over 127.0.0.1: requests and
// replies with fragments both ways, time-outs, late replies, notifications, closing, the
// derived-class hooks and the read deadline on a message that stops arriving.
#include "net/PacketSocket.h"

#include "net/DailyLog.h"
#include "net/Packet.h"
#include "net/PacketCodec.h"
#include "standin/peer/TestPeerProtocol.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {
const char kGreeting[] = "Hello! Dovra.";

int EnvPort(const char* pszName) {
  const char* psz = getenv(pszName);
  return psz ? atoi(psz) : 0;
}

std::vector<BYTE> Pattern(int n) {
  std::vector<BYTE> v(n);
  for (int i = 0; i < n; ++i) v[i] = PeerPatternByte(i);
  return v;
}

std::vector<BYTE> Words(std::initializer_list<DWORD> words) {
  std::vector<BYTE> v;
  for (DWORD w : words)
    for (int i = 0; i < 4; ++i) v.push_back((BYTE)(w >> (8 * i)));
  return v;
}

// A received WM_SOCKET_MESSAGE, copied out and released.
struct Received {
  HWND hWnd;  // the window it was posted to (null for the thread)
  ReceiveInfo info;
  DWORD dwId;
  std::vector<BYTE> payload;
};

// Waits up to dwWait ms for socket messages on this thread's queue.
std::vector<Received> Collect(size_t nWanted, DWORD dwWait) {
  std::vector<Received> out;
  DWORD dwStart = GetTickCount();
  while (out.size() < nWanted && GetTickCount() - dwStart < dwWait) {
    MSG msg;
    if (!PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE)) {
      MsgWaitForMultipleObjects(0, NULL, FALSE, 20, QS_ALLINPUT);
      continue;
    }
    if (msg.message != WM_SOCKET_MESSAGE) {
      DispatchMessageA(&msg);
      continue;
    }
    ReceiveInfo* pInfo = (ReceiveInfo*)msg.wParam;
    MessageRecord* pRecord = (MessageRecord*)msg.lParam;
    Received r;
    r.hWnd = msg.hwnd;
    r.info = *pInfo;
    r.dwId = pRecord->head[1];
    if (pRecord->length > 0) r.payload.assign(pRecord->payload, pRecord->payload + pRecord->length);
    ReleaseSocketMessage(pInfo, pRecord);
    out.push_back(r);
  }
  return out;
}

class PacketSocketTest : public ::testing::Test {
protected:
  PacketSocketTest() : m_socket(kPeerTestKey, 128, CODEC_AES, 0, TRUE, PEER_LARGEST_PIECE) {}
  static void SetUpTestSuite() {
    WSADATA data;
    WSAStartup(MAKEWORD(2, 2), &data);
    CPacketSocket::RegisterSocketWindowClass();
    LogOpen("NetSocketTest", LOG_DEFAULT_FLAGS);  // the socket's log lines, beside the test
  }
  void SetUp() override {
    m_nPort = EnvPort("VORN_PEER_PORT");
    ASSERT_NE(0, m_nPort) << "run through run-socket-tests.sh";
    ASSERT_TRUE(Open(m_socket));
  }
  void TearDown() override { m_socket.Close(); }

  BOOL Open(CPacketSocket& s) {
    return s.Open("127.0.0.1", m_nPort, 5, NULL, GetCurrentThreadId(), FALSE, kGreeting,
                  sizeof(kGreeting), 0);
  }

  // One request; answers the call's result, with the reply payload in out.
  BOOL Request(CPacketSocket& s, DWORD dwId, const std::vector<BYTE>& payload, DWORD dwTimeout,
               std::vector<BYTE>* pOut, BOOL* pbTimedOut = NULL, BOOL bWait = TRUE) {
    ReceiveInfo options = {};
    options.dwExtra = bWait ? 1 : 0;
    MessageRecord request = {};
    request.head[1] = dwId;
    request.length = (int32_t)payload.size();
    request.payload = payload.empty() ? NULL : (BYTE*)payload.data();
    MessageRecord reply = {};
    BOOL bTimedOut = FALSE;
    BOOL bOk = s.SendRequest(&options, &request, &reply, &bTimedOut, dwTimeout, 0, 0, FALSE,
                             NULL, 0);
    if (pbTimedOut) *pbTimedOut = bTimedOut;
    if (bOk && bWait) {
      EXPECT_EQ((DWORD)PEER_REPLY_OK, reply.head[1]);
      if (pOut) pOut->assign(reply.payload, reply.payload + reply.length);
    }
    FreeMessageRecord(&reply);
    return bOk;
  }

  int m_nPort;
  CPacketSocket m_socket;
};
}  // namespace

TEST_F(PacketSocketTest, EchoWithFragmentsBothWays) {
  const int kSizes[] = {0, 1, 32, 3092, 3960, 4001, 9000, 40000};
  for (int n : kSizes) {
    std::vector<BYTE> out;
    ASSERT_TRUE(Request(m_socket, PEER_ECHO, Pattern(n), 5000, &out)) << n;
    EXPECT_EQ(Pattern(n), out) << n;
  }
  std::vector<BYTE> big;
  ASSERT_TRUE(Request(m_socket, PEER_BIG, Words({100000}), 5000, &big));
  EXPECT_EQ(Pattern(100000), big);
}

TEST_F(PacketSocketTest, PeerReceivedTheGreetingFrame) {
  std::vector<BYTE> out;
  ASSERT_TRUE(Request(m_socket, PEER_GREETING, {}, 5000, &out));
  EXPECT_EQ(std::vector<BYTE>(kGreeting, kGreeting + sizeof(kGreeting)), out);
}

// The reply of a timed-out request arrives while the next request waits: it is never handed
// to the next request, and it is no error either.
TEST_F(PacketSocketTest, TimeOutThenLateReplyIsIgnored) {
  BOOL bTimedOut = FALSE;
  DWORD dwStart = GetTickCount();
  EXPECT_FALSE(Request(m_socket, PEER_DELAY, Words({2000}), 300, NULL, &bTimedOut));
  DWORD dwElapsed = GetTickCount() - dwStart;
  EXPECT_TRUE(bTimedOut);
  EXPECT_GE(dwElapsed, 280u);
  EXPECT_LT(dwElapsed, 1900u);
  std::vector<BYTE> out;
  ASSERT_TRUE(Request(m_socket, PEER_ECHO, {'n', 'e', 'x', 't'}, 5000, &out));
  EXPECT_EQ(std::vector<BYTE>({'n', 'e', 'x', 't'}), out);
  EXPECT_TRUE(Collect(1, 300).empty());
}

// A reply that comes again after its request was answered is dropped quietly: no event
// reaches the owner, and the connection goes on.
TEST_F(PacketSocketTest, ReplyAfterTheAnswerIsNoError) {
  std::vector<BYTE> out;
  ASSERT_TRUE(Request(m_socket, PEER_TWICE, {'o', 'n', 'e'}, 5000, &out));
  EXPECT_EQ(std::vector<BYTE>({'o', 'n', 'e'}), out);
  EXPECT_TRUE(Collect(1, 500).empty());
  ASSERT_TRUE(Request(m_socket, PEER_ECHO, {'t', 'w', 'o'}, 5000, &out));
  EXPECT_EQ(std::vector<BYTE>({'t', 'w', 'o'}), out);
}

TEST_F(PacketSocketTest, RequestWithoutReplyReturnsAtOnce) {
  DWORD dwStart = GetTickCount();
  EXPECT_TRUE(Request(m_socket, PEER_DELAY, Words({2000}), 10000, NULL, NULL, FALSE));
  EXPECT_LT(GetTickCount() - dwStart, 1000u);
}

TEST_F(PacketSocketTest, NotificationsReachTheOwnerThread) {
  ASSERT_TRUE(Request(m_socket, PEER_PUSH, Words({3, 5000}), 5000, NULL));
  std::vector<Received> got = Collect(3, 3000);
  ASSERT_EQ(3u, got.size());
  for (DWORD i = 0; i < 3; ++i) {
    EXPECT_EQ((HWND)NULL, got[i].hWnd);
    EXPECT_EQ(PEER_NOTE_ID + i, got[i].dwId);
    EXPECT_EQ(Pattern(5000), got[i].payload);
    EXPECT_EQ(i, got[i].info.dwExtra);
    EXPECT_EQ((uint32_t)m_socket.GetConnectionId(), got[i].info.dwConnectionId);
    EXPECT_EQ((uint32_t)m_socket.GetSocket(), got[i].info.dwSocket);
  }
}

TEST_F(PacketSocketTest, OwnerWindowGetsTheMessagesInsteadOfTheThread) {
  HWND hOwner = CreateWindowExA(0, "STATIC", "", 0, 0, 0, 0, 0, HWND_MESSAGE, NULL, NULL, NULL);
  ASSERT_NE((HWND)NULL, hOwner);
  CPacketSocket s(kPeerTestKey, 128, CODEC_AES, 0, TRUE, PEER_LARGEST_PIECE);
  ASSERT_TRUE(s.Open("127.0.0.1", m_nPort, 5, hOwner, GetCurrentThreadId(), FALSE, kGreeting,
                     sizeof(kGreeting), 0));
  ASSERT_TRUE(Request(s, PEER_PUSH, Words({1, 10}), 5000, NULL));
  std::vector<Received> got = Collect(1, 3000);
  ASSERT_EQ(1u, got.size());
  EXPECT_EQ(hOwner, got[0].hWnd);
  EXPECT_EQ((DWORD)PEER_NOTE_ID, got[0].dwId);
  s.Close();
  DestroyWindow(hOwner);
}

// Once the owner window is gone its messages cannot be posted: they are released, nothing
// goes to the thread instead, and requests go on.
TEST_F(PacketSocketTest, OwnerWindowGoneDropsItsMessages) {
  HWND hOwner = CreateWindowExA(0, "STATIC", "", 0, 0, 0, 0, 0, HWND_MESSAGE, NULL, NULL, NULL);
  ASSERT_NE((HWND)NULL, hOwner);
  CPacketSocket s(kPeerTestKey, 128, CODEC_AES, 0, TRUE, PEER_LARGEST_PIECE);
  ASSERT_TRUE(s.Open("127.0.0.1", m_nPort, 5, hOwner, GetCurrentThreadId(), FALSE, kGreeting,
                     sizeof(kGreeting), 0));
  DestroyWindow(hOwner);
  ASSERT_TRUE(Request(s, PEER_PUSH, Words({3, 100}), 5000, NULL));
  std::vector<BYTE> out;
  ASSERT_TRUE(Request(s, PEER_ECHO, {4, 5}, 5000, &out));
  EXPECT_EQ(std::vector<BYTE>({4, 5}), out);
  EXPECT_TRUE(Collect(1, 300).empty());
  s.Close();
}

// Close while other threads keep sending: every sender returns, none uses a freed peer, and
// the socket opens and works again afterwards.
TEST_F(PacketSocketTest, CloseWhileSendersAreBusy) {
  const int kThreads = 4;
  std::vector<std::atomic<int>> answered(kThreads);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([&, t] {
      std::vector<BYTE> out;
      while (Request(m_socket, t % 2 ? PEER_ECHO : PEER_DELAY, Words({20}), 5000, &out,
                     NULL, t != 3)) {
        ++answered[t];
        // Requests on one peer take turns on a lock that is not fair: a sender that asked
        // again at once could keep it from the others for the whole test.
        Sleep(1);
      }
    });
  // Close only once every sender has been answered, so the close meets all of them busy.
  for (DWORD dwWait = GetTickCount(); GetTickCount() - dwWait < 10000;) {
    BOOL bAll = TRUE;
    for (int t = 0; t < kThreads; ++t) bAll = bAll && answered[t] > 0;
    if (bAll) break;
    Sleep(20);
  }
  DWORD dwStart = GetTickCount();
  m_socket.Close();
  for (std::thread& th : threads) th.join();
  EXPECT_LT(GetTickCount() - dwStart, 2000u);
  for (int t = 0; t < kThreads; ++t) EXPECT_GT(answered[t], 0) << t;
  EXPECT_EQ(0, m_socket.GetConnectionId());
  ASSERT_TRUE(Open(m_socket));
  std::vector<BYTE> out;
  EXPECT_TRUE(Request(m_socket, PEER_ECHO, {6}, 5000, &out));
  EXPECT_TRUE(Collect(1, 200).empty());
}

TEST_F(PacketSocketTest, ServerClosingPostsClosedEvent) {
  EXPECT_TRUE(Request(m_socket, PEER_CLOSE, {}, 0, NULL, NULL, FALSE));
  std::vector<Received> got = Collect(1, 3000);
  ASSERT_EQ(1u, got.size());
  EXPECT_EQ((DWORD)SOCKET_EVENT_CLOSED, got[0].dwId);
  EXPECT_TRUE(got[0].payload.empty());
  EXPECT_EQ(0u, got[0].info.dwRequestId);
  EXPECT_EQ((uint32_t)m_socket.GetConnectionId(), got[0].info.dwConnectionId);
}

TEST_F(PacketSocketTest, BadLengthWordPostsErrorEvent) {
  EXPECT_TRUE(Request(m_socket, PEER_GARBAGE, {}, 0, NULL, NULL, FALSE));
  std::vector<Received> got = Collect(1, 3000);
  ASSERT_EQ(1u, got.size());
  EXPECT_EQ((DWORD)SOCKET_EVENT_ERROR, got[0].dwId);
}

TEST_F(PacketSocketTest, CloseDuringAWaitEndsTheRequestAtOnce) {
  BOOL bResult = TRUE, bTimedOut = FALSE;
  DWORD dwElapsed = 0;
  std::thread requester([&] {
    DWORD dwStart = GetTickCount();
    bResult = Request(m_socket, PEER_DELAY, Words({3000}), 10000, NULL, &bTimedOut);
    dwElapsed = GetTickCount() - dwStart;
  });
  Sleep(300);
  m_socket.Close();
  requester.join();
  EXPECT_FALSE(bResult);
  EXPECT_TRUE(bTimedOut);
  EXPECT_LT(dwElapsed, 1500u);
  m_socket.Close();  // a second close is harmless
  EXPECT_EQ(0, m_socket.GetConnectionId());
  EXPECT_EQ(INVALID_SOCKET, m_socket.GetSocket());
}

TEST_F(PacketSocketTest, ReopenGivesANewConnectionId) {
  LONG nFirst = m_socket.GetConnectionId();
  EXPECT_NE(0, nFirst);
  ASSERT_TRUE(Open(m_socket));  // a second open closes the first connection
  EXPECT_NE(nFirst, m_socket.GetConnectionId());
  std::vector<BYTE> out;
  EXPECT_TRUE(Request(m_socket, PEER_ECHO, {1, 2, 3}, 5000, &out));
  m_socket.Close();
  EXPECT_EQ(0, m_socket.GetConnectionId());
  EXPECT_FALSE(Request(m_socket, PEER_ECHO, {1}, 1000, &out));
}

TEST_F(PacketSocketTest, AttachSendsTheGreetingOnAConnectedHandle) {
  SOCKET s = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
  sockaddr_in addr = {};
  addr.sin_family = AF_INET;
  addr.sin_port = htons((u_short)m_nPort);
  addr.sin_addr.s_addr = inet_addr("127.0.0.1");
  ASSERT_EQ(0, connect(s, (const sockaddr*)&addr, sizeof(addr)));
  CPacketSocket attached(kPeerTestKey, 128, CODEC_AES, 0, TRUE, PEER_LARGEST_PIECE);
  ASSERT_TRUE(attached.Attach(s, NULL, GetCurrentThreadId(), FALSE, kGreeting, sizeof(kGreeting),
                              0, NULL, 0, 5));
  std::vector<BYTE> out;
  ASSERT_TRUE(Request(attached, PEER_GREETING, {}, 5000, &out));
  EXPECT_EQ(std::vector<BYTE>(kGreeting, kGreeting + sizeof(kGreeting)), out);
  attached.Close();
}

TEST(PacketSocketConnect, ClosedPortFailsWithinItsTimeOut) {
  int nClosed = EnvPort("VORN_CLOSED_PORT");
  ASSERT_NE(0, nClosed);
  CPacketSocket s(kPeerTestKey, 128, CODEC_AES, 0, TRUE, PEER_LARGEST_PIECE);
  DWORD dwStart = GetTickCount();
  EXPECT_FALSE(s.Open("127.0.0.1", nClosed, 2, NULL, GetCurrentThreadId(), FALSE, kGreeting,
                      sizeof(kGreeting), 0));
  EXPECT_LT(GetTickCount() - dwStart, 2500u);
  EXPECT_EQ(0, s.GetConnectionId());
  s.Close();
}

// A listener whose backlog is full lets further connects hang without an answer: the open
// gives up after its own time-out instead of waiting for the system's.
TEST(PacketSocketConnect, UnansweredConnectEndsAtItsTimeOut) {
  SOCKET listener = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
  sockaddr_in addr = {};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = inet_addr("127.0.0.1");
  int nLen = sizeof(addr);
  ASSERT_EQ(0, bind(listener, (const sockaddr*)&addr, sizeof(addr)));
  ASSERT_EQ(0, listen(listener, 0));
  ASSERT_EQ(0, getsockname(listener, (sockaddr*)&addr, &nLen));
  std::vector<SOCKET> fillers;
  for (int i = 0; i < 4; ++i) {
    SOCKET f = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    u_long nOn = 1;
    ioctlsocket(f, FIONBIO, &nOn);
    connect(f, (const sockaddr*)&addr, sizeof(addr));
    fillers.push_back(f);
  }
  Sleep(200);
  CPacketSocket s(kPeerTestKey, 128, CODEC_AES, 0, TRUE, PEER_LARGEST_PIECE);
  DWORD dwStart = GetTickCount();
  EXPECT_FALSE(s.Open("127.0.0.1", ntohs(addr.sin_port), 1, NULL, GetCurrentThreadId(), FALSE,
                      kGreeting, sizeof(kGreeting), 0));
  DWORD dwElapsed = GetTickCount() - dwStart;
  EXPECT_GE(dwElapsed, 900u);
  EXPECT_LT(dwElapsed, 2500u);
  for (SOCKET f : fillers) closesocket(f);
  closesocket(listener);
}

// Requests from several threads on one peer are served one at a time, each with its own reply.
TEST_F(PacketSocketTest, ConcurrentRequestsEachGetTheirOwnReply) {
  const int kThreads = 4, kRequests = 15;
  std::vector<int> failures(kThreads, 0);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      for (int i = 0; i < kRequests; ++i) {
        std::vector<BYTE> payload = Words({(DWORD)t, (DWORD)i});
        payload.resize(100 + 997 * t, (BYTE)t);
        std::vector<BYTE> out;
        if (!Request(m_socket, PEER_ECHO, payload, 5000, &out) || out != payload) ++failures[t];
      }
    });
  }
  for (std::thread& th : threads) th.join();
  EXPECT_EQ(std::vector<int>(kThreads, 0), failures);
}

namespace {
// Sends half of the first packet after Stall(), then only ever "would block".
class CStallingSocket : public CPacketSocket {
public:
  CStallingSocket() : CPacketSocket(kPeerTestKey, 128, CODEC_AES, 0, TRUE, PEER_LARGEST_PIECE) {}
  void Stall() { m_bStall = TRUE; }

protected:
  int Send(SOCKET hSocket, const BYTE* pData, int nLength) override {
    if (!m_bStall) return CPacketSocket::Send(hSocket, pData, nLength);
    if (m_nCalls++ == 0) return CPacketSocket::Send(hSocket, pData, nLength / 2);
    WSASetLastError(WSAEWOULDBLOCK);
    return SOCKET_ERROR;
  }

private:
  BOOL m_bStall = FALSE;
  int m_nCalls = 0;
};
}  // namespace

// Half a packet is never left on the wire: the connection ends and the owner hears of it.
TEST_F(PacketSocketTest, SendStalledMidPacketClosesTheConnection) {
  CStallingSocket s;
  ASSERT_TRUE(Open(s));
  s.Stall();
  std::vector<BYTE> out;
  EXPECT_FALSE(Request(s, PEER_ECHO, Pattern(1000), 5000, &out));
  std::vector<Received> got = Collect(1, 3000);
  ASSERT_EQ(1u, got.size());
  EXPECT_EQ((uint32_t)s.GetConnectionId(), got[0].info.dwConnectionId);
  DWORD dwStart = GetTickCount();
  EXPECT_FALSE(Request(s, PEER_ECHO, Pattern(10), 5000, &out));
  EXPECT_LT(GetTickCount() - dwStart, 500u);
  s.Close();
}

namespace {
// A worker that cannot make its hidden window ends at once.
class CNoWindowSocket : public CPacketSocket {
public:
  CNoWindowSocket() : CPacketSocket(kPeerTestKey, 128, CODEC_AES, 0, TRUE, PEER_LARGEST_PIECE) {}

protected:
  HWND CreateSocketWindow() override { return NULL; }
};
}  // namespace

// The open succeeds only when the worker answered that it is ready; a worker that ended
// fails the open without waiting for the pings to run out.
TEST_F(PacketSocketTest, WorkerThatCannotStartFailsTheOpen) {
  CNoWindowSocket s;
  DWORD dwStart = GetTickCount();
  EXPECT_FALSE(Open(s));
  EXPECT_LT(GetTickCount() - dwStart, 2000u);
  EXPECT_EQ(0, s.GetConnectionId());
  EXPECT_EQ(INVALID_SOCKET, s.GetSocket());
}

namespace {
// Hidden socket windows of this process (other programs may share the display).
int OwnSocketWindows() {
  struct Count {
    static BOOL CALLBACK Visit(HWND hWnd, LPARAM lParam) {
      DWORD dwProcess = 0;
      char szClass[64] = "";
      GetWindowThreadProcessId(hWnd, &dwProcess);
      GetClassNameA(hWnd, szClass, sizeof(szClass));
      if (dwProcess == GetCurrentProcessId() && strcmp(szClass, SOCKET_WINDOW_CLASS) == 0)
        ++*(int*)lParam;
      return TRUE;
    }
  };
  int n = 0;
  EnumWindows(Count::Visit, (LPARAM)&n);
  return n;
}

// Closes itself from its worker thread when the server goes away.
class CSelfClosingSocket : public CPacketSocket {
public:
  CSelfClosingSocket()
      : CPacketSocket(kPeerTestKey, 128, CODEC_AES, 0, TRUE, PEER_LARGEST_PIECE) {}

protected:
  BOOL OnClose(int nErrorCode) override {
    CPacketSocket::OnClose(nErrorCode);
    Close();
    return TRUE;
  }
};
}  // namespace

// Close on the worker thread ends the worker and its hidden window, refuses further requests,
// and leaves the freeing to the owner's Close.
TEST(PacketSocketLifetime, CloseFromTheWorkerEndsIt) {
  const int nPort = EnvPort("VORN_PEER_PORT");
  ASSERT_EQ(0, OwnSocketWindows()) << "no other socket is open";
  CSelfClosingSocket s;
  ASSERT_TRUE(s.Open("127.0.0.1", nPort, 5, NULL, GetCurrentThreadId(), FALSE, kGreeting,
                     sizeof(kGreeting), 0));
  ASSERT_EQ(1, OwnSocketWindows());
  ReceiveInfo options = {};
  MessageRecord request = {};
  request.head[1] = PEER_CLOSE;
  ASSERT_TRUE(s.SendRequest(&options, &request, NULL, NULL, 0, 0, 0, FALSE, NULL, 0));
  std::vector<Received> got = Collect(1, 3000);
  ASSERT_EQ(1u, got.size());
  EXPECT_EQ((DWORD)SOCKET_EVENT_CLOSED, got[0].dwId);
  DWORD dwStart = GetTickCount();
  while (OwnSocketWindows() != 0 && GetTickCount() - dwStart < 2000)
    Sleep(20);
  EXPECT_EQ(0, OwnSocketWindows()) << "the worker has ended";
  request.head[1] = PEER_ECHO;
  EXPECT_FALSE(s.SendRequest(&options, &request, NULL, NULL, 0, 0, 0, FALSE, NULL, 0));
  s.Close();
  EXPECT_EQ(0, s.GetConnectionId());
}

// A socket destroyed while open stops its worker and closes its connection.
TEST(PacketSocketLifetime, DestroyedOpenSocketClosesItsConnection) {
  SOCKET listener = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
  sockaddr_in addr = {};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = inet_addr("127.0.0.1");
  int nLen = sizeof(addr);
  ASSERT_EQ(0, bind(listener, (const sockaddr*)&addr, sizeof(addr)));
  ASSERT_EQ(0, listen(listener, 1));
  ASSERT_EQ(0, getsockname(listener, (sockaddr*)&addr, &nLen));
  CPacketSocket* pSocket = new CPacketSocket(kPeerTestKey, 128, CODEC_AES, 0, TRUE,
                                             PEER_LARGEST_PIECE);
  ASSERT_TRUE(pSocket->Open("127.0.0.1", ntohs(addr.sin_port), 5, NULL, GetCurrentThreadId(),
                            FALSE, kGreeting, sizeof(kGreeting), 0));
  SOCKET accepted = accept(listener, NULL, NULL);
  closesocket(listener);
  char greeting[4 + sizeof(kGreeting)];
  int nGot = 0;
  while (nGot < (int)sizeof(greeting)) {
    int n = recv(accepted, greeting + nGot, sizeof(greeting) - nGot, 0);
    ASSERT_GT(n, 0);
    nGot += n;
  }
  delete pSocket;
  DWORD dwTimeout = 3000;
  setsockopt(accepted, SOL_SOCKET, SO_RCVTIMEO, (const char*)&dwTimeout, sizeof(dwTimeout));
  char b;
  EXPECT_EQ(0, recv(accepted, &b, 1, 0)) << "the connection is closed, not left open";
  closesocket(accepted);
}

// Server mode: the greeting frame is read off the stream and what follows it is kept.
TEST(PacketSocketServer, ReadsTheGreetingAndKeepsTheBytesAfterIt) {
  SOCKET listener = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
  sockaddr_in addr = {};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = inet_addr("127.0.0.1");
  int nLen = sizeof(addr);
  ASSERT_EQ(0, bind(listener, (const sockaddr*)&addr, sizeof(addr)));
  ASSERT_EQ(0, listen(listener, 1));
  ASSERT_EQ(0, getsockname(listener, (sockaddr*)&addr, &nLen));

  CPacketSocket client(kPeerTestKey, 128, CODEC_AES, 0, TRUE, PEER_LARGEST_PIECE);
  ASSERT_TRUE(client.Open("127.0.0.1", ntohs(addr.sin_port), 5, NULL, 0, FALSE, kGreeting,
                          sizeof(kGreeting), 0));
  ReceiveInfo options = {};
  BYTE payload[5] = {'h', 'e', 'l', 'l', 'o'};
  MessageRecord request = {};
  request.head[1] = 201001;
  request.length = 5;
  request.payload = payload;
  ASSERT_TRUE(client.SendRequest(&options, &request, NULL, NULL, 0, 0, 0, FALSE, NULL, 0));

  SOCKET accepted = accept(listener, NULL, NULL);
  closesocket(listener);
  CPacketSocket server(kPeerTestKey, 128, CODEC_AES, 0, TRUE, PEER_LARGEST_PIECE);
  ASSERT_TRUE(server.Attach(accepted, NULL, GetCurrentThreadId(), TRUE, NULL, 0, 3000, NULL, 0,
                            5));
  std::vector<Received> got = Collect(1, 3000);
  ASSERT_EQ(1u, got.size());
  EXPECT_EQ(201001u, got[0].dwId);
  EXPECT_EQ(std::vector<BYTE>(payload, payload + 5), got[0].payload);
  EXPECT_EQ(1u, got[0].info.dwRequestId);
  server.Close();
  client.Close();
}

namespace {
// Keeps its hidden window's handle, so a test can post socket events to it.
class CWindowedSocket : public CPacketSocket {
public:
  CWindowedSocket() : CPacketSocket(kPeerTestKey, 128, CODEC_AES, 0, TRUE, PEER_LARGEST_PIECE) {}
  HWND m_hSocketWnd = NULL;

protected:
  HWND CreateSocketWindow() override { return m_hSocketWnd = CPacketSocket::CreateSocketWindow(); }
};
}  // namespace

// Every event that carries an error reports the error: FD_WRITE too, not only FD_READ and
// FD_CLOSE.
TEST_F(PacketSocketTest, WriteEventWithAnErrorPostsErrorEvent) {
  CWindowedSocket s;
  ASSERT_TRUE(Open(s));
  ASSERT_NE((HWND)NULL, s.m_hSocketWnd);
  PostMessageA(s.m_hSocketWnd, WM_SOCKET_SELECT, (WPARAM)s.GetSocket(),
               WSAMAKESELECTREPLY(FD_WRITE, WSAECONNRESET));
  std::vector<Received> got = Collect(1, 3000);
  ASSERT_EQ(1u, got.size());
  EXPECT_EQ((DWORD)SOCKET_EVENT_ERROR, got[0].dwId);
  EXPECT_EQ((uint32_t)s.GetConnectionId(), got[0].info.dwConnectionId);
  // Without an error it is only the news that the socket is writable again.
  PostMessageA(s.m_hSocketWnd, WM_SOCKET_SELECT, (WPARAM)s.GetSocket(),
               WSAMAKESELECTREPLY(FD_WRITE, 0));
  EXPECT_TRUE(Collect(1, 300).empty());
  s.Close();
}

namespace {
// Sees every received chunk first and takes it or leaves it to the socket.
class CRawTapSocket : public CPacketSocket {
public:
  explicit CRawTapSocket(BOOL bTake)
      : CPacketSocket(kPeerTestKey, 128, CODEC_AES, 0, TRUE, PEER_LARGEST_PIECE),
        m_bTake(bTake) {}
  LONG Seen() { return InterlockedCompareExchange(&m_nSeen, 0, 0); }

protected:
  BOOL OnRawData(PeerContext* pPeer, const BYTE* pData, int nLength) override {
    if (pPeer != NULL && pData != NULL) InterlockedExchangeAdd(&m_nSeen, nLength);
    return m_bTake;
  }

private:
  BOOL m_bTake;
  volatile LONG m_nSeen = 0;
};
}  // namespace

TEST_F(PacketSocketTest, RawDataHookSeesTheBytesAndMayTakeThem) {
  struct Case {
    const char* pszName;
    BOOL bTake;
    BOOL bAnswered;
  };
  const Case kCases[] = {
      {"bytes left to the socket", FALSE, TRUE},
      {"bytes taken by the hook", TRUE, FALSE},
  };
  for (const Case& c : kCases) {
    CRawTapSocket s(c.bTake);
    ASSERT_TRUE(Open(s)) << c.pszName;
    std::vector<BYTE> out;
    BOOL bTimedOut = FALSE;
    EXPECT_EQ(c.bAnswered, Request(s, PEER_ECHO, Pattern(100), c.bAnswered ? 5000 : 500, &out,
                                   &bTimedOut))
        << c.pszName;
    EXPECT_EQ(!c.bAnswered, bTimedOut) << c.pszName;
    if (c.bAnswered) {
      EXPECT_EQ(Pattern(100), out) << c.pszName;
    }
    EXPECT_GT(s.Seen(), 100) << c.pszName;  // the reply's packet, header and all
    s.Close();
  }
}

namespace {
// Binds to a chosen local address before it connects.
class CBindingSocket : public CPacketSocket {
public:
  CBindingSocket(LPCSTR pszHost, int nPort)
      : CPacketSocket(kPeerTestKey, 128, CODEC_AES, 0, TRUE, PEER_LARGEST_PIECE),
        m_pszHost(pszHost), m_nPort(nPort) {}

protected:
  BOOL Connect(LPCSTR pszHost, int nPort, int nTimeout, BOOL bConnected) override {
    return Bind(m_pszHost, m_nPort) && CPacketSocket::Connect(pszHost, nPort, nTimeout, bConnected);
  }

private:
  LPCSTR m_pszHost;
  int m_nPort;
};

// A loopback port that nothing uses at the moment of asking.
int FreeLocalPort() {
  SOCKET s = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
  sockaddr_in addr = {};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = inet_addr("127.0.0.1");
  int nLen = sizeof(addr);
  bind(s, (const sockaddr*)&addr, sizeof(addr));
  getsockname(s, (sockaddr*)&addr, &nLen);
  closesocket(s);
  return ntohs(addr.sin_port);
}
}  // namespace

TEST_F(PacketSocketTest, BindChoosesTheLocalAddress) {
  const int nLocal = FreeLocalPort();
  CBindingSocket bound("127.0.0.1", nLocal);
  ASSERT_TRUE(Open(bound));
  sockaddr_in addr = {};
  int nLen = sizeof(addr);
  ASSERT_EQ(0, getsockname(bound.GetSocket(), (sockaddr*)&addr, &nLen));
  EXPECT_EQ(nLocal, ntohs(addr.sin_port));
  std::vector<BYTE> out;
  EXPECT_TRUE(Request(bound, PEER_ECHO, {7}, 5000, &out));
  bound.Close();
  // An address that is not this machine's cannot be bound, and the open fails.
  CBindingSocket foreign("192.0.2.1", 0);
  EXPECT_FALSE(Open(foreign));
  EXPECT_EQ(0, foreign.GetConnectionId());
}

namespace {
class CPeerTableSocket : public CPacketSocket {
public:
  CPeerTableSocket() : CPacketSocket(kPeerTestKey, 128, CODEC_AES, 0, TRUE, PEER_LARGEST_PIECE) {}
  BOOL Store(LPCSTR pszHost, int nPort, PeerContext* pPeer) { return SetPeer(pszHost, nPort, pPeer); }
  PeerContext* Find(LPCSTR pszHost, int nPort) {
    std::string strKey;
    return LookupPeer(pszHost, nPort, strKey);
  }
};
}  // namespace

// A context stored under a key is the one found there; storing another under the same key
// replaces it; the connection's own peer is untouched, and Close frees them all.
TEST_F(PacketSocketTest, SetPeerStoresUnderTheKey) {
  CPeerTableSocket s;
  ASSERT_TRUE(Open(s));
  PeerContext* pOwn = s.Find("127.0.0.1", m_nPort);
  ASSERT_NE(nullptr, pOwn);
  PeerContext* pFirst = new PeerContext(PEER_LARGEST_PIECE, FALSE);
  ASSERT_TRUE(s.Store("side.peer", 9, pFirst));
  EXPECT_EQ(pFirst, s.Find("side.peer", 9));
  PeerContext* pSecond = new PeerContext(PEER_LARGEST_PIECE, FALSE);
  ASSERT_TRUE(s.Store("side.peer", 9, pSecond));
  EXPECT_EQ(pSecond, s.Find("side.peer", 9));
  EXPECT_TRUE(s.Store("side.peer", 9, pSecond));  // the same context again stays
  EXPECT_EQ(pSecond, s.Find("side.peer", 9));
  EXPECT_FALSE(s.Store("side.peer", 9, NULL));
  EXPECT_EQ(pOwn, s.Find("127.0.0.1", m_nPort));
  std::vector<BYTE> out;
  EXPECT_TRUE(Request(s, PEER_ECHO, {8}, 5000, &out));
  s.Close();
  EXPECT_EQ(nullptr, s.Find("side.peer", 9));
}

namespace {
// A read deadline short enough for a test.
class CQuickDeadlineSocket : public CPacketSocket {
public:
  CQuickDeadlineSocket()
      : CPacketSocket(kPeerTestKey, 128, CODEC_AES, 0, TRUE, PEER_LARGEST_PIECE) {}

protected:
  DWORD GetReadDeadline() override { return 1000; }
};

// A server of the test's own: takes one connection and its greeting, then sends what the
// test tells it to.
class CScriptedServer {
public:
  BOOL Start() {
    m_hListener = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    sockaddr_in addr = {};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = inet_addr("127.0.0.1");
    int nLen = sizeof(addr);
    if (bind(m_hListener, (const sockaddr*)&addr, sizeof(addr)) != 0 ||
        listen(m_hListener, 1) != 0 || getsockname(m_hListener, (sockaddr*)&addr, &nLen) != 0)
      return FALSE;
    m_nPort = ntohs(addr.sin_port);
    return TRUE;
  }
  BOOL Accept() {
    m_hConn = accept(m_hListener, NULL, NULL);
    char greeting[4 + sizeof(kGreeting)];
    int nGot = 0;
    while (m_hConn != INVALID_SOCKET && nGot < (int)sizeof(greeting)) {
      int n = recv(m_hConn, greeting + nGot, sizeof(greeting) - nGot, 0);
      if (n <= 0) return FALSE;
      nGot += n;
    }
    return m_hConn != INVALID_SOCKET;
  }
  BOOL SendBytes(const std::vector<BYTE>& bytes, size_t nFrom, size_t nTo) {
    return send(m_hConn, (const char*)bytes.data() + nFrom, (int)(nTo - nFrom), 0) ==
           (int)(nTo - nFrom);
  }
  // TRUE when the client has ended the connection (within three seconds).
  BOOL ClientHasClosed() {
    DWORD dwTimeout = 3000;
    setsockopt(m_hConn, SOL_SOCKET, SO_RCVTIMEO, (const char*)&dwTimeout, sizeof(dwTimeout));
    char b;
    return recv(m_hConn, &b, 1, 0) == 0;
  }
  ~CScriptedServer() {
    if (m_hConn != INVALID_SOCKET) closesocket(m_hConn);
    if (m_hListener != INVALID_SOCKET) closesocket(m_hListener);
  }
  int m_nPort = 0;

private:
  SOCKET m_hListener = INVALID_SOCKET;
  SOCKET m_hConn = INVALID_SOCKET;
};

// One notification as the server sends it: encoded with the test key, in one packet.
std::vector<BYTE> NotificationPacket(DWORD dwId, int nSize) {
  std::vector<BYTE> payload = Pattern(nSize);
  MessageRecord note = {};
  note.head[1] = dwId;
  note.length = nSize;
  note.payload = payload.data();
  CByteBuffer body;
  CPacketCodec codec(kPeerTestKey, 128, CODEC_AES, 0);
  if (!WriteMessageBody(note, body) || !codec.Process(body, CODEC_ENCODE)) return {};
  PacketHeader header = {};
  header.dwWord[PKT_WORD_TYPE] = PACKET_MESSAGE;
  header.dwWord[PKT_WORD_SEQUENCE] = 1;
  header.dwWord[PKT_WORD_REQUEST_ID] = 1;
  header.dwWord[PKT_WORD_FRAGMENT] = 1;
  header.dwWord[PKT_WORD_LAST_FRAGMENT] = 1;
  CByteBuffer packet;
  int n = BuildPacket(body.GetPointer(), body.GetSize(), header, TRUE, packet);
  return std::vector<BYTE>(packet.GetPointer(), packet.GetPointer() + n);
}
}  // namespace

// A server that sends half a packet and then nothing more: once the read deadline has passed
// without a byte the connection is lost, as on any other loss.
TEST(PacketSocketReadDeadline, HalfAPacketThenSilenceLosesTheConnection) {
  CScriptedServer server;
  ASSERT_TRUE(server.Start());
  CQuickDeadlineSocket s;
  ASSERT_TRUE(s.Open("127.0.0.1", server.m_nPort, 5, NULL, GetCurrentThreadId(), FALSE,
                     kGreeting, sizeof(kGreeting), 0));
  ASSERT_TRUE(server.Accept());
  std::vector<BYTE> packet = NotificationPacket(PEER_NOTE_ID, 300);
  ASSERT_FALSE(packet.empty());
  ASSERT_TRUE(server.SendBytes(packet, 0, packet.size() / 2));
  std::vector<Received> got = Collect(1, 5000);
  ASSERT_EQ(1u, got.size());
  EXPECT_EQ((DWORD)SOCKET_EVENT_ERROR, got[0].dwId);
  EXPECT_EQ((uint32_t)s.GetConnectionId(), got[0].info.dwConnectionId);
  EXPECT_TRUE(server.ClientHasClosed());
  EXPECT_TRUE(Collect(1, 300).empty()) << "the loss is reported once";
  s.Close();
}

// A packet that comes slowly, a part at a time with pauses shorter than the deadline, is no
// loss even when the whole takes longer than the deadline; a quiet link between whole
// messages is none either.
TEST(PacketSocketReadDeadline, SlowPacketAndQuietLinkAreNoLoss) {
  CScriptedServer server;
  ASSERT_TRUE(server.Start());
  CQuickDeadlineSocket s;
  ASSERT_TRUE(s.Open("127.0.0.1", server.m_nPort, 5, NULL, GetCurrentThreadId(), FALSE,
                     kGreeting, sizeof(kGreeting), 0));
  ASSERT_TRUE(server.Accept());
  std::vector<BYTE> packet = NotificationPacket(PEER_NOTE_ID + 1, 300);
  ASSERT_FALSE(packet.empty());
  const size_t nParts = 5;
  for (size_t i = 0; i < nParts; ++i) {
    ASSERT_TRUE(server.SendBytes(packet, packet.size() * i / nParts,
                                 packet.size() * (i + 1) / nParts));
    if (i + 1 < nParts) {
      EXPECT_TRUE(Collect(1, 400).empty()) << "part " << i;
    }
  }
  std::vector<Received> got = Collect(1, 3000);
  ASSERT_EQ(1u, got.size());
  EXPECT_EQ((DWORD)(PEER_NOTE_ID + 1), got[0].dwId);
  EXPECT_EQ(Pattern(300), got[0].payload);
  EXPECT_TRUE(Collect(1, 2500).empty()) << "nothing is incomplete: no deadline runs";
  ASSERT_TRUE(server.SendBytes(packet, 0, packet.size()));
  got = Collect(1, 3000);
  ASSERT_EQ(1u, got.size());
  EXPECT_EQ((DWORD)(PEER_NOTE_ID + 1), got[0].dwId);
  s.Close();
}
