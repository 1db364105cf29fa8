// The server connection under Wine: every way out of the request call over a scripted socket,
// then against the stand-in game server (greeting and version check), a closed port, the
// lobby's proxy settings with real proxies, and the test peer, which answers too late for a
// request's time-out and takes requests sent without waiting.
#include "framework/GameConnection.h"

#include "afx/afxwin.h"
#include "framework/ConnectionTimeouts.h"
#include "net/DailyLog.h"
#include "standin/peer/TestPeerProtocol.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// The application object is also the interface the connection asks for user, room, table and
// chair. The four values differ from each other, so a mixed-up getter is noticed.
class CConnTestApp : public CWinApp, public IGameConnectionApp {
public:
  CConnTestApp() : CWinApp("conntest") {}
  int GetUserId() override { return 3001; }
  int GetRoomId() override { return 7; }
  int GetTableNo() override { return 3; }
  int GetChair() override { return 1; }
};

CConnTestApp theApp;

// Gives 0 for a variable that is unset or not a number; the tests take 0 as "the servers were not
// started" and fail with a hint.
int EnvInt(const char* pszName) {
  const char* psz = getenv(pszName);
  return psz ? atoi(psz) : 0;
}

std::string WriteFile(const char* pszName, const std::string& strText) {
  std::string strPath = testing::TempDir() + pszName;
  if (strcmp(pszName, "VaraVavu.ini") == 0) {  // the lobby's file, in a lobby folder of its own
    std::string strDir = testing::TempDir() + "vorn-conn-lobby";
    // Fails when the folder is already there from an earlier call, which is fine: the file itself
    // is overwritten each time.
    CreateDirectoryA(strDir.c_str(), NULL);
    strPath = strDir + "\\" + pszName;
  }
  FILE* pFile = fopen(strPath.c_str(), "wb");
  EXPECT_NE(pFile, nullptr);
  if (pFile) {
    fputs(strText.c_str(), pFile);
    fclose(pFile);
  }
  return strPath;
}

// A connection whose socket is scripted: it records what the request call passed down and
// answers with the row's outcome.
class CScriptedConnection : public CGameConnection {
public:
  BOOL m_bSendOk = TRUE, m_bTimedOut = FALSE;
  int m_nCode = 0;
  std::string m_strPayload;
  // What the request call passed down.
  MessageRecord m_request = {};
  // A copy of the options, while m_request copies only the payload's address, not its bytes. The
  // test can therefore check that its own buffer was passed down.
  ReceiveInfo m_options = {};
  DWORD m_dwTimeout = 0;
  BOOL m_bCrc = FALSE;

  // Without this the request call would end at its "not connected" exit and never reach the
  // scripted SendRequest.
  BOOL IsConnected() override { return TRUE; }
  BOOL SendRequest(const ReceiveInfo* pOptions, const MessageRecord* pRequest,
                   MessageRecord* pReply, BOOL* pbTimedOut, DWORD dwTimeout, DWORD, DWORD,
                   BOOL bCrc, LPCSTR, int) override {
    m_options = *pOptions;
    m_request = *pRequest;
    m_dwTimeout = dwTimeout;
    m_bCrc = bCrc;
    *pbTimedOut = m_bTimedOut;
    // When the send fails or dwExtra is 0, the mark of a request sent without waiting, the reply
    // structure is left as it came.
    if (!m_bSendOk || !pOptions->dwExtra)
      return m_bSendOk;
    pReply->head[1] = (uint32_t)m_nCode;
    pReply->length = (int32_t)m_strPayload.size();
    pReply->payload = NULL;
    if (!m_strPayload.empty()) {
      // Allocated as a BYTE array because a payload that is handed back is freed by the tests with
      // delete[] on a BYTE pointer.
      pReply->payload = new BYTE[m_strPayload.size()];
      memcpy(pReply->payload, m_strPayload.data(), m_strPayload.size());
    }
    return TRUE;
  }
  // The game's own texts come through this slot.
  void GetReplyText(CString& strText, int nCode) override {
    // Code 777 has a text of this class alone; other codes go on to the base class, so the rows
    // can tell the two sources apart.
    if (nCode == 777)
      strText = "游戏自己的说明";
    else
      CGameConnection::GetReplyText(strText, nCode);
  }
};

class ConnectionTest : public ::testing::Test {
protected:
  // Runs once before the first test: sockets and their window class have to exist before a
  // connection is opened, and a thread has no message queue until it first calls a function such
  // as PeekMessage. The tests name this thread as the one to notify.
  static void SetUpTestSuite() {
    AfxSocketInit();
    CPacketSocket::RegisterSocketWindowClass();
    LogOpen("ConnectionTest", LOG_DEFAULT_FLAGS);
    MSG msg;
    PeekMessageA(&msg, NULL, 0, 0, PM_NOREMOVE);  // the queue that receives socket messages
  }

