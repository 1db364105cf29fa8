// The framework's requests under Wine: over a scripted socket, every request's id, body, wait
// and reply handling; then against the stand-in game server, each request it takes, from the
// version check through entering, chat, safe box and ready to leaving the seat.
#include "framework/FrameworkRequestApp.h"

#include "afx/afxwin.h"
#include "framework/ConnectionTimeouts.h"
#include "net/DailyLog.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

// The id the application reports as its own, and the only one FindPlayerRecord can answer for.
const int kOwnUser = 3001;

// The application's state as the requests read it; what the replies call on it is recorded.
class CReqTestApp : public CWinApp, public IFrameworkRequestApp {
public:
  CReqTestApp() : CWinApp("reqtest") {}
  // Switches a test sets to put the player into another situation. Reset brings back these
  // defaults.
  BOOL m_bLookOn = FALSE, m_bRandomSeat = FALSE, m_bAutoMatch = FALSE, m_bTableChange = FALSE;
  BOOL m_bSafeBox = TRUE, m_bOwnRecord = TRUE;
  SeatRecord m_own = {};
  // GetGameDataSize reports these 3092 bytes. The "game data" case fills them exactly; one byte
  // more must be refused.
  BYTE m_abGameData[3092] = {};
  // Log of the calls the reply handlers make, in order and separated by one space, such as "idle
  // rejoin=1".
  std::string m_strCalls;

  int GetUserId() override { return kOwnUser; }
  int GetRoomId() override { return 7; }
  int GetTableNo() override { return 3; }
  int GetChair() override { return 0; }
  int GetGameId() override { return 55; }
  BOOL IsLookOn() override { return m_bLookOn; }
  CString GetRoomName() override { return CString("新手房"); }
  int GetVersionMajor() override { return 1; }
  int GetVersionMinor() override { return 3; }
  int GetEnterValue() override { return 0; }
  int GetRoomEnterValue() override { return 9; }
  void SetOptionWord1(DWORD dw) override { Note("option1=" + std::to_string(dw)); }
  BOOL IsRandomSeatRoom() override { return m_bRandomSeat; }
  BOOL IsAutoMatchRoom() override { return m_bAutoMatch; }
  BOOL IsTableChangeRoom() override { return m_bTableChange; }
  BOOL CanUseSafeBox() override { return m_bSafeBox; }
  // Returns NULL for another user's id, and for the own id too while m_bOwnRecord is off.
  // GetPlayerChair builds on this, so an unknown user gets chair -1.
  SeatRecord* FindPlayerRecord(int nUserId) override {
    return m_bOwnRecord && nUserId == kOwnUser ? &m_own : NULL;
  }
  int GetPlayerChair(int nUserId) override { return FindPlayerRecord(nUserId) ? 0 : -1; }
  void* GetGameData() override { return m_abGameData; }
  int GetGameDataSize() override { return sizeof(m_abGameData); }
  void SetRejoining(BOOL b) override { Note(b ? "rejoin=1" : "rejoin=0"); }
  void OnEnterSeatList(const BYTE*, int n) override { Note("seats:" + std::to_string(n)); }
  void OnSilverTooLittle(const BYTE*, int n) override { Note("little:" + std::to_string(n)); }
  void OnSilverTooMuch(const BYTE*, int n) override { Note("much:" + std::to_string(n)); }
  void AppendChatLine(LPCSTR psz) override { Note(std::string("chat:") + psz); }
  void InitIdleTimeout() override { Note("idle"); }
  void StopIdleTimer() override { Note("stop-idle"); }

