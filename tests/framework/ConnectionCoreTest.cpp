// The server connection's portable parts: time-outs by request id, reply and error texts, the
// error text carried in a reply payload, the lobby's proxy settings and the connection key.
#include "framework/ConnectionKey.h"
#include "framework/ConnectionTimeouts.h"
#include "framework/ProxySettings.h"
#include "framework/ReplyTexts.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

// Writes the bytes as given, without turning \n into \r\n, and replaces a file of the same name.
// The path is returned even when the file could not be opened; the failed EXPECT then marks the
// test.
std::string WriteIni(const char* pszName, const char* pszText) {
  std::string strPath = testing::TempDir() + pszName;
  FILE* pFile = fopen(strPath.c_str(), "wb");
  EXPECT_NE(pFile, nullptr);
  if (pFile) {
    fputs(pszText, pFile);
    fclose(pFile);
  }
  return strPath;
}

}  // namespace

// Ids without a time of their own get 10 s. The row 200111, next to 200110 with its 30 s, shows
// that ids are matched exactly and not by range.
TEST(ConnectionCore, TimeoutByRequestId) {
  struct Case { DWORD dwId; int nSeconds; } cases[] = {
      {200110, 30}, {201001, 15}, {201125, 5}, {201130, 5},
      {201120, 10}, {201140, 10}, {221080, 10}, {0, 10}, {200111, 10},
  };
  for (const Case& c : cases) EXPECT_EQ(GetDefaultRequestTimeout(c.dwId), c.nSeconds) << c.dwId;
}

// A null text marks a code the table does not know: the lookup returns FALSE and leaves the
// caller's text alone. 210061 lies between two known codes that share a text and is still unknown.
TEST(ConnectionCore, ReplyTextsSetKnownCodesAndKeepTheRest) {
  struct Case { int nCode; const char* pszText; } cases[] = {
      {1000, "对象不存在。"},
      {1001, "对象已存在。"},
      {1010, "请求处理失败。"},
      {10000, "不支持的请求。"},
      {210008, "用户认证失败。"},
      {210010, "游戏还没有准备好,请稍候再旁观。"},
      {210020, "没有空余的旁观位置。"},
      {210060, "进入游戏失败，请重新开始。"},
      {210070, "进入游戏失败，请重新开始。"},
      {210078, "进入游戏失败，请重新开始。"},
      {10, NULL}, {1011, NULL}, {60017, NULL}, {210061, NULL}, {-1, NULL},
  };
  for (const Case& c : cases) {
    CString strText = "caller's";
    EXPECT_EQ(LookupReplyText(c.nCode, strText), c.pszText != NULL) << c.nCode;
    EXPECT_STREQ(strText, c.pszText ? c.pszText : "caller's") << c.nCode;
  }
}

// Unlike the two lookups, this one reports no result and replaces the text every time. Code 1000
// has a text among the reply texts but gets the general one here.
TEST(ConnectionCore, ServiceErrorTextsFallBackToOperationFailed) {
  struct Case { int nCode; const char* pszText; } cases[] = {
      {60017, "该功能暂不支持。"},
      {60019, "非常抱歉，系统正在维护中，请稍候再操作。"},
      {60023, "与服务器连接已经断开。"},
      {60027, "请求失败，请您重新登录大厅进行身份验证。"},
      {60038, "密码位数不正确。"},
      {60039, "请先登录游戏大厅。"},
      {60040, "对不起，此房间已关闭，请到别的房间。"},
      {60050, "该房间暂时关闭，请换一个房间。"},
      {60078, "房间未开放。"},
      {60087, "服务器繁忙！"},
      {60101, "帐户已被禁用，请与管理员联系。"},
      {60021, "操作失败！"}, {1000, "操作失败！"}, {0, "操作失败！"},
  };
  for (const Case& c : cases) {
    CString strText = "caller's";
    MakeServiceErrorText(c.nCode, strText);
    EXPECT_STREQ(strText, c.pszText) << c.nCode;
  }
}