  // A key file whose connection key begins with the test peer's AES key.
  static std::string PeerKeyFile() {
    std::string strHex;
    // 16 key bytes and 112 zero bytes give the 256 digits that a key file must hold.
    for (int i = 0; i < 128; ++i) {
      char sz[3];
      snprintf(sz, sizeof(sz), "%02x", i < 16 ? kPeerTestKey[i] : 0);
      strHex += sz;
    }
    return WriteFile("vorn-conn-peer-keys.ini", "[Keys]\nConnection=" + strHex + "\n");
  }

  // A version check that must be answered 10 with the server's version 1.3.
  static void ExpectVersionAnswered(CGameConnection& conn) {
    CString strText;
    int nLength = 0, nCode = 0;
    void* pReply = NULL;
    // nLength goes in as the size of the request body, 0 here with a null body, and comes out as
    // the size of the reply.
    ASSERT_TRUE(conn.Request(strText, REQUEST_CHECK_VERSION, &nLength, NULL, &nCode, &pReply,
                             TRUE));
    EXPECT_EQ(nCode, REPLY_SUCCESS);
    ASSERT_EQ(nLength, 8);
    ASSERT_NE(pReply, nullptr);
    int32_t anVersion[2];
    // Copied out because the reply is a plain byte buffer: two 4-byte integers, first the major
    // and then the minor number.
    memcpy(anVersion, pReply, 8);
    EXPECT_EQ(anVersion[0], 1);
    EXPECT_EQ(anVersion[1], 3);
    delete[] static_cast<BYTE*>(pReply);
  }

  static void ExpectNotConnected(CGameConnection& conn) {
    CString strText;
    int nLength = 0, nCode = 0;
    // Starts as a pointer that is not null, so the check at the end proves that the call cleared
    // it.
    void* pReply = (void*)1;
    DWORD dwStart = GetTickCount();
    EXPECT_FALSE(conn.Request(strText, REQUEST_CHECK_VERSION, &nLength, NULL, &nCode, &pReply,
                              TRUE));
    // The call must fail at once and not sit out a request's time-out.
    EXPECT_LT(GetTickCount() - dwStart, 1000u);
    EXPECT_EQ(nCode, REPLY_NOT_CONNECTED);
    EXPECT_STREQ(strText, "与服务器连接断开。");
    EXPECT_EQ(pReply, nullptr);
  }
};

}  // namespace

