// Proxy request bytes and reply handling for SOCKS4, SOCKS4A, SOCKS5 and HTTP CONNECT.
#include "net/ProxyHandshake.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {
typedef std::vector<BYTE> Bytes;

const DWORD kLoopback = 0x0100007F;  // 127.0.0.1 in network order

Bytes B(std::initializer_list<int> list) {
  Bytes out;
  for (int v : list) out.push_back((BYTE)v);
  return out;
}
Bytes T(const std::string& s) { return Bytes(s.begin(), s.end()); }
Bytes Cat(Bytes a, const Bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Feeds each reply in one piece and records each answer.
std::vector<int> FeedAll(CProxyHandshake& hs, const std::vector<Bytes>& replies) {
  std::vector<int> results;
  for (const Bytes& r : replies) results.push_back(hs.Feed(r.data(), (int)r.size()));
  return results;
}

Bytes Socks5Reply(int nType, const Bytes& address) {
  Bytes r = B({5, 0, 0, nType});
  r = Cat(r, address);
  return Cat(r, B({0x1F, 0x90}));
}
}  // namespace

TEST(ProxyHandshake, FirstRequestBytes) {
  struct Case {
    const char* pszName;
    int nType;
    int nOperation;
    DWORD dwAddress;
    const char* pszHost;
    BOOL bLogin;
    Bytes expected;
  };
  const Case kCases[] = {
      {"socks4 address", PROXY_SOCKS4, PROXYOP_CONNECT, kLoopback, "", FALSE,
       B({4, 1, 0x1F, 0x90, 127, 0, 0, 1, 0})},
      {"socks4 bind", PROXY_SOCKS4, PROXYOP_LISTEN, kLoopback, "", FALSE,
       B({4, 2, 0x1F, 0x90, 127, 0, 0, 1, 0})},
      {"socks4a name", PROXY_SOCKS4A, PROXYOP_CONNECT, 0, "peer.test", FALSE,
       Cat(Cat(B({4, 1, 0x1F, 0x90, 0, 0, 0, 1, 0}), T("peer.test")), B({0}))},
      {"socks5 no login", PROXY_SOCKS5, PROXYOP_CONNECT, kLoopback, "", FALSE, B({5, 1, 0})},
      {"socks5 login", PROXY_SOCKS5, PROXYOP_CONNECT, kLoopback, "", TRUE, B({5, 2, 2, 0})},
      {"http name", PROXY_HTTP, PROXYOP_CONNECT, 0, "peer.test", FALSE,
       T("CONNECT peer.test:8080 HTTP/1.1\r\nHost: peer.test:8080\r\n\r\n")},
      {"http dotted address", PROXY_HTTP, PROXYOP_CONNECT, kLoopback, "", FALSE,
       T("CONNECT 127.0.0.1:8080 HTTP/1.1\r\nHost: 127.0.0.1:8080\r\n\r\n")},
      {"http login in both headers", PROXY_HTTP, PROXYOP_CONNECT, 0, "peer.test", TRUE,
       T("CONNECT peer.test:8080 HTTP/1.1\r\nHost: peer.test:8080\r\n"
         "Authorization: Basic dHVzZXI6dHBhc3M=\r\n"
         "Proxy-Authorization: Basic dHVzZXI6dHBhc3M=\r\n\r\n")},
  };
  for (const Case& c : kCases) {
    CProxyHandshake hs;
    ASSERT_TRUE(hs.Start(c.nType, c.nOperation, c.dwAddress, 8080, c.pszHost, c.bLogin, "tuser",
                         "tpass"))
        << c.pszName;
    EXPECT_EQ(c.expected, hs.GetOutput()) << c.pszName;
    EXPECT_EQ(1, hs.GetStep()) << c.pszName;
  }
}

TEST(ProxyHandshake, Socks5RequestAddressForms) {
  Bytes out;
  ASSERT_TRUE(CProxyHandshake::BuildSocks5Request(1, kLoopback, 8080, "", out));
  EXPECT_EQ(B({5, 1, 0, 1, 127, 0, 0, 1, 0x1F, 0x90}), out);
  ASSERT_TRUE(CProxyHandshake::BuildSocks5Request(1, 0, 8080, "peer.test", out));
  EXPECT_EQ(Cat(Cat(B({5, 1, 0, 3, 9}), T("peer.test")), B({0x1F, 0x90})), out);
  EXPECT_FALSE(CProxyHandshake::BuildSocks5Request(1, 0, 8080, std::string(256, 'h'), out));
}

