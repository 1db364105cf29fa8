// Host filter of the browser view: the host taken from an address, label matching against the
// list, the enciphered list file and its key setting.
#include "controls/HostFilter.h"

#include <gtest/gtest.h>
#include <cstdio>
#include <string>
#include <vector>

namespace {

const BYTE kKey[DOMAIN_KEY_BYTES] = {0x10, 0x32, 0x54, 0x76, 0x98, 0xBA, 0xDC, 0xFE,
                                     0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF};
const char kKeyHex[] = "1032547698badcfe0123456789abcdef";

std::string TempPath(const char* pszName) { return testing::TempDir() + pszName; }

void WriteFile(const std::string& strPath, const std::vector<BYTE>& data)
{
  FILE* pFile = fopen(strPath.c_str(), "wb");
  ASSERT_NE(pFile, nullptr);
  if (!data.empty())
    fwrite(data.data(), 1, data.size(), pFile);
  fclose(pFile);
}

std::vector<BYTE> MakeList(const std::vector<const char*>& hosts, const BYTE* pKey = kKey)
{
  std::vector<BYTE> data;
  for (const char* pszHost : hosts) {
    BYTE abRecord[DOMAIN_RECORD_BYTES];
    EXPECT_TRUE(CHostFilter::MakeDomainRecord(pszHost, pKey, abRecord));
    data.insert(data.end(), abRecord, abRecord + DOMAIN_RECORD_BYTES);
  }
  return data;
}

std::string WriteKeyFile(const char* pszName, const char* pszHex)
{
  std::string strPath = TempPath(pszName);
  FILE* pFile = fopen(strPath.c_str(), "w");
  fprintf(pFile, "[Keys]\nDomainList=%s\n", pszHex);
  fclose(pFile);
  return strPath;
}

}  // namespace

TEST(FrameHostFilter, HostOfAddress)
{
  struct Case { const char* pszUrl; const char* pszHost; } cases[] = {
    {"HTTP://WWW.Example.COM/path/page.htm", "WWW.Example.COM"},
    {"http://example.com", "example.com"},
    {"http://example.com:8080/x", "example.com:8080"},
    {"https://example.com/", "https:"},          // only "http://" is dropped
    {"http:///path", ""},
    {"javascript:void(0)", "javascript:void(0)"},
    // The host ends at a query, a fragment or a backslash as well as at a slash.
    {"http://evil.com?x=.example.com", "evil.com"},
    {"http://evil.com#.example.com", "evil.com"},
    {"http://evil.com\\.example.com", "evil.com"},
    // A user-info part is not the host.
    {"http://www.example.com@evil.com/", "evil.com"},
  };
  for (const Case& c : cases)
    EXPECT_STREQ(CHostFilter::HostOfUrl(c.pszUrl), c.pszHost) << c.pszUrl;
}

TEST(FrameHostFilter, LabelMatching)
{
  CStringList list;
  list.AddTail("example.com");
  list.AddTail("games.example.org");
  list.AddTail("ads.example.net:8080");
  list.AddTail("https:");
  struct Case { const char* pszUrl; BOOL bAllowed; } cases[] = {
    {"HTTP://WWW.Example.COM/path", TRUE},          // three labels: last two listed
    {"http://example.com/", TRUE},                  // exact
    {"http://a.b.c.example.com/", TRUE},            // four or more labels: last two
    {"http://games.example.org/", TRUE},            // exact, whole host listed
    {"http://www.games.example.org/", TRUE},        // part after the first dot
    {"http://example.org/", FALSE},
    {"http://evil-example.com/", FALSE},            // no suffix tricks
    {"http://evilexample.com/", FALSE},
    {"http://example.com.evil.net/", FALSE},
    {"http://evil.com?x=.example.com", FALSE},
    {"http://evil.com#.example.com", FALSE},
    {"http://example.com@evil.com/", FALSE},
    {"http://example.com:8080/", FALSE},            // the port stays in every compared text
    {"http://ads.example.net:8080/x", TRUE},
    {"http://x.ads.example.net:8080/x", TRUE},
    {"https://anything.org/", TRUE},                // reduces to its scheme, which is listed
    {"ftp://example.com/", FALSE},
    {"http://com/", FALSE},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CHostFilter::IsHostListed(CHostFilter::HostOfUrl(c.pszUrl), list), c.bAllowed)
        << c.pszUrl;
}

