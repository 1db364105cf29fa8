// Windows-only utilities under Wine: version flags, socket connect time, adapter addresses.
#include "net/SysUtil.h"

#include <iphlpapi.h>

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

TEST(WinUtil, OsVersionFlagsOfTheRunningSystem) {
  DWORD dwFlags = 0xFFFFFFFFu;
  ASSERT_TRUE(GetOsVersionFlags(&dwFlags));
  EXPECT_GE(dwFlags, static_cast<DWORD>(OSV_NT4)) << "an NT-family system";
  const DWORD dwVersionBits = OSV_NT4 | OSV_NT50 | OSV_NT51 | OSV_NT60 | OSV_NT61 | OSV_NT62 |
                              OSV_NT_ABOVE6;
  DWORD dwVersion = dwFlags & dwVersionBits;
  EXPECT_TRUE(dwVersion == 0 || (dwVersion & (dwVersion - 1)) == 0) << "at most one version bit";
  EXPECT_EQ(dwFlags & (OSV_WIN32S | OSV_WIN95 | OSV_WIN98 | OSV_WINME), 0u);
  EXPECT_FALSE(GetOsVersionFlags(nullptr));
}

TEST(WinUtil, RegistryProductTypeIsTerminated) {
  char szType[64];
  std::memset(szType, 'z', sizeof(szType));
  if (ReadRegistryProductType(szType, sizeof(szType))) {
    size_t n = strnlen(szType, sizeof(szType));
    ASSERT_LT(n, sizeof(szType));
    EXPECT_GT(n, 0u);
    char szSmall[64];
    std::memset(szSmall, 'z', sizeof(szSmall));
    // A buffer one byte short of the value and its NUL: refused, empty, nothing past it.
    EXPECT_FALSE(ReadRegistryProductType(szSmall, static_cast<DWORD>(n)));
    EXPECT_EQ(szSmall[0], '\0');
    EXPECT_EQ(szSmall[n], 'z');
  } else {
    EXPECT_EQ(szType[0], '\0');
  }
  EXPECT_FALSE(ReadRegistryProductType(szType, 1));
}

class SocketTest : public ::testing::Test {
protected:
  void SetUp() override {
    WSADATA wsa;
    ASSERT_EQ(WSAStartup(MAKEWORD(2, 2), &wsa), 0);
  }
  void TearDown() override { WSACleanup(); }
};

TEST_F(SocketTest, ConnectTime) {
  EXPECT_EQ(GetSocketConnectTime(INVALID_SOCKET), -1);
  EXPECT_EQ(GetSocketConnectTime(0), -1);
  EXPECT_FALSE(IsSocketConnected(INVALID_SOCKET));

  SOCKET listener = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
  ASSERT_NE(listener, INVALID_SOCKET);
  sockaddr_in a;
  ASSERT_TRUE(ResolveAddress("127.0.0.1", 0, &a));
  ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&a), sizeof(a)), 0);
  ASSERT_EQ(listen(listener, 1), 0);
  int nLen = sizeof(a);
  ASSERT_EQ(getsockname(listener, reinterpret_cast<sockaddr*>(&a), &nLen), 0);

  SOCKET s = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
  ASSERT_NE(s, INVALID_SOCKET);
  EXPECT_EQ(GetSocketConnectTime(s), -1) << "not connected yet";
  EXPECT_FALSE(IsSocketConnected(s));
  ASSERT_EQ(connect(s, reinterpret_cast<sockaddr*>(&a), sizeof(a)), 0);
  EXPECT_GE(GetSocketConnectTime(s), 0);
  EXPECT_TRUE(IsSocketConnected(s));
  closesocket(s);
  closesocket(listener);
}

TEST(WinUtil, EthernetAddressesAreBoundedByBytes) {
  // 30 adapters: every fourth is not Ethernet, one has an 8-byte address.
  std::vector<IP_ADAPTER_INFO> list(30);
  std::memset(list.data(), 0, list.size() * sizeof(IP_ADAPTER_INFO));
  for (size_t i = 0; i < list.size(); ++i) {
    list[i].Next = i + 1 < list.size() ? &list[i + 1] : nullptr;
    list[i].Type = (i % 4 == 3) ? IF_TYPE_IEEE80211 : MIB_IF_TYPE_ETHERNET;
    list[i].AddressLength = (i == 1) ? 8 : 6;
    for (int k = 0; k < 8; ++k)
      list[i].Address[k] = static_cast<BYTE>(i * 16 + k);
  }
  BYTE out[128 + 16];
  std::memset(out, 0xEE, sizeof(out));
  int nCount = CopyEthernetAddresses(list.data(), out, 128);
  // 23 Ethernet adapters; 6 + 8 + 6 * 19 = 128 bytes take the first 21.
  EXPECT_EQ(nCount, 21);
  EXPECT_EQ(out[0], 0x00);
  EXPECT_EQ(out[6], 0x10);
  EXPECT_EQ(out[13], 0x17);
  EXPECT_EQ(out[14], 0x20);
  EXPECT_EQ(out[20], 0x40) << "the Wi-Fi adapter (index 3) is skipped";
  for (int i = 128; i < static_cast<int>(sizeof(out)); ++i)
    EXPECT_EQ(out[i], 0xEE) << "nothing past the buffer at " << i;
  std::memset(out, 0xEE, sizeof(out));
  EXPECT_EQ(CopyEthernetAddresses(list.data(), out, 13), 1);
  EXPECT_EQ(out[6], 0xEE);
  EXPECT_EQ(CopyEthernetAddresses(nullptr, out, 128), 0);

  std::memset(out, 0xEE, sizeof(out));
  int nSystem = GetMacAddresses(out, 128);
  EXPECT_GE(nSystem, -1);
  EXPECT_LE(nSystem, 128 / 6);
  for (int i = 128; i < static_cast<int>(sizeof(out)); ++i)
    EXPECT_EQ(out[i], 0xEE);
  if (nSystem == 0) {
    EXPECT_EQ(out[0], 0xEE) << "no adapter, nothing written";
  }
}