// A table of its own: 60021 has a text here but only the general one among the service errors, and
// 210020, known to the reply texts, is unknown here.
TEST(ConnectionCore, AccountErrorTextsSetKnownCodesAndKeepTheRest) {
  struct Case { int nCode; const char* pszText; } cases[] = {
      {1011, "无效的参数。"},
      {1020, "密码错误。"},
      {60021, "密码太简单，容易被盗号，请换一个密码。"},
      {60035, "没有许可！"},
      {60043, "用户名位数不正确。"},
      {60060, "身份证号码无效，请准确输入您本人的身份证号码。"},
      {60061, "真实姓名无效，请准确输入您本人的真实姓名。"},
      {60101, "帐户已被禁用，请与管理员联系。"},
      {210020, NULL}, {60031, NULL},
  };
  for (const Case& c : cases) {
    CString strText = "caller's";
    EXPECT_EQ(LookupAccountErrorText(c.nCode, strText), c.pszText != NULL) << c.nCode;
    EXPECT_STREQ(strText, c.pszText ? c.pszText : "caller's") << c.nCode;
  }
}

// A payload without its NUL must not be read past its end.
TEST(ConnectionCore, PayloadErrorTextStopsAtTheNulOrTheEnd) {
  // The length counts bytes, not characters: the four Chinese characters take 8 bytes in GBK and
  // the NUL makes 9. Zero and negative lengths and a null pointer give an empty text instead of
  // keeping the caller's.
  struct Case { const char* pszBytes; int nLength; const char* pszText; } cases[] = {
      {"房间已满\0", 9, "房间已满"},
      {"abc\0def", 7, "abc"},
      {"abcdef", 3, "abc"},
      {"\0abc", 4, ""},
      {"x", 0, ""},
      {"x", -5, ""},
      {NULL, 8, ""},
  };
  for (const Case& c : cases) {
    CString strText = "caller's";
    ReplyPayloadText((const BYTE*)c.pszBytes, c.nLength, strText);
    EXPECT_STREQ(strText, c.pszText) << c.nLength;
  }
}

TEST(ConnectionCore, ProxySettingsWithDefaults) {
  ProxySettings s;
  // Need=1 stands in another section, so it must not count. A file without a [PROXY] section is a
  // usable setting: no proxy, with the defaults for port and type.
  EXPECT_TRUE(ReadProxySettings(WriteIni("vorn-conn-proxy-empty.ini", "[OTHER]\nNeed=1\n").c_str(), s));
  EXPECT_EQ(s.nNeed, 0);
  EXPECT_EQ(s.nPort, 1080);
  EXPECT_EQ(s.nType, 3);
  EXPECT_STREQ(s.szHost, "");
  EXPECT_STREQ(s.szUser, "");
  EXPECT_STREQ(s.szPassword, "");

  // The same structure is filled again, so each field has to be overwritten and not merely left at
  // its default.
  EXPECT_TRUE(ReadProxySettings(
      WriteIni("vorn-conn-proxy-full.ini",
               "[PROXY]\nNeed=1\nHost=proxy.example\nPort=8080\nSock=4\nUser=tuser\npwd=tpass\n")
          .c_str(),
      s));
  EXPECT_EQ(s.nNeed, 1);
  EXPECT_EQ(s.nPort, 8080);
  EXPECT_EQ(s.nType, 4);
  EXPECT_STREQ(s.szHost, "proxy.example");
  EXPECT_STREQ(s.szUser, "tuser");
  EXPECT_STREQ(s.szPassword, "tpass");
}

// Settings that cannot work are reported; without Need they are read but not judged.
TEST(ConnectionCore, ProxySettingsThatCannotWork) {
  // With Need=1 a type of -1 or 5 and a port of 0 or 65536 are refused, and so is type 1 without a
  // host. The first row has a bad type and port but passes because Need is 0.
  struct Case { const char* pszBody; BOOL bUsable; } cases[] = {
      {"Need=0\nSock=9\nPort=0\n", TRUE},
      {"Need=1\nHost=h\nSock=3\n", TRUE},
      {"Need=1\nSock=0\n", TRUE},  // "no proxy" through the connector needs no host
      {"Need=1\nHost=h\nSock=5\n", FALSE},
      {"Need=1\nHost=h\nSock=-1\n", FALSE},
      {"Need=1\nHost=h\nPort=0\n", FALSE},
      {"Need=1\nHost=h\nPort=65536\n", FALSE},
      {"Need=1\nSock=1\n", FALSE},
  };
  int i = 0;
  for (const Case& c : cases) {
    std::string strText = std::string("[PROXY]\n") + c.pszBody;
    // A file name for each row, so no row can pick up the settings of the one before.
    std::string strName = "vorn-conn-proxy-" + std::to_string(i++) + ".ini";
    ProxySettings s;
    EXPECT_EQ(ReadProxySettings(WriteIni(strName.c_str(), strText.c_str()).c_str(), s), c.bUsable)
        << c.pszBody;
  }
}

