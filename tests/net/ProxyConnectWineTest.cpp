// The proxy connector under Wine against real proxies (dante, microsocks, tinyproxy) and the
// suite's own SOCKS4A proxy, each carrying a request and its reply with the test peer.
#include "net/ProxyConnectSocket.h"

#include "net/DailyLog.h"
#include "net/PacketCodec.h"
#include "net/PacketSocket.h"
#include "net/Base64Coder.h"
#include "standin/peer/TestPeerProtocol.h"
#include "tests/net/NetTestUtil.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {
const char kGreeting[] = "Hello! Dovra.";
// Cannot be resolved here (a 64-character label); the own SOCKS4A proxy knows it as 127.0.0.1.
const std::string kUnresolvable = std::string(64, 'p') + ".test";

int EnvPort(const char* pszName) {
  const char* psz = getenv(pszName);
  return psz ? atoi(psz) : 0;
}

class ProxyConnectTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    AfxSocketInit();
    CPacketSocket::RegisterSocketWindowClass();
    LogOpen("NetSocketTest", LOG_DEFAULT_FLAGS);  // the connector's log lines, beside the test
  }
};

// One echo request over a handle that the connector made.
BOOL EchoOver(SOCKET hSocket) {
  CPacketSocket s(kPeerTestKey, 128, CODEC_AES, 0, TRUE, PEER_LARGEST_PIECE);
  if (!s.Attach(hSocket, NULL, GetCurrentThreadId(), FALSE, kGreeting, sizeof(kGreeting), 0,
                NULL, 0, 5))
    return FALSE;
  ReceiveInfo options = {};
  options.dwExtra = 1;
  BYTE payload[3] = {7, 8, 9};
  MessageRecord request = {};
  request.head[1] = PEER_ECHO;
  request.length = 3;
  request.payload = payload;
  MessageRecord reply = {};
  BOOL bTimedOut = FALSE;
  BOOL bOk = s.SendRequest(&options, &request, &reply, &bTimedOut, 5000, 0, 0, FALSE, NULL, 0) &&
             reply.length == 3 && memcmp(reply.payload, payload, 3) == 0;
  FreeMessageRecord(&reply);
  s.Close();
  return bOk;
}
}  // namespace

TEST_F(ProxyConnectTest, RequestAndReplyThroughEachProxy) {
  struct Case {
    const char* pszName;
    int nType;
    const char* pszPortVar;
    const char* pszUser;
    const char* pszPassword;
    std::string strTarget;
  };
  const Case kCases[] = {
      {"dante SOCKS4", PROXY_SOCKS4, "VORN_DANTE_PORT", "", "", "127.0.0.1"},
      {"dante SOCKS5 without login", PROXY_SOCKS5, "VORN_DANTE_PORT", "", "", "127.0.0.1"},
      {"microsocks SOCKS5 with login", PROXY_SOCKS5, "VORN_MICROSOCKS_PORT", "tuser", "tpass",
       "127.0.0.1"},
      {"tinyproxy HTTP", PROXY_HTTP, "VORN_TINYPROXY_PORT", "", "", "127.0.0.1"},
      {"tinyproxy HTTP Basic login", PROXY_HTTP, "VORN_TINYPROXY_AUTH_PORT", "tuser", "tpass",
       "127.0.0.1"},
      {"own SOCKS4A with a name", PROXY_SOCKS4A, "VORN_SOCKS4A_PORT", "", "", kUnresolvable},
      {"direct", PROXY_NONE, "VORN_PEER_PORT", "", "", "127.0.0.1"},
  };
  const int nPeer = EnvPort("VORN_PEER_PORT");
  ASSERT_NE(0, nPeer) << "run through run-socket-tests.sh";
  for (const Case& c : kCases) {
    CProxyConnectSocket connector;
    ASSERT_TRUE(connector.ConnectThroughProxy(c.strTarget.c_str(), nPeer, c.nType, "127.0.0.1",
                                              EnvPort(c.pszPortVar), c.pszUser, c.pszPassword,
                                              10))
        << c.pszName << " error " << connector.GetProxyError();
    EXPECT_EQ(0, connector.GetProxyError()) << c.pszName;
    EXPECT_TRUE(EchoOver(connector.Detach())) << c.pszName;
  }
}