TEST(FrameHostFilter, ListFileRecords)
{
  std::string strList = TempPath("vorn-frame-domain.dat");
  std::vector<BYTE> data = MakeList({"Example.COM", "games.example.org"});
  data.insert(data.end(), 2, 0x55);  // 130 bytes: the short tail is ignored
  WriteFile(strList, data);
  CStringList list;
  EXPECT_EQ(CHostFilter::LoadDomainList(strList.c_str(), kKey, list), 2);
  ASSERT_EQ(list.GetCount(), 2);
  EXPECT_STREQ(list.GetHead(), "example.com");  // lower-cased
  EXPECT_STREQ(list.GetTail(), "games.example.org");

  // A record of 63 characters fills the record; the text is still cut at 64 bytes.
  std::string strLong(63, 'a');
  WriteFile(strList, MakeList({strLong.c_str()}));
  CStringList listLong;
  EXPECT_EQ(CHostFilter::LoadDomainList(strList.c_str(), kKey, listLong), 1);
  EXPECT_STREQ(listLong.GetHead(), strLong.c_str());

  CStringList listMissing;
  EXPECT_EQ(CHostFilter::LoadDomainList(TempPath("vorn-frame-none.dat").c_str(), kKey,
                                        listMissing), 0);
}

TEST(FrameHostFilter, WholeCheckWithKeySetting)
{
  std::string strList = TempPath("vorn-frame-domain2.dat");
  WriteFile(strList, MakeList({"example.com"}));
  std::string strKeys = WriteKeyFile("vorn-frame-keys.ini", kKeyHex);
  EXPECT_TRUE(CHostFilter::IsUrlAllowed("http://www.example.com/a", strList.c_str(),
                                        strKeys.c_str()));
  EXPECT_FALSE(CHostFilter::IsUrlAllowed("http://www.example.org/a", strList.c_str(),
                                         strKeys.c_str()));
  EXPECT_FALSE(CHostFilter::IsUrlAllowed("", strList.c_str(), strKeys.c_str()));

  // A wrong key deciphers garbage that matches nothing; a missing or malformed key reads
  // nothing; a missing list refuses; "javascript:" passes in every case.
  std::string strWrong = WriteKeyFile("vorn-frame-wrong.ini", "00000000000000000000000000000000");
  std::string strShort = WriteKeyFile("vorn-frame-short.ini", "1032547698badcfe");
  std::string strBad = WriteKeyFile("vorn-frame-bad.ini", "1032547698badcfe0123456789abcdeg");
  std::string strNoList = TempPath("vorn-frame-nolist.dat");
  struct Case { const char* pszList; const char* pszKeys; } refused[] = {
    {strList.c_str(), strWrong.c_str()}, {strList.c_str(), strShort.c_str()},
    {strList.c_str(), strBad.c_str()},   {strList.c_str(), ""},
    {strNoList.c_str(), strKeys.c_str()},
  };
  for (const Case& c : refused) {
    EXPECT_FALSE(CHostFilter::IsUrlAllowed("http://example.com/", c.pszList, c.pszKeys))
        << c.pszKeys;
    EXPECT_TRUE(CHostFilter::IsUrlAllowed("JavaScript:go()", c.pszList, c.pszKeys));
  }
  BYTE abKey[DOMAIN_KEY_BYTES];
  EXPECT_FALSE(CHostFilter::LoadDomainListKey(strBad.c_str(), abKey));
  EXPECT_EQ(std::vector<BYTE>(abKey, abKey + 16), std::vector<BYTE>(16, 0));
  EXPECT_TRUE(CHostFilter::LoadDomainListKey(strKeys.c_str(), abKey));
  EXPECT_EQ(std::vector<BYTE>(abKey, abKey + 16), std::vector<BYTE>(kKey, kKey + 16));
}
