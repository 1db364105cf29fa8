// Base64 against the RFC 4648 vectors, the line-break rule and invalid input.
#include "net/Base64Coder.h"

#include <gtest/gtest.h>

#include <string>

namespace {
// Arrays do not copy: the helper fills one in place.
const CByteArray& Bytes(const std::string& s, CByteArray&& a = CByteArray()) {
  for (char ch : s) a.Add((BYTE)ch);
  return a;
}
std::string Text(const CByteArray& a) {
  return std::string((const char*)a.GetData(), a.GetSize());
}
std::string Text(const CString& s) { return std::string((LPCSTR)s, s.GetLength()); }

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
    CString strText;
    ASSERT_TRUE(coder.Encode(Bytes(v.pszPlain), strText));
    EXPECT_EQ(v.pszEncoded, Text(strText)) << v.pszPlain;
    CByteArray oneLine;
    coder.Encode(Bytes(v.pszPlain), oneLine);
    EXPECT_EQ(v.pszEncoded, Text(oneLine));
    CByteArray decoded;
    EXPECT_TRUE(coder.Decode(CString(v.pszEncoded), decoded)) << v.pszEncoded;
    EXPECT_EQ(v.pszPlain, Text(decoded));
    EXPECT_TRUE(coder.Decode(Bytes(v.pszEncoded), decoded)) << v.pszEncoded;
    EXPECT_EQ(v.pszPlain, Text(decoded));
  }
}

TEST(Base64Coder, AllByteValuesRoundTrip) {
  CByteArray data;
  for (int i = 0; i < 256; ++i) data.Add((BYTE)i);
  CBase64Coder coder;
  CString strText;
  coder.Encode(data, strText);
  CByteArray back;
  ASSERT_TRUE(coder.Decode(strText, back));
  EXPECT_EQ(Text(data), Text(back));
}

// Every line holds 72 characters (18 groups) except the last, however long the text.
TEST(Base64Coder, LineBreaksCountedPerLine) {
  CByteArray data;
  for (int i = 0; i < 54 * 4 + 10; ++i) data.Add(0xA5);  // four full lines and a short one
  CBase64Coder coder;
  CString strEncoded;
  coder.Encode(data, strEncoded);
  std::string strText = Text(strEncoded);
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
  CByteArray oneLine;
  coder.Encode(data, oneLine);
  EXPECT_EQ(std::string::npos, Text(oneLine).find('\r'));
  CByteArray back;
  ASSERT_TRUE(coder.Decode(strEncoded, back));
  EXPECT_EQ(Text(data), Text(back));
}

TEST(Base64Coder, DecodeSkipsWhiteSpaceAndStopsAtPadding) {
  CBase64Coder coder;
  CByteArray out;
  EXPECT_TRUE(coder.Decode(CString(" Zm9v\r\nYm\tFy \n"), out));
  EXPECT_EQ("foobar", Text(out));
  EXPECT_TRUE(coder.Decode(CString("Zm8=ignored"), out));
  EXPECT_EQ("fo", Text(out));
  EXPECT_TRUE(coder.Decode(CString("Zm9v="), out));  // padding in the first place
  EXPECT_EQ("foo", Text(out));
}

TEST(Base64Coder, InvalidInputGivesEmptyOutputAndFalse) {
  const char* kBad[] = {"Zm", "Zm9vY", "Zm9*", "Zm9v\x80", "-_-_"};
  CBase64Coder coder;
  for (const char* psz : kBad) {
    CByteArray out;
    out.Add('x');
    EXPECT_FALSE(coder.Decode(CString(psz), out)) << psz;
    EXPECT_EQ(0, out.GetSize()) << psz;
  }
}