  // Puts the shared application back to a seated player with a record, a safe box and 10000
  // silver. It also empties the call log, so a comparison sees only the calls made since the last
  // reset.
  void Reset() {
    m_bLookOn = m_bRandomSeat = m_bAutoMatch = m_bTableChange = FALSE;
    m_bSafeBox = m_bOwnRecord = TRUE;
    memset(&m_own, 0, sizeof(m_own));
    // The id, flags, silver and name set here are looked for again in the request bodies, so
    // changing one means changing the expectations in BodiesOfTheSendsAndTransfers.
    m_own.nUserId = kOwnUser;
    m_own.nFlags = 1;
    m_own.nSilver = 10000;
    strcpy(m_own.szName, "玩家3001");
    memset(m_abGameData, 0, sizeof(m_abGameData));
    m_strCalls.clear();
  }

private:
  void Note(const std::string& s) { m_strCalls += (m_strCalls.empty() ? "" : " ") + s; }
};

// One object serves the whole suite, so state left by one test would reach the next without the
// Reset in SetUp.
CReqTestApp theApp;

// Packs the words as raw 32-bit values in host byte order, the form of a reply payload:
// Words({500, 200}) gives 8 bytes.
std::string Words(std::initializer_list<int32_t> words) {
  std::string s;
  for (int32_t w : words) s.append(reinterpret_cast<const char*>(&w), 4);
  return s;
}

// A connection whose socket is scripted: it records the request and answers with the code
// and payload of the case.
class CScriptedConnection : public CGameConnection {
public:
  int m_nCode = 0;
  std::string m_strPayload;
  // Stays 0 until something is sent. The cases that expect no request rely on this and on a new
  // connection for each case.
  DWORD m_dwSentId = 0;
  std::vector<BYTE> m_body;
  BOOL m_bWaited = FALSE;

  BOOL IsConnected() override { return TRUE; }
  // Replaces the network round trip. The body is copied because the tests read it after the
  // request has returned.
  BOOL SendRequest(const ReceiveInfo* pOptions, const MessageRecord* pRequest,
                   MessageRecord* pReply, BOOL*, DWORD, DWORD, DWORD, BOOL, LPCSTR,
                   int) override {
    m_dwSentId = pRequest->head[1];
    m_body.assign(pRequest->payload, pRequest->payload + pRequest->length);
    // A non-zero dwExtra in the options marks a request that waits for its reply. For the others
    // the function returns early and leaves pReply untouched.
    m_bWaited = pOptions->dwExtra != 0;
    if (!m_bWaited)
      return TRUE;
    pReply->head[1] = (uint32_t)m_nCode;
    pReply->length = (int32_t)m_strPayload.size();
    // An empty script gives a NULL payload with length 0, which is how the "without payload" cases
    // reach the reply handling.
    pReply->payload = NULL;
    if (!m_strPayload.empty()) {
      // The buffer is allocated anew for each reply and this class neither keeps nor frees it; it
      // belongs to whoever receives the reply.
      pReply->payload = new BYTE[m_strPayload.size()];
      memcpy(pReply->payload, m_strPayload.data(), m_strPayload.size());
    }
    // TRUE means only that a reply arrived. Whether the request succeeded is decided from the code
    // in head[1]: 210070 still makes EnterGame return FALSE.
    return TRUE;
  }
};

// Reads one 32-bit word by memcpy, so the offset need not be aligned. A word that would reach past
// the end of the body reads as 0.
int32_t BodyWord(const std::vector<BYTE>& body, int nOffset) {
  int32_t n = 0;
  if (nOffset + 4 <= (int)body.size()) memcpy(&n, &body[nOffset], 4);
  return n;
}

class RequestsTest : public ::testing::Test {
protected:
  // Runs once before the first test: sockets are started and the socket window class registered
  // before any connection is made.
  static void SetUpTestSuite() {
    AfxSocketInit();
    CPacketSocket::RegisterSocketWindowClass();
    LogOpen("RequestsTest", LOG_DEFAULT_FLAGS);
    MSG msg;
    // Peeking makes Windows create the message queue of this thread, and PM_NOREMOVE takes nothing
    // out of it.
    PeekMessageA(&msg, NULL, 0, 0, PM_NOREMOVE);  // the queue that receives socket messages
  }
  void SetUp() override { theApp.Reset(); }
};

}  // namespace

