// Portable system utilities: integers, paths, bounded copies, hex, ids, addresses, version flags.
#include "NetTestUtil.h"
#include "net/SysUtil.h"
#include "net/SyncSection.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <thread>

#ifdef _WIN32
#include <ws2tcpip.h>
#else
#include <arpa/inet.h>
#include <cerrno>
#endif

TEST(SysUtil, IntegerHelpers) {
  struct Case {
    int v, nLog;
  } const logs[] = {{-5, 0}, {0, 0}, {1, 0}, {2, 1}, {3, 1}, {1023, 9}, {1024, 10}, {0x7FFFFFFF, 30}};
  for (const Case& c : logs)
    EXPECT_EQ(FloorLog2(c.v), c.nLog) << c.v;
  struct Pow {
    int n, v;
  } const pows[] = {{-3, 1}, {0, 1}, {1, 2}, {10, 1024}, {30, 1 << 30}, {31, 1 << 30}};
  for (const Pow& c : pows)
    EXPECT_EQ(PowerOfTwo(c.n), c.v) << c.n;
}

TEST(SysUtil, GetPathPart) {
  struct Case {
    const char* pszPath;
    int nParts;
    const char* pszOut;
  } const cases[] = {
      {"C:\\games\\table\\client.exe", 3, "C:\\games\\table\\"},
      {"C:\\games\\table\\client.exe", 4 | 8, "client.exe"},
      {"C:\\games\\table\\client.exe", 1, "C:"},
      {"C:\\games\\table\\client.exe", 8, ".exe"},
      {"C:\\games\\table\\client.exe", 15, "C:\\games\\table\\client.exe"},
      {"C:\\games\\table\\client.exe", 0, ""},
      {"C:\\games.d\\readme", 4 | 8, "readme"},
      {"C:\\a\\b.tar.gz", 4, "b.tar"},
      {"relative/dir/file.ini", 2, "relative/dir/"},
      {"file", 3, ""},
      {"D:", 1, "D:"},
      // 0x81 0x5C is one GBK character whose trail byte is a backslash: not a separator.
      {"C:\\x\x81\x5cy.txt", 4, "x\x81\x5cy"},
      {"C:\\x\x81\x5cy.txt", 2, "\\"},
      // 0x81 0x2E: a trail byte that looks like a dot is not an extension.
      {"C:\\p\x81\x2eq", 8, ""},
  };
  for (const Case& c : cases) {
    char szOut[MAX_PATH];
    std::memset(szOut, 'z', sizeof(szOut));
    EXPECT_TRUE(GetPathPart(c.pszPath, c.nParts, szOut));
    EXPECT_STREQ(szOut, c.pszOut) << c.pszPath << " parts " << c.nParts;
  }
  char szSmall[8] = "junk";
  EXPECT_FALSE(GetPathPart("C:\\games\\table\\client.exe", 3, szSmall, sizeof(szSmall)));
  EXPECT_STREQ(szSmall, "");
  std::string tooLong = "C:\\" + std::string(257, 'a');
  char szOut[MAX_PATH];
  EXPECT_FALSE(GetPathPart(tooLong.c_str(), 15, szOut));
  EXPECT_TRUE(GetPathPart(tooLong.substr(1).c_str(), 4, szOut));
}