// Reply sequences: what each reply makes of the handshake, and the final error.
TEST(ProxyHandshake, ReplySequences) {
  struct Case {
    const char* pszName;
    int nType;
    BOOL bLogin;
    std::vector<Bytes> replies;
    std::vector<int> results;
    int nError;
  };
  const std::string strName20(20, 'n');
  const Case kCases[] = {
      {"socks4 granted", PROXY_SOCKS4, FALSE, {B({0, 90, 0, 0, 0, 0, 0, 0})}, {PROXYSTEP_READY}, 0},
      {"socks4 rejected", PROXY_SOCKS4, FALSE, {B({0, 91, 0, 0, 0, 0, 0, 0})},
       {PROXYSTEP_FAILED}, PROXYERR_REFUSED},
      {"socks4 bad version", PROXY_SOCKS4A, FALSE, {B({4, 90, 0, 0, 0, 0, 0, 0})},
       {PROXYSTEP_FAILED}, PROXYERR_REFUSED},
      {"socks5 none", PROXY_SOCKS5, FALSE,
       {B({5, 0}), Socks5Reply(1, B({127, 0, 0, 1}))}, {PROXYSTEP_SEND, PROXYSTEP_READY}, 0},
      {"socks5 wants login, none set", PROXY_SOCKS5, FALSE, {B({5, 2})}, {PROXYSTEP_FAILED},
       PROXYERR_NEEDLOGIN},
      {"socks5 login offered, none chosen", PROXY_SOCKS5, TRUE,
       {B({5, 0}), Socks5Reply(1, B({127, 0, 0, 1}))}, {PROXYSTEP_SEND, PROXYSTEP_READY}, 0},
      {"socks5 login accepted", PROXY_SOCKS5, TRUE,
       {B({5, 2}), B({1, 0}), Socks5Reply(1, B({127, 0, 0, 1}))},
       {PROXYSTEP_SEND, PROXYSTEP_SEND, PROXYSTEP_READY}, 0},
      {"socks5 login refused", PROXY_SOCKS5, TRUE, {B({5, 2}), B({1, 1})},
       {PROXYSTEP_SEND, PROXYSTEP_FAILED}, PROXYERR_LOGIN},
      {"socks5 no acceptable method", PROXY_SOCKS5, FALSE, {B({5, 0xFF})}, {PROXYSTEP_FAILED},
       PROXYERR_VERSION},
      {"socks5 wrong version", PROXY_SOCKS5, FALSE, {B({4, 0})}, {PROXYSTEP_FAILED},
       PROXYERR_VERSION},
      {"socks5 unknown method", PROXY_SOCKS5, FALSE, {B({5, 1})}, {PROXYSTEP_FAILED},
       PROXYERR_METHOD},
      {"socks5 request refused", PROXY_SOCKS5, FALSE, {B({5, 0}), B({5, 5, 0, 1, 0})},
       {PROXYSTEP_SEND, PROXYSTEP_FAILED}, PROXYERR_REFUSED},
      {"socks5 name reply read in full", PROXY_SOCKS5, FALSE,
       {B({5, 0}), Cat(B({5, 0, 0, 3, 20}), T(strName20)), B({0x1F}), B({0x90})},
       {PROXYSTEP_SEND, PROXYSTEP_MORE, PROXYSTEP_MORE, PROXYSTEP_READY}, 0},
      {"socks5 ipv6 reply is 22 bytes", PROXY_SOCKS5, FALSE,
       {B({5, 0}), Cat(B({5, 0, 0, 4}), Bytes(17, 0)), B({0})},
       {PROXYSTEP_SEND, PROXYSTEP_MORE, PROXYSTEP_READY}, 0},
      {"socks5 unknown address type", PROXY_SOCKS5, FALSE, {B({5, 0}), B({5, 0, 0, 9, 0})},
       {PROXYSTEP_SEND, PROXYSTEP_FAILED}, PROXYERR_REFUSED},
      {"http 1.0 200", PROXY_HTTP, FALSE, {T("HTTP/1.0 200 Connection established\r\n\r\n")},
       {PROXYSTEP_READY}, 0},
      {"http with headers", PROXY_HTTP, TRUE,
       {T("HTTP/1.1 200 OK\r\nProxy-agent: x\r\n"), T("\r\n")}, {PROXYSTEP_MORE, PROXYSTEP_READY},
       0},
      {"http 407", PROXY_HTTP, TRUE, {T("HTTP/1.1 407 Proxy Authentication Required\r\n")},
       {PROXYSTEP_FAILED}, PROXYERR_REFUSED},
      {"http not http", PROXY_HTTP, FALSE, {T("SSH-2.0")}, {PROXYSTEP_FAILED}, PROXYERR_REFUSED},
      {"http status line without status", PROXY_HTTP, FALSE, {T("HTTP/1.1\r\n")},
       {PROXYSTEP_FAILED}, PROXYERR_REFUSED},
      {"http endless header", PROXY_HTTP, FALSE,
       {T("HTTP/1.1 200 OK\r\n"), T(std::string(PROXY_MAX_HTTP_REPLY, 'x'))},
       {PROXYSTEP_MORE, PROXYSTEP_FAILED}, PROXYERR_REFUSED},
  };
  for (const Case& c : kCases) {
    CProxyHandshake hs;
    ASSERT_TRUE(hs.Start(c.nType, PROXYOP_CONNECT, kLoopback, 8080, "", c.bLogin, "tuser", "tpass"));
    EXPECT_EQ(c.results, FeedAll(hs, c.replies)) << c.pszName;
    EXPECT_EQ(c.nError, hs.GetError()) << c.pszName;
    EXPECT_EQ(0, hs.GetStep()) << c.pszName;
    EXPECT_EQ(0, hs.GetWanted()) << c.pszName;
  }
}