TEST_F(RequestsTest, EachRequestOverAScriptedSocket) {
  // Gives every request the same shape, so that one table can drive them all whatever extra
  // arguments they take.
  typedef std::function<BOOL(CGameConnection&, CString&)> Op;
  // Bits for Case::nState, which can be combined: AUTO_CHANGE | LOOK_ON is a looker-on in a room
  // that allows changing tables. The two NO_ bits switch off what Reset switches on, so 0 is the
  // ordinary player.
  enum { LOOK_ON = 1, RANDOM_SEAT = 2, AUTO_CHANGE = 4, NO_SAFE_BOX = 8, NO_RECORD = 16 };
  // Holds the larger of the two safe box replies: QuerySafeBox is answered with 32 bytes,
  // QuerySafeBox2 with 24.
  BYTE abOut[32];
  int nAmount = 0, nReplyCode = 0;
  Op isRunning = [](CGameConnection& c, CString&) { return c.IsGameRunning(); };
  Op fetch = [](CGameConnection& c, CString&) { return c.FetchGameData(); };
  // The application reports version 1.3, so the scripted server version 2.0 must fail the check.
  Op version = [](CGameConnection& c, CString& s) {
    int nMajor = 0, nMinor = 0;
    return c.CheckVersion(s, &nMajor, &nMinor);
  };
  Op enter = [](CGameConnection& c, CString& s) { return c.EnterGame(s); };
  Op askLeave = [](CGameConnection& c, CString& s) { return c.AskLeave(s, kOwnUser, 0); };
  Op ready = [](CGameConnection& c, CString& s) { return c.ReadyWithSilverCheck(s); };
  Op change = [](CGameConnection& c, CString& s) { return c.ChangeTable(s); };
  Op random = [](CGameConnection& c, CString& s) { return c.RandomTable(s); };
  // Captures by reference: the output variables belong to the test and outlive every call of the
  // lambda.
  Op query = [&](CGameConnection& c, CString& s) { return c.QuerySafeBox(s, abOut); };
  Op query2 = [&](CGameConnection& c, CString& s) {
    return c.QuerySafeBox2(s, abOut, &nReplyCode);
  };
  Op deposit = [&](CGameConnection& c, CString& s) {
    // Set again on each run because a limited deposit overwrites the amount, here 800 with 500 -
    // 200 = 300.
    nAmount = 800;
    return c.DepositToSafeBox(s, &nAmount, &nReplyCode);
  };
  Op withdraw = [](CGameConnection& c, CString& s) { return c.WithdrawFromSafeBox(s, 100, 77); };
  std::string strState(3092, 's');
  struct Case {
    const char* pszName;
    Op op;
    int nState;
    // The code and payload the scripted connection answers with. They play no part where the
    // request is stopped before sending.
    int nCode;
    std::string strPayload;
    DWORD dwId;  // 0: nothing may be sent
    // Expected body length. It is 0 when nothing is sent, but also for the version check, which is
    // sent without a body.
    int nBody;
    BOOL bWait;
    BOOL bResult;
    // The text after the call. "caller's" shows that the request left the string alone, an empty
    // string that it cleared it.
    const char* pszText;
    // The expected call log; empty when the reply must cause no call on the application.
    const char* pszCalls;
  } cases[] = {
      {"game running", isRunning, 0, 210030, Words({68}), 201130, 32, TRUE, TRUE, "caller's", "option1=68"},
      {"no game running", isRunning, 0, 10, "", 201130, 32, TRUE, FALSE, "caller's", ""},
      {"game data", fetch, 0, 10, strState, 201140, 32, TRUE, TRUE, "caller's", ""},
      {"game data too long", fetch, 0, 10, strState + "x", 201140, 32, TRUE, FALSE, "caller's", ""},
      {"game data refused", fetch, 0, 1010, "", 201140, 32, TRUE, FALSE, "caller's", ""},
      {"server too new", version, 0, 10, Words({2, 0}), 201001, 0, TRUE, FALSE,
       "您的游戏程序太旧了,必须下载新的程序才能玩游戏。", ""},
      {"version without payload", version, 0, 10, "", 201001, 0, TRUE, FALSE,
       "服务器繁忙，请稍候再试。", ""},
      {"version cut short", version, 0, 10, Words({1}), 201001, 0, TRUE, FALSE,
       "服务器繁忙，请稍候再试。", ""},
      {"enter: seat list", enter, 0, 200510, "xyz", 200110, 108, TRUE, TRUE, "caller's", "seats:3"},
      {"enter random seat: state", enter, RANDOM_SEAT, 200500, "st", 200110, 244, TRUE, TRUE, "caller's",
       "idle rejoin=1"},
      {"enter looking on: state", enter, LOOK_ON, 200500, "st", 200110, 108, TRUE, TRUE, "caller's",
       "idle rejoin=0"},
      {"enter: no state", enter, 0, 200500, "", 200110, 108, TRUE, TRUE, "caller's", "idle rejoin=0"},
      {"enter refused", enter, 0, 210070, "", 200110, 108, TRUE, FALSE,
       "进入游戏失败，请重新开始。", ""},
      {"enter without own record", enter, NO_RECORD, 200510, "", 0, 0, FALSE, FALSE,
       "对象不存在。", ""},
      {"ask leave: wait", askLeave, 0, 210085, Words({30}), 201125, 96, TRUE, TRUE,
       "系统已经为您分配了随机桌位，\r\n\r\n必须再等 30 秒钟才能离开。", ""},
      {"ask leave: may leave", askLeave, 0, 10, "", 201125, 96, TRUE, FALSE, "", ""},
      {"ready: too little", ready, 0, 210090, Words({0, 0, 5, 100}), 201161, 32, TRUE, FALSE, "",
       "little:16"},
      {"ready: too much", ready, 0, 210091, Words({0, 0, 5, 100}), 201161, 32, TRUE, FALSE, "",
       "much:16"},
      {"ready", ready, 0, 10, "", 201161, 32, TRUE, TRUE, "", "stop-idle"},
      {"change table", change, 0, 10, "", 201300, 32, TRUE, TRUE, "", ""},
      {"change too often", change, 0, 210092, "", 201300, 32, TRUE, FALSE,
       " <z=sys系统通知> <c=255>您的换桌操作过于频繁，请稍等片刻!\r\n",
       "chat: <z=sys系统通知> <c=255>您的换桌操作过于频繁，请稍等片刻!\r\n"},
      {"change looking on", change, LOOK_ON, 10, "", 0, 0, FALSE, FALSE, "", ""},
      {"random table outside its room", random, 0, 10, "", 0, 0, FALSE, FALSE, "", ""},
      {"random table", random, AUTO_CHANGE, 10, "", 201302, 32, TRUE, TRUE, "", "stop-idle"},
      {"random table: too little", random, AUTO_CHANGE, 210090, Words({0, 0, 1, 2}), 201302, 32,
       TRUE, FALSE, "", "little:16"},
      {"random table looking on", random, AUTO_CHANGE | LOOK_ON, 10, "", 0, 0, FALSE, FALSE, "",
       ""},
      {"safe box", query, 0, 10, std::string(32, 'q'), 200040, 76, TRUE, TRUE, "", ""},
      {"safe box cut short", query, 0, 10, std::string(31, 'q'), 200040, 76, TRUE, FALSE,
       "操作失败！", ""},
      {"safe box busy", query, 0, 60087, "", 200040, 76, TRUE, FALSE, "服务器繁忙！", ""},
      {"safe box looking on", query, LOOK_ON, 10, "", 0, 0, FALSE, FALSE, "", ""},
      {"safe box 2", query2, LOOK_ON, 10, std::string(24, 'r'), 200043, 76, TRUE, TRUE, "", ""},
      {"safe box 2 closed room", query2, 0, 60040, "", 200043, 76, TRUE, FALSE,
       "对不起，此房间已关闭，请到别的房间。", ""},
      {"deposit", deposit, 0, 10, "", 200042, 112, TRUE, TRUE, "", ""},
      {"deposit limited", deposit, 0, 60092, Words({500, 200}), 200042, 112, TRUE, FALSE,
       "很抱歉，由于您在初次进入游戏房间时获赠了银两,系统只允许你转出300两。(至少保留200两)", ""},
      {"deposit without safe box", deposit, NO_SAFE_BOX, 10, "", 0, 0, FALSE, FALSE, "", ""},
      {"withdraw", withdraw, 0, 10, "", 200041, 112, TRUE, TRUE, "银子已经成功划入您指定的游戏。",
       ""},
      {"withdraw wrong check", withdraw, 0, 1011, "", 200041, 112, TRUE, FALSE,
       "保护密码计算结果错误。", ""},
  };
  for (const Case& c : cases) {
    theApp.Reset();
    theApp.m_bLookOn = (c.nState & LOOK_ON) != 0;
    theApp.m_bRandomSeat = (c.nState & RANDOM_SEAT) != 0;
    // One bit sets both flags, as the random table cases need a room that has auto match and table
    // change together.
    theApp.m_bAutoMatch = theApp.m_bTableChange = (c.nState & AUTO_CHANGE) != 0;
    theApp.m_bSafeBox = (c.nState & NO_SAFE_BOX) == 0;
    theApp.m_bOwnRecord = (c.nState & NO_RECORD) == 0;
    // A new connection for each case, so an id of 0 and an empty body prove that nothing was sent.
    CScriptedConnection conn;
    conn.m_nCode = c.nCode;
    conn.m_strPayload = c.strPayload;
    // A marker text, so that a request which does not touch the string can be told from one that
    // clears it.
    CString strText = "caller's";
    memset(abOut, 0, sizeof(abOut));
    nReplyCode = -1;
    // The checks are EXPECT, not ASSERT, so one failing case does not hide the rest; the case name
    // in the message tells which it was.
    EXPECT_EQ(c.op(conn, strText), c.bResult) << c.pszName;
    EXPECT_EQ(conn.m_dwSentId, c.dwId) << c.pszName;
    EXPECT_EQ((int)conn.m_body.size(), c.nBody) << c.pszName;
    EXPECT_EQ(conn.m_bWaited, c.bWait) << c.pszName;
    EXPECT_STREQ(theApp.m_strCalls.c_str(), c.pszCalls) << c.pszName;
    EXPECT_STREQ(strText, c.pszText) << c.pszName;
  }
}

