// Chat markup reader: lines cut into pieces, and tags read into formats.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/MarkupParser.h"

namespace {

// Pieces as "tag|text".
std::vector<std::string> Pieces(const char* pszLine)
{
  std::vector<std::string> aPieces;
  const char* pszPos = pszLine;
  ChatPiece piece;
  // The loop relies on each call moving pszPos past the piece it returns. An empty line gives no
  // piece, not one empty piece.
  while (GetNextChatPiece(&pszPos, &piece))
    aPieces.push_back(std::string(piece.pszStart, piece.nTagLen) + "|" +
                      std::string(piece.TextStart(), piece.TextLength()));
  return aPieces;
}

struct PieceCase {
  const char* pszLine;
  std::vector<std::string> aExpected;
};

TEST(TextMarkupPieces, LinesAreCutBeforeEveryOpeningBracket)
{
  // A "<" opens a tag only if a ">" comes before the next "<". In "<<c=1>x" the first bracket is
  // therefore text and the second starts a tag. In each case, joining the tags and texts in order
  // gives the whole line back, so no byte is lost.
  const PieceCase aCases[] = {
      {"", {}},
      {"plain words\r\n", {"|plain words\r\n"}},
      {"<c=255>red<>plain", {"<c=255>|red", "<>|plain"}},
      {"<c=255>", {"<c=255>|"}},
      {"<>", {"<>|"}},
      {"one < two", {"|one ", "|< two"}},          // no ">": the "<" is text
      {"<c=255 red", {"|<c=255 red"}},             // unterminated tag
      {"a>b<i>c", {"|a>b", "<i>|c"}},
      {"<<c=1>x", {"|<", "<c=1>|x"}},
      {"<a>x>y", {"<a>|x>y"}},                     // the first ">" closes the tag
      {"你好<c=1>世界<", {"|你好", "<c=1>|世界", "|<"}},
  };
  for (const PieceCase& c : aCases) EXPECT_EQ(Pieces(c.pszLine), c.aExpected) << c.pszLine;
}

// The default cap of 2000 lies above the default height of 180, so it changes nothing unless a
// case passes a lower one.
ChatTag Parse(const char* pszTag, int nCap = 2000, BOOL bLinks = TRUE)
{
  ChatTag tag;
  ParseChatTagText(pszTag, (int)strlen(pszTag), nCap, bLinks, &tag);
  return tag;
}

struct TagCase {
  const char* pszTag;
  int nCap;
  BOOL bLinks;
  // The height after the cap: "<s=5000>" with nCap 300 is expected as 300.
  int nHeight;
  COLORREF crText;
  const char* pszFace;
  const char* pszLink;
  DWORD dwEffects;
};

const DWORD B = CHAT_EFFECT_BOLD, U = CHAT_EFFECT_UNDERLINE, I = CHAT_EFFECT_ITALIC,
            L = CHAT_EFFECT_LINK, P = CHAT_EFFECT_SIGNED;

TEST(TextMarkupTags, KeysAndDefaults)
{
  // A key without digits counts as 0, not as its default: "<s=abc>" gives height 0, while a tag
  // without "s=" gives 180. Switching links off drops only the link effect, and the target is
  // still read. The face name holds 31 bytes, which is 15 double-byte characters and one spare
  // byte, so the long run of 字 ends on a whole character.
  const TagCase aCases[] = {
      {"<>", 2000, TRUE, 180, 0, "宋体", "", 0},
      {"<>", 100, TRUE, 100, 0, "宋体", "", 0},           // the default is capped too
      {"<s=5000>", 300, TRUE, 300, 0, "宋体", "", 0},
      {"<s=200>", 300, TRUE, 200, 0, "宋体", "", 0},
      {"<s=abc>", 300, TRUE, 0, 0, "宋体", "", 0},
      {"<s=99999999999999>", 300, TRUE, 300, 0, "宋体", "", 0},
      {"<c=255>", 2000, TRUE, 180, 255, "宋体", "", 0},
      {"<s=180,c=16711680,e=b>", 2000, TRUE, 180, 0xFF0000, "宋体", "", B},
      {"<e=bu,c=255>", 2000, TRUE, 180, 255, "宋体", "", B | U},
      {"<e=BUI>", 2000, TRUE, 180, 0, "宋体", "", 0},
      {"<e=iq>", 2000, TRUE, 180, 0, "宋体", "", I},
      {"<s=1,c=255>", 2000, TRUE, 1, 255, "宋体", "", 0},
      {"<xc=255>", 2000, TRUE, 180, 0, "宋体", "", 0},      // glued to a letter: absent
      {"<f=xc=5,c=255>", 2000, TRUE, 180, 0, "xc=5", "", 0},  // first "c=" hides the real one
      {"<f=Arial c=255>", 2000, TRUE, 180, 255, "Arial c=255", "", 0},
      {"<f=黑体,s=200>", 2000, TRUE, 200, 0, "黑体", "", 0},
      {"<f=字字字字字字字字字字字字字字字字字字字字>", 2000, TRUE, 180, 0, "字字字字字字字字字字字字字字字", "", 0},
      {"<l=http://a/b,e=l>", 2000, TRUE, 180, 0, "宋体", "http://a/b", L},
      {"<l=http://a/b,e=l>", 2000, FALSE, 180, 0, "宋体", "http://a/b", 0},
      {"<e=lp,l=x>", 2000, TRUE, 180, 0, "宋体", "x", L | P},
      // 0x81 0x63 is one double-byte character whose trail byte reads as "c": no key there.
      {"<\x81" "c=9,c=255>", 2000, TRUE, 180, 255, "宋体", "", 0},
      {"<e=\x81u>", 2000, TRUE, 180, 0, "宋体", "", 0},
  };
  for (const TagCase& c : aCases) {
    ChatTag tag = Parse(c.pszTag, c.nCap, c.bLinks);
    EXPECT_EQ(tag.nHeight, c.nHeight) << c.pszTag;
    EXPECT_EQ(tag.crText, c.crText) << c.pszTag;
    EXPECT_STREQ(tag.szFace, c.pszFace) << c.pszTag;
    EXPECT_STREQ(tag.szLinkTarget, c.pszLink) << c.pszTag;
    EXPECT_EQ(tag.dwEffects, c.dwEffects) << c.pszTag;
    // No tag in this table has a "z=" key, so the picture flag has to be off throughout.
    EXPECT_FALSE(tag.bHasFace) << c.pszTag;
  }
}

TEST(TextMarkupTags, LongValuesAreCutToTheirBuffers)
{
  // The overlong link stands first, so the test also shows that cutting it does not hide the "f="
  // key behind it.
  std::string strTag = "<l=" + std::string(300, 'x') + ",f=" + std::string(40, 'y') + ">";
  ChatTag tag = Parse(strTag.c_str());
  EXPECT_EQ(std::string(tag.szLinkTarget), std::string(255, 'x'));
  EXPECT_EQ(std::string(tag.szFace), std::string(31, 'y'));
}

TEST(TextMarkupTags, FacePictureNumbers)
{
  // At most three digits are read, so 1234 becomes 123. Without digits the number is 0, which is
  // also a real picture number, so only bHasFace tells whether a picture was asked for.
  const struct { const char* pszTag; int nFace; } aCases[] = {
      {"<z=12>", 12}, {"<z=1234>", 123}, {"<z=sys系统通知>", 0}, {"<s=200,z=5,c=255>", 5},
      {"<z=>", 0},
  };
  for (const auto& c : aCases) {
    ChatTag tag = Parse(c.pszTag);
    EXPECT_TRUE(tag.bHasFace) << c.pszTag;
    EXPECT_EQ(tag.nFaceNumber, c.nFace) << c.pszTag;
  }
  // As with the other keys, a letter directly before "z=" means the key is absent.
  EXPECT_FALSE(Parse("<xz=3>").bHasFace);
}

}  // namespace