TEST_F(ProxyConnectTest, RefusalsGiveTheirErrorCodes) {
  struct Case {
    const char* pszName;
    int nType;
    const char* pszPortVar;
    const char* pszUser;
    const char* pszPassword;
    std::string strTarget;
    int nError;
  };
  const Case kCases[] = {
      {"wrong SOCKS5 password", PROXY_SOCKS5, "VORN_MICROSOCKS_PORT", "tuser", "wrong",
       "127.0.0.1", PROXYERR_LOGIN},
      // microsocks answers "no acceptable method" when only "no login" is offered.
      {"SOCKS5 login wanted, none set", PROXY_SOCKS5, "VORN_MICROSOCKS_PORT", "", "",
       "127.0.0.1", PROXYERR_VERSION},
      {"HTTP login wanted, none set", PROXY_HTTP, "VORN_TINYPROXY_AUTH_PORT", "", "",
       "127.0.0.1", PROXYERR_REFUSED},
      {"wrong HTTP password", PROXY_HTTP, "VORN_TINYPROXY_AUTH_PORT", "tuser", "wrong",
       "127.0.0.1", PROXYERR_REFUSED},
      {"unreachable proxy", PROXY_SOCKS5, "VORN_CLOSED_PORT", "", "", "127.0.0.1",
       PROXYERR_CONNECT},
      {"SOCKS4 name not resolvable here", PROXY_SOCKS4, "VORN_DANTE_PORT", "", "",
       kUnresolvable, PROXYERR_RESOLVE},
      {"SOCKS4A name the proxy cannot reach", PROXY_SOCKS4A, "VORN_SOCKS4A_PORT", "", "",
       std::string(63, 'q') + "x.other", PROXYERR_REFUSED},
  };
  const int nPeer = EnvPort("VORN_PEER_PORT");
  for (const Case& c : kCases) {
    CProxyConnectSocket connector;
    DWORD dwStart = GetTickCount();
    EXPECT_FALSE(connector.ConnectThroughProxy(c.strTarget.c_str(), nPeer, c.nType, "127.0.0.1",
                                               EnvPort(c.pszPortVar), c.pszUser, c.pszPassword,
                                               10))
        << c.pszName;
    EXPECT_EQ(c.nError, connector.GetProxyError()) << c.pszName;
    // Known failures end the wait at once instead of running into the time-out.
    EXPECT_LT(GetTickCount() - dwStart, 5000u) << c.pszName;
    EXPECT_EQ(INVALID_SOCKET, connector.m_hSocket) << c.pszName;
  }
}

TEST_F(ProxyConnectTest, SilentProxyTimesOutWithOneDeadline) {
  // The test peer accepts and says nothing to a SOCKS5 greeting, so the handshake stalls.
  CProxyConnectSocket connector;
  SetTimer(NULL, 1, 50, NULL);  // timer messages keep arriving: they must not restart the wait
  DWORD dwStart = GetTickCount();
  EXPECT_FALSE(connector.ConnectThroughProxy("127.0.0.1", 1, PROXY_SOCKS5, "127.0.0.1",
                                             EnvPort("VORN_PEER_PORT"), "", "", 1));
  DWORD dwElapsed = GetTickCount() - dwStart;
  KillTimer(NULL, 1);
  EXPECT_GE(dwElapsed, 950u);
  EXPECT_LT(dwElapsed, 2500u);
  EXPECT_EQ(INVALID_SOCKET, connector.m_hSocket);
}

TEST_F(ProxyConnectTest, QuitWhileWaitingIsPostedAgain) {
  CProxyConnectSocket connector;
  PostQuitMessage(3);
  EXPECT_FALSE(connector.ConnectThroughProxy("127.0.0.1", 1, PROXY_SOCKS5, "127.0.0.1",
                                             EnvPort("VORN_PEER_PORT"), "", "", 5));
  MSG msg;
  ASSERT_TRUE(PeekMessageA(&msg, NULL, WM_QUIT, WM_QUIT, PM_REMOVE));
  EXPECT_EQ(3u, msg.wParam);
}

