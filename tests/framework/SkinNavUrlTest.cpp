// The browser control's URL classifier: schemes in any case, the web form, query appending.
#include "framework/NavUrl.h"

#include <gtest/gtest.h>

#include <string>

TEST(SkinNavUrl, SchemesAreRecognisedInAnyCaseAndMapToTheWebForm) {
  struct Case {
    const char* pszAddress;
    BOOL bOld, bNew, bBlank, bHttp, bApp;
    const char* pszWeb;
  };
  // At most one flag is set per row. The private schemes match in any case, but about:blank only
  // in small letters. The web form puts "http" in place of everything before the first colon,
  // whatever the scheme was, so "about:blank" becomes "http:blank".
  const Case cases[] = {
      {"qelold://www.example.com/a?b=1", 1, 0, 0, 0, 0, "http://www.example.com/a?b=1"},
      {"QELOLD://www.example.com/", 1, 0, 0, 0, 0, "http://www.example.com/"},
      {"qelnew://pay.example.com/x", 0, 1, 0, 0, 0, "http://pay.example.com/x"},
      {"QelNew:", 0, 1, 0, 0, 0, "http:"},
      {"about:blank", 0, 0, 1, 0, 0, "http:blank"},
      {"ABOUT:BLANK", 0, 0, 0, 0, 0, "http:BLANK"},
      {"http://a.b/", 0, 0, 0, 1, 0, "http://a.b/"},
      {"qelapp:start", 0, 0, 0, 0, 1, "http:start"},
      {"qelold", 0, 0, 0, 0, 0, "http"},  // no colon: no scheme, the bare prefix
      {"", 0, 0, 0, 0, 0, "http"},
      // Only the first colon counts: the rest of the address is kept as it is.
      {"qelold:a:b", 1, 0, 0, 0, 0, "http:a:b"},
  };
  for (const Case& c : cases) {
    // The classifier works on the text alone, so the null second argument does not matter to these
    // calls.
    CNavUrl url(c.pszAddress, nullptr);
    EXPECT_EQ(c.bOld, url.IsOldScheme()) << c.pszAddress;
    EXPECT_EQ(c.bNew, url.IsNewScheme()) << c.pszAddress;
    EXPECT_EQ(c.bBlank, url.IsBlank()) << c.pszAddress;
    EXPECT_EQ(c.bHttp, url.IsHttp()) << c.pszAddress;
    EXPECT_EQ(c.bApp, url.IsAppScheme()) << c.pszAddress;
    EXPECT_STREQ(c.pszWeb, url.ToHttpUrl()) << c.pszAddress;
  }
}

TEST(SkinNavUrl, AppendQueryPicksTheSeparatorAndKeepsAnEmptyQueryOut) {
  struct Case { const char* pszAddress; const char* pszQuery; const char* pszExpected; };
  const Case cases[] = {
      {"http://a/b", "uid=7&sign=x", "http://a/b?uid=7&sign=x"},
      {"http://a/b?c=1", "uid=7", "http://a/b?c=1&uid=7"},
      {"http://a/b?", "uid=7", "http://a/b?&uid=7"},
      {"http://a/b", "", "http://a/b"},
      {"http://a/b?c=1", nullptr, "http://a/b?c=1"},
      {"", "q=1", "?q=1"},
  };
  for (const Case& c : cases)
    EXPECT_STREQ(c.pszExpected, AppendQuery(c.pszAddress, c.pszQuery)) << c.pszAddress;
}