// What the requests put into their bodies beyond the common head, and what a transfer and
// the statistics hand back.
TEST_F(RequestsTest, BodiesOfTheSendsAndTransfers) {
  // One connection is used throughout, and each request overwrites the recorded id and body, so
  // the checks must stand before the next call.
  CScriptedConnection conn;
  ASSERT_TRUE(conn.SendChat(std::string(100, 'c').c_str()));
  EXPECT_EQ(conn.m_dwSentId, 201210u);
  EXPECT_FALSE(conn.m_bWaited);
  // The text starts at offset 48. The 100 characters are cut to 61, and reading them as a C string
  // shows that a terminator follows.
  EXPECT_EQ(std::string((const char*)&conn.m_body[48]), std::string(61, 'c'));
  EXPECT_EQ(BodyWord(conn.m_body, 0), kOwnUser);

  ASSERT_TRUE(conn.CallPlayer(4444));  // a user without a record: chair -1
  EXPECT_EQ(conn.m_body.size(), 40u);
  EXPECT_EQ(BodyWord(conn.m_body, 16), 4444);
  EXPECT_EQ(BodyWord(conn.m_body, 20), -1);

  ASSERT_TRUE(conn.LeaveSeat(999, 2));
  EXPECT_EQ(conn.m_dwSentId, 201120u);
  // Word 0 is the user who leaves and word 28 the user who asks. They differ here, 999 against
  // 3001, which sets word 16 to 1.
  EXPECT_EQ(BodyWord(conn.m_body, 0), 999);
  EXPECT_EQ(BodyWord(conn.m_body, 16), 1);  // not the own user
  EXPECT_EQ(BodyWord(conn.m_body, 28), kOwnUser);

  ASSERT_TRUE(conn.Send201180(5));
  EXPECT_EQ(conn.m_body.size(), 36u);
  EXPECT_EQ(BodyWord(conn.m_body, 16), 5);
  ASSERT_TRUE(conn.SendReady());
  EXPECT_EQ(conn.m_dwSentId, 201160u);
  EXPECT_FALSE(conn.m_bWaited);

  // Reply 60092 with 500 and 200: 300 may be moved.
  conn.m_nCode = 60092;
  conn.m_strPayload = Words({500, 200});
  CString strText;
  // nAmount goes both ways: 800 is sent at offset 20, and the limiting reply then replaces it with
  // 300.
  int nAmount = 800, nCode = 0;
  EXPECT_FALSE(conn.DepositToSafeBox(strText, &nAmount, &nCode));
  EXPECT_EQ(BodyWord(conn.m_body, 20), 800);
  EXPECT_EQ(BodyWord(conn.m_body, 80), 10000);  // the own seat's silver
  EXPECT_EQ(BodyWord(conn.m_body, 84), 1);
  EXPECT_EQ(nAmount, 300);
  EXPECT_EQ(nCode, 60092);
  // Code 10 with no payload is the plain success reply; without this the withdrawal would still
  // meet the limit of the deposit above.
  conn.m_nCode = 10;
  conn.m_strPayload.clear();
  EXPECT_TRUE(conn.WithdrawFromSafeBox(strText, 100, 77));
  EXPECT_EQ(BodyWord(conn.m_body, 24), 77);
  // Word 84 tells the two transfers apart: 1 for the deposit above, 0 for a withdrawal.
  EXPECT_EQ(BodyWord(conn.m_body, 84), 0);

  // Enter in a random-seat room: the tail is the own player record.
  theApp.m_bRandomSeat = TRUE;
  conn.m_nCode = 200510;
  EXPECT_TRUE(conn.EnterGame(strText));
  // 244 is the 108-byte body of an ordinary enter plus a 136-byte player record. This must be an
  // ASSERT, since the name below is read through a raw pointer at offset 144.
  ASSERT_EQ(conn.m_body.size(), 244u);
  EXPECT_EQ(BodyWord(conn.m_body, 4), 1);    // own flags
  EXPECT_EQ(BodyWord(conn.m_body, 88), 9);   // the room's enter value
  EXPECT_EQ(BodyWord(conn.m_body, 108), kOwnUser);
  EXPECT_STREQ((const char*)&conn.m_body[108 + 36], "玩家3001");
}

