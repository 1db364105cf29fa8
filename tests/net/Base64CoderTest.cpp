// Base64 against the RFC 4648 vectors, the line-break rule and invalid input.
#include "net/Base64Coder.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {
std::vector<BYTE> Bytes(const std::string& s) { return std::vector<BYTE>(s.begin(), s.end()); }

struct Vector {
  const char* pszPlain;
  const char* pszEncoded;
};
// RFC 4648 section 10.
const Vector kVectors[] = {
    {"", ""},           {"f", "Zg=="},         {"fo", "Zm8="},         {"foo", "Zm9v"},
    {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
};
}  // namespace

TEST(Base64Coder, Rfc4648VectorsBothWays) {
  CBase64Coder coder;
  for (const Vector& v : kVectors) {
    std::string strText;
    ASSERT_TRUE(coder.Encode(Bytes(v.pszPlain), strText));
    EXPECT_EQ(v.pszEncoded, strText) << v.pszPlain;
    std::vector<BYTE> oneLine;
    coder.Encode(Bytes(v.pszPlain), oneLine);
    EXPECT_EQ(Bytes(v.pszEncoded), oneLine);
    std::vector<BYTE> decoded;
    EXPECT_TRUE(coder.Decode(std::string(v.pszEncoded), decoded)) << v.pszEncoded;
    EXPECT_EQ(Bytes(v.pszPlain), decoded);
  }
}

TEST(Base64Coder, AllByteValuesRoundTrip) {
  std::vector<BYTE> data;
  for (int i = 0; i < 256; ++i) data.push_back((BYTE)i);
  CBase64Coder coder;
  std::string strText;
  coder.Encode(data, strText);
  std::vector<BYTE> back;
  ASSERT_TRUE(coder.Decode(strText, back));
  EXPECT_EQ(data, back);
}

// Every line holds 72 characters (18 groups) except the last, however long the text.
TEST(Base64Coder, LineBreaksCountedPerLine) {
  std::vector<BYTE> data(54 * 4 + 10, 0xA5);  // four full lines and a short one
  CBase64Coder coder;
  std::string strText;
  coder.Encode(data, strText);
  size_t nPos = 0;
  int nLines = 0;
  while (true) {
    size_t nEol = strText.find("\r\n", nPos);
    if (nEol == std::string::npos) break;
    EXPECT_EQ(72u, nEol - nPos) << "line " << nLines;
    nPos = nEol + 2;
    ++nLines;
  }
  EXPECT_EQ(4, nLines);
  EXPECT_EQ(16u, strText.size() - nPos);  // 10 bytes: 3 groups and a padded one
  std::vector<BYTE> oneLine;
  coder.Encode(data, oneLine);
  EXPECT_EQ(oneLine.end(), std::find(oneLine.begin(), oneLine.end(), '\r'));
  std::vector<BYTE> back;
  ASSERT_TRUE(coder.Decode(strText, back));
  EXPECT_EQ(data, back);
}

TEST(Base64Coder, DecodeSkipsWhiteSpaceAndStopsAtPadding) {
  CBase64Coder coder;
  std::vector<BYTE> out;
  EXPECT_TRUE(coder.Decode(std::string(" Zm9v\r\nYm\tFy \n"), out));
  EXPECT_EQ(Bytes("foobar"), out);
  EXPECT_TRUE(coder.Decode(std::string("Zm8=ignored"), out));
  EXPECT_EQ(Bytes("fo"), out);
  EXPECT_TRUE(coder.Decode(std::string("Zm9v="), out));  // padding in the first place
  EXPECT_EQ(Bytes("foo"), out);
}

TEST(Base64Coder, InvalidInputGivesEmptyOutputAndFalse) {
  const char* kBad[] = {"Zm", "Zm9vY", "Zm9*", "Zm9v\x80", "-_-_"};
  CBase64Coder coder;
  for (const char* psz : kBad) {
    std::vector<BYTE> out(3, 1);
    EXPECT_FALSE(coder.Decode(std::string(psz), out)) << psz;
    EXPECT_TRUE(out.empty()) << psz;
  }
}