// Texts keep at most 31 bytes and never half of a double-byte character.
TEST(ConnectionCore, ProxyTextsAreCutAtACharacterBoundary) {
  // 16 characters make 32 bytes, one more than fits. After "a" there is room for 15 of them, 1 +
  // 30 = 31 bytes. After "ab" a fifteenth would end at byte 32, so 14 are kept, 2 + 28 = 30 bytes.
  std::string strChinese;
  for (int i = 0; i < 16; ++i) strChinese += "代";  // 2 bytes each in GBK
  struct Case { std::string strValue; std::string strKept; } cases[] = {
      {std::string(31, 'h'), std::string(31, 'h')},
      {std::string(40, 'h'), std::string(31, 'h')},
      {"a" + strChinese, "a" + strChinese.substr(0, 30)},
      {"ab" + strChinese, "ab" + strChinese.substr(0, 28)},
  };
  for (const Case& c : cases) {
    std::string strText = "[PROXY]\nNeed=1\nHost=" + c.strValue + "\nUser=" + c.strValue +
                          "\npwd=" + c.strValue + "\n";
    ProxySettings s;
    EXPECT_TRUE(ReadProxySettings(WriteIni("vorn-conn-proxy-long.ini", strText.c_str()).c_str(), s));
    EXPECT_EQ(std::string(s.szHost), c.strKept);
    EXPECT_EQ(std::string(s.szUser), c.strKept);
    EXPECT_EQ(std::string(s.szPassword), c.strKept);
  }
}

TEST(ConnectionCore, ConnectionKeyFromTheKeyFile) {
  std::string strHex;
  // The 128 bytes become 256 hex digits, and no two bytes are alike, so a shifted or swapped byte
  // shows. For i = 7 the value 264 is cut to 8 and written "08".
  for (int i = 0; i < 128; ++i) {
    char sz[3];
    snprintf(sz, sizeof(sz), "%02X", (i * 37 + 5) & 0xFF);
    strHex += sz;
  }
  BYTE abKey[CONNECTION_KEY_SIZE];
  ASSERT_TRUE(ReadConnectionKey(
      WriteIni("vorn-conn-key.ini", ("[Keys]\nConnection=" + strHex + "\n").c_str()).c_str(),
      abKey));
  for (int i = 0; i < 128; ++i) EXPECT_EQ(abKey[i], (BYTE)((i * 37 + 5) & 0xFF)) << i;

  // Each fault is named: the player only learns that the server cannot be reached.
  struct Case { std::string strIni; int nFault; } bad[] = {
      {"[Keys]\nConnection=" + strHex.substr(0, 254) + "\n", KEY_FAULT_LENGTH},
      {"[Keys]\nConnection=" + strHex + "00\n", KEY_FAULT_LENGTH},
      {"[Keys]\nConnection=g" + strHex.substr(1) + "\n", KEY_FAULT_DIGIT},
      {"[Keys]\nConnection=\n", KEY_FAULT_NO_ENTRY},
      {"[Other]\nConnection=" + strHex + "\n", KEY_FAULT_NO_ENTRY},
  };
  for (const Case& c : bad) {
    // Filled with a value other than zero, so the zeros checked below prove that a failed read
    // clears the whole key and leaves no part of it behind, even when only the length or one digit
    // is wrong.
    memset(abKey, 0xAA, sizeof(abKey));
    int nFault = KEY_FAULT_NONE;
    EXPECT_FALSE(ReadConnectionKey(WriteIni("vorn-conn-badkey.ini", c.strIni.c_str()).c_str(),
                                   abKey, &nFault));
    // 254 and 258 digits are both faults of length, and a "g" is a fault of digit. An empty entry
    // counts the same as one that is not in the [Keys] section.
    EXPECT_EQ(c.nFault, nFault) << c.strIni;
    for (BYTE b : abKey) ASSERT_EQ(b, 0);
  }
  // No call here writes this file name. A file that is absent and a name that is null are reported
  // as different faults.
  int nFault = KEY_FAULT_NONE;
  EXPECT_FALSE(ReadConnectionKey((testing::TempDir() + "vorn-conn-nokey.ini").c_str(), abKey,
                                 &nFault));
  EXPECT_EQ(KEY_FAULT_NO_FILE, nFault);
  EXPECT_FALSE(ReadConnectionKey(NULL, abKey, &nFault));
  EXPECT_EQ(KEY_FAULT_NOT_NAMED, nFault);
}