namespace {
// Records what a BIND through the proxy reports.
class CBindSocket : public CProxySocket {
public:
  void OnProxyBound(DWORD* pdwAddress, WORD* pwPort) override {
    m_dwAddress = *pdwAddress;
    m_wPort = *pwPort;
  }
  void OnProxyError(int) override { m_bFailed = TRUE; }
  void OnAccept(int) override { m_bAccepted = TRUE; }
  DWORD m_dwAddress = 0;
  WORD m_wPort = 0;
  BOOL m_bFailed = FALSE;
  BOOL m_bAccepted = FALSE;
};

// Dispatches this thread's messages until the condition holds or the time runs out.
template <typename F>
BOOL PumpUntil(F condition, DWORD dwWait) {
  DWORD dwStart = GetTickCount();
  while (!condition()) {
    if (GetTickCount() - dwStart > dwWait) return FALSE;
    MSG msg;
    while (PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
    MsgWaitForMultipleObjects(0, NULL, FALSE, 20, QS_ALLINPUT);
  }
  return TRUE;
}
}  // namespace

// BIND: the proxy listens for the peer, reports where, and hands over the connection.
TEST_F(ProxyConnectTest, BindThroughDante) {
  for (int nType : {PROXY_SOCKS4, PROXY_SOCKS5}) {
    CBindSocket bind;
    bind.SetProxy(nType, "127.0.0.1", EnvPort("VORN_DANTE_PORT"));
    ASSERT_TRUE(bind.Create());
    ASSERT_TRUE(bind.ListenThroughProxy(inet_addr("127.0.0.1"))) << nType;
    ASSERT_TRUE(PumpUntil([&] { return bind.m_wPort != 0 || bind.m_bFailed; }, 5000)) << nType;
    ASSERT_FALSE(bind.m_bFailed) << nType << " error " << bind.GetProxyError();
    EXPECT_EQ(inet_addr("127.0.0.1"), bind.m_dwAddress) << nType;

    SOCKET peer = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    sockaddr_in addr = {};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(bind.m_wPort);
    addr.sin_addr.s_addr = bind.m_dwAddress;
    ASSERT_EQ(0, connect(peer, (const sockaddr*)&addr, sizeof(addr))) << nType;
    ASSERT_TRUE(PumpUntil([&] { return bind.m_bAccepted || bind.m_bFailed; }, 5000)) << nType;
    ASSERT_FALSE(bind.m_bFailed) << nType;

    CAsyncSocket accepted;
    ASSERT_TRUE(bind.Accept(accepted)) << nType;
    EXPECT_EQ(INVALID_SOCKET, bind.m_hSocket);
    ASSERT_EQ(4, send(peer, "ping", 4, 0));
    char sz[8] = {};
    int nGot = 0;
    EXPECT_TRUE(PumpUntil([&] {
      int n = accepted.Receive(sz + nGot, 4 - nGot);
      if (n > 0) nGot += n;
      return nGot == 4;
    }, 3000)) << nType;
    EXPECT_STREQ("ping", sz);
    closesocket(peer);
  }
}

// Failed logins write their log lines, and nothing the log holds (the socket tests write to
// the same file) carries a proxy password, the login as it travels (Base64) or the key.
TEST_F(ProxyConnectTest, NoSecretReachesTheLog) {
  const int nPeer = EnvPort("VORN_PEER_PORT");
  const std::string strSecret5 = "S0cksPw-9f3k", strSecretHttp = "HttpPw-7q2z";
  CProxyConnectSocket socks;
  EXPECT_FALSE(socks.ConnectThroughProxy("127.0.0.1", nPeer, PROXY_SOCKS5, "127.0.0.1",
                                         EnvPort("VORN_MICROSOCKS_PORT"), "tuser",
                                         strSecret5.c_str(), 10));
  EXPECT_EQ(PROXYERR_LOGIN, socks.GetProxyError());
  CProxyConnectSocket http;
  EXPECT_FALSE(http.ConnectThroughProxy("127.0.0.1", nPeer, PROXY_HTTP, "127.0.0.1",
                                        EnvPort("VORN_TINYPROXY_AUTH_PORT"), "tuser",
                                        strSecretHttp.c_str(), 10));
  const std::string strLog = TodaysLogText("NetSocketTest");
  ASSERT_NE(std::string::npos, strLog.find("refused the login")) << "the failure was logged";
  const std::string strKey((const char*)kPeerTestKey, sizeof(kPeerTestKey));
  char szKeyHex[2 * sizeof(kPeerTestKey) + 1] = "";
  BytesToHex(kPeerTestKey, sizeof(kPeerTestKey), szKeyHex, sizeof(szKeyHex));
  const std::string strLogin = "tuser:" + strSecretHttp;
  const std::string kSecrets[] = {
      strSecret5, strSecretHttp, strKey, szKeyHex,
      CBase64Coder::EncodeLine((const BYTE*)strLogin.data(), strLogin.size())};
  for (const std::string& strSecret : kSecrets)
    EXPECT_EQ(std::string::npos, strLog.find(strSecret)) << strSecret;
}