TEST(ProxyHandshake, Socks5LoginBytesAndRequestAfterIt) {
  CProxyHandshake hs;
  ASSERT_TRUE(hs.Start(PROXY_SOCKS5, PROXYOP_CONNECT, 0, 8080, "peer.test", TRUE, "tuser", "tpass"));
  EXPECT_EQ(2, hs.GetWanted());
  ASSERT_EQ(PROXYSTEP_SEND, hs.Feed(B({5, 2}).data(), 2));
  EXPECT_EQ(Cat(Cat(Cat(B({1, 5}), T("tuser")), B({5})), T("tpass")), hs.GetOutput());
  EXPECT_EQ(PROXYERR_LOGIN, hs.GetReceiveError());
  ASSERT_EQ(PROXYSTEP_SEND, hs.Feed(B({1, 0}).data(), 2));
  EXPECT_EQ(Cat(Cat(B({5, 1, 0, 3, 9}), T("peer.test")), B({0x1F, 0x90})), hs.GetOutput());
  EXPECT_EQ(PROXYERR_REFUSED, hs.GetReceiveError());
}

TEST(ProxyHandshake, BindReportsBoundAddressThenAccepts) {
  CProxyHandshake hs4;
  ASSERT_TRUE(hs4.Start(PROXY_SOCKS4, PROXYOP_LISTEN, kLoopback, 0, "", FALSE, "", ""));
  EXPECT_EQ(PROXYSTEP_BOUND, hs4.Feed(B({0, 90, 0x30, 0x39, 10, 1, 2, 3}).data(), 8));
  EXPECT_EQ(12345, hs4.GetBoundPort());
  EXPECT_EQ("10.1.2.3", CProxyHandshake::FormatAddress(hs4.GetBoundAddress()));
  EXPECT_EQ(2, hs4.GetStep());
  EXPECT_EQ(PROXYSTEP_ACCEPTED, hs4.Feed(B({0, 90, 0, 0, 0, 0, 0, 0}).data(), 8));

  CProxyHandshake hs5;
  ASSERT_TRUE(hs5.Start(PROXY_SOCKS5, PROXYOP_LISTEN, kLoopback, 0, "", FALSE, "", ""));
  ASSERT_EQ(PROXYSTEP_SEND, hs5.Feed(B({5, 0}).data(), 2));
  EXPECT_EQ(B({5, 2, 0, 1, 127, 0, 0, 1, 0, 0}), hs5.GetOutput());
  Bytes bound = B({5, 0, 0, 1, 10, 1, 2, 3, 0x30, 0x39});
  EXPECT_EQ(PROXYSTEP_BOUND, hs5.Feed(bound.data(), 10));
  EXPECT_EQ(12345, hs5.GetBoundPort());
  EXPECT_EQ(4, hs5.GetStep());
  Bytes accepted = B({5, 0, 0, 1, 10, 9, 9, 9, 0, 1});
  EXPECT_EQ(PROXYSTEP_ACCEPTED, hs5.Feed(accepted.data(), 10));
}

TEST(ProxyHandshake, RefusesFieldsLongerThan255Bytes) {
  const std::string strLong(256, 'x');
  CProxyHandshake hs;
  EXPECT_FALSE(hs.Start(PROXY_SOCKS5, PROXYOP_CONNECT, kLoopback, 1, "", TRUE, strLong, "p"));
  EXPECT_FALSE(hs.Start(PROXY_SOCKS5, PROXYOP_CONNECT, kLoopback, 1, "", TRUE, "u", strLong));
  EXPECT_FALSE(hs.Start(PROXY_SOCKS4A, PROXYOP_CONNECT, 0, 1, strLong, FALSE, "", ""));
  EXPECT_FALSE(hs.Start(PROXY_HTTP, PROXYOP_CONNECT, 0, 1, strLong, FALSE, "", ""));
  EXPECT_EQ(PROXYERR_REFUSED, hs.GetError());
  EXPECT_TRUE(hs.Start(PROXY_SOCKS5, PROXYOP_CONNECT, 0, 1, std::string(255, 'h'), TRUE,
                       std::string(255, 'u'), std::string(255, 'p')));
}

// A login is offered only when a user name is given.
TEST(ProxyHandshake, EmptyUserOffersNoLogin) {
  CProxyHandshake hs;
  ASSERT_TRUE(hs.Start(PROXY_SOCKS5, PROXYOP_CONNECT, kLoopback, 1, "", TRUE, "", "secret"));
  EXPECT_EQ(B({5, 1, 0}), hs.GetOutput());
  ASSERT_TRUE(hs.Start(PROXY_HTTP, PROXYOP_CONNECT, kLoopback, 1, "", TRUE, "", "secret"));
  std::string strText(hs.GetOutput().begin(), hs.GetOutput().end());
  EXPECT_EQ(std::string::npos, strText.find("Authorization"));
}