TEST(SysUtil, ModuleDirAndPathExists) {
  char szDir[MAX_PATH];
  ASSERT_TRUE(GetModuleDir(szDir));
  size_t n = std::strlen(szDir);
  ASSERT_GT(n, 1u);
  EXPECT_TRUE(szDir[n - 1] == '\\' || szDir[n - 1] == '/');
  EXPECT_TRUE(PathExists(szDir, TRUE));
  EXPECT_FALSE(PathExists(szDir, FALSE));
  std::string file = std::string(szDir) + "NetCorePathProbe.txt";
  std::FILE* f = std::fopen(file.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  std::fclose(f);
  EXPECT_TRUE(PathExists(file.c_str(), FALSE));
  EXPECT_FALSE(PathExists(file.c_str(), TRUE));
  std::remove(file.c_str());
  EXPECT_FALSE(PathExists(file.c_str(), FALSE));
  EXPECT_FALSE(PathExists("", FALSE));
  char szTiny[3];
  EXPECT_FALSE(GetModuleDir(szTiny, sizeof(szTiny)));
  EXPECT_STREQ(szTiny, "");
}

TEST(SysUtil, CopyBoundedAlwaysTerminates) {
  struct Case {
    const char* pszSource;
    int nLength;
    const char* pszOut;
  } const cases[] = {
      {"hello", -1, "hello"},
      {"hello", 10, "hello"},
      {"hello", 6, "hello"},
      {"hello", 5, "hell"},
      {"hello", 1, ""},
      {"ab\xd6\xd0", 4, "ab"},  // the last character would not fit whole
      {"ab\xd6\xd0", 5, "ab\xd6\xd0"},
      {"ab\xd6", 10, "ab"},  // a lead byte without its trail is not copied
  };
  for (const Case& c : cases) {
    char szOut[16];
    std::memset(szOut, 'z', sizeof(szOut));
    CopyBounded(szOut, c.pszSource, c.nLength);
    EXPECT_STREQ(szOut, c.pszOut) << c.pszSource << " / " << c.nLength;
    if (c.nLength > 0) {  // padded with NULs to the length, nothing written beyond it
      for (int i = static_cast<int>(std::strlen(c.pszOut)); i < 16; ++i)
        EXPECT_EQ(szOut[i], i < c.nLength ? '\0' : 'z') << c.pszSource << " at " << i;
    }
  }
  char szOut[4] = "abc";
  CopyBounded(szOut, nullptr, 4);
  CopyBounded(nullptr, "x", 4);
  CopyBounded(szOut, "x", 0);
  EXPECT_STREQ(szOut, "abc");
}

TEST(SysUtil, BytesToHex) {
  const BYTE bytes[] = {0x00, 0xAB, 0x7F, 0x10};
  char szText[16] = "id:";
  BytesToHex(bytes, 2, szText, sizeof(szText));
  EXPECT_STREQ(szText, "id:00ab");
  BytesToHex(bytes, 0, szText, sizeof(szText));
  BytesToHex(bytes, -4, szText, sizeof(szText));
  EXPECT_STREQ(szText, "id:00ab");
  char szSmall[6] = "";
  BytesToHex(bytes, 4, szSmall, sizeof(szSmall));
  EXPECT_STREQ(szSmall, "00ab");
}

TEST(SysUtil, MakeUniqueId) {
  std::set<std::string> seen;
  for (int i = 0; i < 20; ++i) {
    char szId[40];
    std::memset(szId, 'z', sizeof(szId));
    szId[0] = '\0';
    ASSERT_TRUE(MakeUniqueId(szId));
    ASSERT_EQ(std::strlen(szId), 30u);
    EXPECT_EQ(std::string(szId).find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(szId[31], 'z');
    std::string before = szId;
    EXPECT_FALSE(MakeUniqueId(szId));
    EXPECT_EQ(before, szId);
    seen.insert(before);
  }
  EXPECT_EQ(seen.size(), 20u);
  BYTE a[64] = {0}, b[64] = {0};
  ASSERT_TRUE(RandomBytes(a, sizeof(a)));
  ASSERT_TRUE(RandomBytes(b, sizeof(b)));
  EXPECT_NE(0, std::memcmp(a, b, sizeof(a)));
}

class ResolveTest : public ::testing::Test {
protected:
#ifdef _WIN32
  void SetUp() override {
    WSADATA wsa;
    WSAStartup(MAKEWORD(2, 2), &wsa);
  }
  void TearDown() override { WSACleanup(); }
  static int LastError() { return WSAGetLastError(); }
  static int kInval() { return WSAEINVAL; }
#else
  static int LastError() { return errno; }
  static int kInval() { return EINVAL; }
#endif
};

TEST_F(ResolveTest, Addresses) {
  sockaddr_in a;
  ASSERT_TRUE(ResolveAddress("", 31385, &a));
  EXPECT_EQ(a.sin_family, AF_INET);
  EXPECT_EQ(a.sin_addr.s_addr, htonl(INADDR_ANY));
  EXPECT_EQ(a.sin_port, htons(31385));
  const BYTE* pPort = reinterpret_cast<const BYTE*>(&a.sin_port);
  EXPECT_EQ(pPort[0], 0x7A);  // 31385 = 0x7A99, network order
  EXPECT_EQ(pPort[1], 0x99);
  ASSERT_TRUE(ResolveAddress(nullptr, 1, &a));
  EXPECT_EQ(a.sin_addr.s_addr, htonl(INADDR_ANY));
  ASSERT_TRUE(ResolveAddress("10.1.2.3", 80, &a));
  EXPECT_EQ(a.sin_addr.s_addr, htonl(0x0A010203));
  ASSERT_TRUE(ResolveAddress("localhost", 80, &a));
  EXPECT_EQ(a.sin_addr.s_addr, htonl(INADDR_LOOPBACK));
  std::string longName(128, 'a');
  EXPECT_FALSE(ResolveAddress(longName.c_str(), 80, &a));
  EXPECT_EQ(LastError(), kInval());
  EXPECT_FALSE(ResolveAddress("no-such-host.invalid", 80, &a));
  EXPECT_EQ(LastError(), kInval());
}

TEST(SysUtil, OsVersionFlagsTable) {
  struct Case {
    OsVersionInfo info;
    DWORD dwFlags;
  } const cases[] = {
      {{OS_PLATFORM_WIN32S, 3, 1, FALSE, 0, nullptr}, OSV_WIN32S},
      {{OS_PLATFORM_9X, 4, 0, FALSE, 0, nullptr}, OSV_WIN95},
      {{OS_PLATFORM_9X, 4, 10, FALSE, 0, nullptr}, OSV_WIN98},
      {{OS_PLATFORM_9X, 4, 90, FALSE, 0, nullptr}, OSV_WINME},
      {{OS_PLATFORM_9X, 4, 3, FALSE, 0, nullptr}, 0},
      {{OS_PLATFORM_NT, 3, 51, FALSE, 0, "WinNT"}, OSV_NT4 | OSV_PRODUCT_WINNT},
      {{OS_PLATFORM_NT, 4, 0, FALSE, 0, "servernt"}, OSV_NT4 | OSV_PRODUCT_SERVER},
      {{OS_PLATFORM_NT, 4, 0, FALSE, 0, "LanmanNT"}, OSV_NT4},
      {{OS_PLATFORM_NT, 5, 0, TRUE, 3, nullptr}, OSV_NT50 | OSV_PRODUCT_SERVER},
      {{OS_PLATFORM_NT, 5, 1, TRUE, 1, nullptr}, OSV_NT51 | OSV_PRODUCT_WORKSTATION},
      {{OS_PLATFORM_NT, 5, 2, TRUE, 2, nullptr}, OSV_PRODUCT_DC},
      {{OS_PLATFORM_NT, 6, 0, TRUE, 1, nullptr}, OSV_NT60 | OSV_PRODUCT_WORKSTATION},
      {{OS_PLATFORM_NT, 6, 1, TRUE, 1, nullptr}, OSV_NT61 | OSV_PRODUCT_WORKSTATION},
      {{OS_PLATFORM_NT, 6, 2, TRUE, 1, nullptr}, OSV_NT62 | OSV_PRODUCT_WORKSTATION},
      {{OS_PLATFORM_NT, 6, 3, TRUE, 1, nullptr}, OSV_PRODUCT_WORKSTATION},
      {{OS_PLATFORM_NT, 10, 0, TRUE, 1, nullptr}, OSV_NT_ABOVE6 | OSV_PRODUCT_WORKSTATION},
      {{OS_PLATFORM_NT, 10, 0, TRUE, 7, nullptr}, OSV_NT_ABOVE6},
      {{7, 10, 0, TRUE, 1, nullptr}, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(OsVersionFlagsFrom(c.info), c.dwFlags)
        << c.info.dwPlatform << " " << c.info.dwMajor << "." << c.info.dwMinor;
}

TEST(SysUtil, SyncSectionAndBusyGuard) {
  CSyncSection section;
  long nCounter = 0;
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([&] {
      for (int i = 0; i < 20000; ++i) {
        CSyncSectionLock lock(section);
        CSyncSectionLock again(section);  // recursive on one thread
        ++nCounter;
      }
    });
  for (auto& th : threads)
    th.join();
  EXPECT_EQ(nCounter, 80000);
  volatile LONG nBusy = 0;
  {
    InterlockedIncrement(&nBusy);
    CBusyCountGuard guard(&nBusy);
    EXPECT_EQ(nBusy, 1);
  }
  EXPECT_EQ(nBusy, 0);
}