TEST_F(ConnectionTest, RequestOutcomes) {
  // One row for each way out of the call. A code with a known text still counts as success, 60031
  // fails with the text from its payload, and a send that fails tells a time-out from a request
  // that never left.
  struct Case {
    const char* pszName;
    DWORD dwId;
    BOOL bWait, bSendOk, bTimedOut;
    int nCode;
    std::string strPayload;
    BOOL bResult;
    int nExpectedCode;
    const char* pszText;
    int nLength;  // handed back; a payload is handed back when it is above 0
    DWORD dwTimeout;
  } cases[] = {
      {"answered", 201001, TRUE, TRUE, FALSE, 10, std::string("\1\0\0\0\3\0\0\0", 8), TRUE, 10,
       "caller's", 8, 15000},
      {"code with a text", 200110, TRUE, TRUE, FALSE, 210020, "", TRUE, 210020,
       "没有空余的旁观位置。", 0, 30000},
      {"game's text", 201120, TRUE, TRUE, FALSE, 777, "x", TRUE, 777, "游戏自己的说明", 1,
       10000},
      {"error text", 201130, TRUE, TRUE, FALSE, 60031, std::string("房间已满\0", 9), FALSE,
       60031, "房间已满", 0, 5000},
      {"error text without its NUL", 201125, TRUE, TRUE, FALSE, 60031, "abc", FALSE, 60031,
       "abc", 0, 5000},
      {"no reply in time", 201140, TRUE, FALSE, TRUE, 0, "", FALSE, 1030, "请求处理超时。", 0,
       10000},
      {"not sent", 201140, TRUE, FALSE, FALSE, 0, "", FALSE, -7, "请求发送失败。", 0, 10000},
      {"without wait", 201160, FALSE, TRUE, FALSE, 0, "", TRUE, 0, "caller's", 0, 10000},
  };
  // One connection serves all rows, so the count of round trips grows from row to row, and
  // anything left over from one row would show in the next.
  CScriptedConnection conn;
  DWORD dwRoundTrips = 0;
  for (const Case& c : cases) {
    conn.m_bSendOk = c.bSendOk;
    conn.m_bTimedOut = c.bTimedOut;
    conn.m_nCode = c.nCode;
    conn.m_strPayload = c.strPayload;
    BYTE abBody[32] = {1, 2, 3};
    CString strText = "caller's";
    // The row "not sent" expects -7 again: in that case the code is not touched. A request sent
    // without waiting sets it to 0.
    int nLength = sizeof(abBody), nCode = -7;
    void* pReply = (void*)1;
    EXPECT_EQ(conn.Request(strText, c.dwId, &nLength, abBody, &nCode, &pReply, c.bWait),
              c.bResult) << c.pszName;
    EXPECT_EQ(conn.m_request.head[1], c.dwId) << c.pszName;
    EXPECT_EQ(conn.m_request.length, 32) << c.pszName;
    // The body is passed down by address, without a copy.
    EXPECT_EQ(conn.m_request.payload, abBody) << c.pszName;
    EXPECT_EQ(conn.m_options.dwExtra, c.bWait ? 1u : 0u) << c.pszName;
    EXPECT_EQ(conn.m_dwTimeout, c.dwTimeout) << c.pszName;
    EXPECT_TRUE(conn.m_bCrc) << c.pszName;
    EXPECT_EQ(nCode, c.nExpectedCode) << c.pszName;
    EXPECT_STREQ(strText, c.pszText) << c.pszName;
    // After a failed send the length is not checked; the 0 in those rows only says that no payload
    // is handed back.
    if (c.bSendOk) {
      EXPECT_EQ(nLength, c.nLength) << c.pszName;
    }
    if (c.nLength > 0) {
      ASSERT_NE(pReply, nullptr) << c.pszName;
      EXPECT_EQ(memcmp(pReply, c.strPayload.data(), c.nLength), 0) << c.pszName;
      // A payload that is handed back belongs to the caller.
      delete[] static_cast<BYTE*>(pReply);
    } else {
      EXPECT_EQ(pReply, nullptr) << c.pszName;
    }
    // Counts requests that waited and got an answer, also one with an error code. The first five
    // rows bring the count to 5; the time-out, the failed send and the request without waiting
    // leave it there.
    if (c.bWait && c.bSendOk) ++dwRoundTrips;
    EXPECT_EQ(conn.GetRoundTripCount(), dwRoundTrips) << c.pszName;
  }
  // Equality is allowed because scripted answers may take 0 ms.
  EXPECT_LE(conn.GetLongestRoundTrip(), conn.GetRoundTripTotal());
}

TEST_F(ConnectionTest, AppStateComesFromTheApplication) {
  CGameConnection conn;
  // Nothing was passed to the connection: it finds the interface through the application object
  // alone.
  IGameConnectionApp* pApp = conn.GetApp();
  ASSERT_NE(pApp, nullptr);
  EXPECT_EQ(pApp->GetUserId(), 3001);
  EXPECT_EQ(pApp->GetRoomId(), 7);
  EXPECT_EQ(pApp->GetTableNo(), 3);
  EXPECT_EQ(pApp->GetChair(), 1);
}

TEST_F(ConnectionTest, NoCodecWithoutAValidKey) {
  CGameConnection conn;
  // Three states of one object: no key file named, a key of 2 bytes instead of 128, and a whole
  // key. Earlier failures do not stop the last call from succeeding.
  EXPECT_FALSE(conn.SetupCodec());
  conn.SetKeyFile(WriteFile("vorn-conn-short-keys.ini", "[Keys]\nConnection=00ff\n").c_str());
  EXPECT_FALSE(conn.SetupCodec());
  conn.SetKeyFile(PeerKeyFile().c_str());
  EXPECT_TRUE(conn.SetupCodec());
}