// Without a connection every waited request fails with the request call's text; the version
// check says the server is busy instead.
TEST_F(RequestsTest, NotConnected) {
  // The real connection class, never connected, so the failure comes from its own SendRequest and
  // not from a script.
  CGameConnection conn;
  CString strText;
  EXPECT_FALSE(conn.EnterGame(strText));
  EXPECT_STREQ(strText, "与服务器连接断开。");
  int nCode = 0;
  BYTE abOut[24];
  EXPECT_FALSE(conn.QuerySafeBox2(strText, abOut, &nCode));
  EXPECT_EQ(nCode, REPLY_NOT_CONNECTED);
  EXPECT_STREQ(strText, "与服务器连接断开。");
  int nMajor = 0, nMinor = 0;
  EXPECT_FALSE(conn.CheckVersion(strText, &nMajor, &nMinor));
  EXPECT_STREQ(strText, "服务器繁忙，请稍候再试。");
  // A send that waits for no reply has no text to fill in and reports the failure by its result
  // alone.
  EXPECT_FALSE(conn.SendChat("hi"));
}

// Against the stand-in server: every request it takes, in the order a player meets them.
TEST_F(RequestsTest, AgainstTheStandInServer) {
  const char* pszPort = getenv("VORN_E2E_PORT");
  const char* pszKeys = getenv("VORN_E2E_KEYS");
  // Without the two variables the test fails rather than being skipped.
  ASSERT_TRUE(pszPort && pszKeys) << "run through run-server-round.sh";
  CGameConnection conn;
  // The key file is named before the codec is set up, and the codec is ready before the connection
  // is opened.
  conn.SetKeyFile(pszKeys);
  ASSERT_TRUE(conn.SetupCodec());
  // Socket notices go to this thread, whose message queue SetUpTestSuite has created.
  conn.SetNotifyThread(GetCurrentThreadId());
  int nProxyFailed = 0;
  ASSERT_TRUE(conn.Connect("", "127.0.0.1", atoi(pszPort), &nProxyFailed));

  CString strText;
  int nMajor = 0, nMinor = 0;
  EXPECT_TRUE(conn.CheckVersion(strText, &nMajor, &nMinor)) << (LPCSTR)strText;
  EXPECT_TRUE(conn.EnterGame(strText)) << (LPCSTR)strText;
  // The reply is 60 bytes of head and four records of 136 bytes, so the log reads "seats:604".
  EXPECT_EQ(theApp.m_strCalls, "seats:" + std::to_string(60 + 4 * 136));  // four chairs
  EXPECT_FALSE(conn.IsGameRunning());
  EXPECT_TRUE(conn.FetchGameData());
  EXPECT_FALSE(conn.AskLeave(strText, kOwnUser, 0));  // nothing is running: may leave

  // Eight words are 32 bytes, the full reply of QuerySafeBox. The shorter reply of QuerySafeBox2
  // fits into the same array.
  int32_t anBox[8] = {};
  ASSERT_TRUE(conn.QuerySafeBox(strText, (BYTE*)anBox)) << (LPCSTR)strText;
  EXPECT_EQ(anBox[0], 5000);
  EXPECT_EQ(anBox[1], 10000);
  int nAmount = 300, nCode = 0;
  EXPECT_TRUE(conn.DepositToSafeBox(strText, &nAmount, &nCode)) << (LPCSTR)strText;
  EXPECT_EQ(nCode, 10);
  EXPECT_TRUE(conn.WithdrawFromSafeBox(strText, 100, 0)) << (LPCSTR)strText;
  ASSERT_TRUE(conn.QuerySafeBox2(strText, (BYTE*)anBox, &nCode));
  // The box starts at 5000 and the silver at 10000. Depositing 300 gives 5300 and 9700,
  // withdrawing 100 then gives 5200 and 9800.
  EXPECT_EQ(anBox[0], 5200);
  EXPECT_EQ(anBox[1], 9800);

  EXPECT_TRUE(conn.SendChat("大家好"));
  EXPECT_TRUE(conn.SendChatQuiet("quiet"));
  EXPECT_TRUE(conn.CallPlayer(kOwnUser));
  EXPECT_TRUE(conn.Send201180(1));
  // The waited requests above have been counted. ReportNetStats hands the figures over and starts
  // all three again at 0.
  EXPECT_GT(conn.GetRoundTripCount(), 0u);
  EXPECT_TRUE(conn.ReportNetStats());
  EXPECT_EQ(conn.GetRoundTripCount(), 0u);
  EXPECT_EQ(conn.GetRoundTripTotal(), 0u);
  EXPECT_EQ(conn.GetLongestRoundTrip(), 0u);

  // Drops what entering logged, so that the comparison below sees only what the ready request
  // calls.
  theApp.m_strCalls.clear();
  EXPECT_TRUE(conn.ReadyWithSilverCheck(strText)) << (LPCSTR)strText;
  EXPECT_EQ(theApp.m_strCalls, "stop-idle");
  EXPECT_TRUE(conn.LeaveSeat(kOwnUser, 0));
  Sleep(300);  // the server takes the leave before the connection closes
  conn.Disconnect();
}