TEST_F(ConnectionTest, ConnectsGreetsAndChecksTheVersion) {
  int nPort = EnvInt("VORN_E2E_PORT");
  const char* pszKeys = getenv("VORN_E2E_KEYS");
  ASSERT_TRUE(nPort > 0 && pszKeys) << "run through run-server-round.sh";
  CGameConnection conn;
  ExpectNotConnected(conn);
  // The proxy named here, on port 1, is switched off by Need=0; a direct connection that succeeds
  // shows that the settings were ignored.
  conn.LoadProxySettings(WriteFile("vorn-conn-noproxy.ini", "[PROXY]\nNeed=0\nHost=127.0.0.1\nPort=1\n").c_str());
  conn.SetKeyFile(pszKeys);
  // The codec needs the key file, so the key comes first; codec and notify thread are both in
  // place before Connect.
  ASSERT_TRUE(conn.SetupCodec());
  conn.SetNotifyThread(GetCurrentThreadId());
  int nProxyFailed = 0;
  ASSERT_TRUE(conn.Connect("", "127.0.0.1", nPort, &nProxyFailed));
  EXPECT_EQ(nProxyFailed, 0);
  EXPECT_NE(conn.GetConnectionId(), 0);
  ExpectVersionAnswered(conn);
  // Still 1 although a request was tried before connecting: a request refused for want of a
  // connection is not counted.
  EXPECT_EQ(conn.GetRoundTripCount(), 1u);
  conn.Disconnect();
  EXPECT_EQ(conn.GetConnectionId(), 0);
  ExpectNotConnected(conn);
}

TEST_F(ConnectionTest, ClosedPortLeavesItNotConnected) {
  int nClosed = EnvInt("VORN_CLOSED_PORT");
  ASSERT_GT(nClosed, 0) << "run through run-socket-tests.sh";
  CGameConnection conn;
  conn.SetKeyFile(PeerKeyFile().c_str());
  ASSERT_TRUE(conn.SetupCodec());
  conn.SetNotifyThread(GetCurrentThreadId());
  int nProxyFailed = 0;
  EXPECT_FALSE(conn.Connect("", "127.0.0.1", nClosed, &nProxyFailed));
  // No proxy is set, so the failure must not be put down to one.
  EXPECT_EQ(nProxyFailed, 0);
  ExpectNotConnected(conn);
}

// Each row connects through a proxy of the lobby's settings: dante (SOCKS5 without login) to
// the stand-in server, microsocks (SOCKS5 with login) and tinyproxy (HTTP) to the test peer,
// which answers with the greeting it received.
TEST_F(ConnectionTest, ThroughTheLobbysProxy) {
  int nServer = EnvInt("VORN_E2E_PORT"), nPeer = EnvInt("VORN_PEER_PORT");
  const char* pszKeys = getenv("VORN_E2E_KEYS");
  ASSERT_TRUE(nServer > 0 && nPeer > 0 && pszKeys) << "run through both runners";
  struct Case {
    const char* pszName;
    int nProxyPort, nSock;
    const char* pszLogin;
    BOOL bToServer;
  } cases[] = {
      {"dante", EnvInt("VORN_DANTE_PORT"), 3, "", TRUE},
      {"microsocks", EnvInt("VORN_MICROSOCKS_PORT"), 3, "User=tuser\npwd=tpass\n", FALSE},
      {"tinyproxy", EnvInt("VORN_TINYPROXY_AUTH_PORT"), 4, "User=tuser\npwd=tpass\n", FALSE},
  };
  std::string strPeerKeys = PeerKeyFile();
  for (const Case& c : cases) {
    ASSERT_GT(c.nProxyPort, 0) << c.pszName;
    CGameConnection conn;
    // Each row rewrites the lobby's file, so the settings are loaded anew into a connection of its
    // own.
    conn.LoadProxySettings(WriteFile("VaraVavu.ini",
        "[PROXY]\nNeed=1\nHost=127.0.0.1\nPort=" + std::to_string(c.nProxyPort) +
        "\nSock=" + std::to_string(c.nSock) + "\n" + c.pszLogin).c_str());
    conn.SetKeyFile(c.bToServer ? pszKeys : strPeerKeys.c_str());
    ASSERT_TRUE(conn.SetupCodec());
    conn.SetNotifyThread(GetCurrentThreadId());
    int nProxyFailed = 0;
    ASSERT_TRUE(conn.Connect("", "127.0.0.1", c.bToServer ? nServer : nPeer, &nProxyFailed))
        << c.pszName;
    EXPECT_EQ(nProxyFailed, 0) << c.pszName;
    if (c.bToServer) {
      ExpectVersionAnswered(conn);
    } else {
      CString strText;
      int nLength = 0, nCode = 0;
      void* pReply = NULL;
      ASSERT_TRUE(conn.Request(strText, PEER_GREETING, &nLength, NULL, &nCode, &pReply, TRUE))
          << c.pszName;
      EXPECT_EQ(nCode, REPLY_SUCCESS) << c.pszName;
      // 13 characters and the closing NUL.
      ASSERT_EQ(nLength, 14) << c.pszName;
      EXPECT_EQ(memcmp(pReply, "Hello! Dovra.", 14), 0) << c.pszName;
      delete[] static_cast<BYTE*>(pReply);
    }
    conn.Disconnect();
    ExpectNotConnected(conn);
  }
}

TEST_F(ConnectionTest, ProxyThatFailsIsTheProxysFailure) {
  int nPort = EnvInt("VORN_E2E_PORT"), nClosed = EnvInt("VORN_CLOSED_PORT");
  int nMicrosocks = EnvInt("VORN_MICROSOCKS_PORT");
  ASSERT_TRUE(nPort > 0 && nClosed > 0 && nMicrosocks > 0) << "run through both runners";
  // The server's port is a good one in all rows, so only the proxy can be the cause: a closed
  // port, a type that is not usable, a wrong password and a login left out.
  struct Case { std::string strSettings; } cases[] = {
      {"Port=" + std::to_string(nClosed) + "\nSock=3\n"},
      {"Port=" + std::to_string(nClosed) + "\nSock=7\n"},
      {"Port=" + std::to_string(nMicrosocks) + "\nSock=3\nUser=tuser\npwd=wrong\n"},
      {"Port=" + std::to_string(nMicrosocks) + "\nSock=3\n"},  // a login is required
  };
  for (const Case& c : cases) {
    CGameConnection conn;
    conn.LoadProxySettings(
        WriteFile("VaraVavu.ini", "[PROXY]\nNeed=1\nHost=127.0.0.1\n" + c.strSettings).c_str());
    conn.SetKeyFile(PeerKeyFile().c_str());
    ASSERT_TRUE(conn.SetupCodec());
    conn.SetNotifyThread(GetCurrentThreadId());
    int nProxyFailed = 0;
    EXPECT_FALSE(conn.Connect("", "127.0.0.1", nPort, &nProxyFailed)) << c.strSettings;
    // This flag tells the caller that the proxy failed and not the server; GetProxyHost still
    // names the proxy afterwards.
    EXPECT_EQ(nProxyFailed, 1) << c.strSettings;
    EXPECT_STREQ(conn.GetProxyHost(), "127.0.0.1");
    ExpectNotConnected(conn);
  }
}

// The test peer holds the reply of PEER_DELAY for 11 s, beyond the 10 s of an ordinary id.
TEST_F(ConnectionTest, LateReplyEndsAtTheTimeoutAndUnwaitedRequestsAreNotTimed) {
  int nPeer = EnvInt("VORN_PEER_PORT");
  ASSERT_GT(nPeer, 0) << "run through run-socket-tests.sh";
  CGameConnection conn;
  conn.SetKeyFile(PeerKeyFile().c_str());
  ASSERT_TRUE(conn.SetupCodec());
  conn.SetNotifyThread(GetCurrentThreadId());
  int nProxyFailed = 0;
  ASSERT_TRUE(conn.Connect("", "127.0.0.1", nPeer, &nProxyFailed));

  CString strText;
  BYTE abEcho[4] = {5, 6, 7, 8};
  int nLength = sizeof(abEcho), nCode = -1;
  void* pReply = (void*)1;
  // Returns as soon as the request is sent. Length, code and reply pointer are all reset, and
  // neither the number nor the total of the round trips changes.
  EXPECT_TRUE(conn.Request(strText, PEER_ECHO, &nLength, abEcho, &nCode, &pReply, FALSE));
  EXPECT_EQ(nLength, 0);
  EXPECT_EQ(nCode, 0);
  EXPECT_EQ(pReply, nullptr);
  EXPECT_EQ(conn.GetRoundTripCount(), 0u);
  EXPECT_EQ(conn.GetRoundTripTotal(), 0u);

  DWORD dwDelay = 11000;
  nLength = sizeof(dwDelay);
  DWORD dwStart = GetTickCount();
  EXPECT_FALSE(conn.Request(strText, PEER_DELAY, &nLength, &dwDelay, &nCode, &pReply, TRUE));
  DWORD dwElapsed = GetTickCount() - dwStart;
  // The lower limit leaves half a second for the clock and the polling. The upper one lies below
  // the peer's 11 s, so the call must have ended by its own time-out and not by the late reply.
  EXPECT_GE(dwElapsed, 9500u);
  EXPECT_LT(dwElapsed, 10900u);
  EXPECT_EQ(nCode, REPLY_TIMED_OUT);
  EXPECT_STREQ(strText, "请求处理超时。");
  EXPECT_EQ(pReply, nullptr);
  // A request that timed out is not a round trip.
  EXPECT_EQ(conn.GetRoundTripCount(), 0u);
  conn.Disconnect();
}
