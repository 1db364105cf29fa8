// The chat log's measure for a line: lines of every length and tag count cut to the caps, runs
// without a tag merged, paragraphs that lines without a break keep extending closed, and the
// lines the client itself writes kept whole.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/MarkupLineCutter.h"

namespace {

std::string Repeat(const std::string& strUnit, int nTimes)
{
  std::string s;
  for (int i = 0; i < nTimes; ++i) s += strUnit;
  return s;
}

std::string Join(const ChatLinePieces& pieces)
{
  std::string s;
  for (int i = 0; i < pieces.nCount; ++i)
    s.append(pieces.aPiece[i].pszStart, pieces.aPiece[i].nLength);
  return s;
}

// Line breaks of the cutter's own: plain pieces of nothing but a line break.
int CountAddedBreaks(const ChatLinePieces& pieces)
{
  int n = 0;
  for (int i = 0; i < pieces.nCount; ++i) {
    const ChatPiece& p = pieces.aPiece[i];
    if (p.nTagLen == 0 && std::string(p.pszStart, p.nLength) == "\r\n") ++n;
  }
  return n;
}

const int B = CHAT_LINE_MAX_BYTES;
const int P = CHAT_LINE_MAX_PIECES;

TEST(TextMarkupLineCutter, LinesOfEveryLengthKeepAtMostTheByteCap)
{
  struct Case {
    int nBytes;
    const char* pszEnd;  // appended after the bytes
    int nKept;           // bytes the pieces cover
    BOOL bCut;
    BOOL bBreakAdded;    // a line break of the cutter's own ends the cut line
  };
  const Case aCases[] = {
      {0, "", 0, FALSE, FALSE},
      {1, "", 1, FALSE, FALSE},
      {B - 2, "\r\n", B, FALSE, FALSE},
      {B, "", B, FALSE, FALSE},
      {B + 1, "", B, TRUE, FALSE},
      {B - 1, "\r\n", B, TRUE, TRUE},          // the "\n" falls beyond the cap
      {30 * 1024, "\r\n", B, TRUE, TRUE},      // froze the window for seconds
      {400 * 1024, "", B, TRUE, FALSE},        // grew the memory until the client died
  };
  for (const Case& c : aCases) {
    CMarkupLineCutter cutter;
    std::string strLine = std::string(c.nBytes, 'w') + c.pszEnd;
    ChatLinePieces pieces;
    cutter.Cut(strLine.c_str(), &pieces);
    SCOPED_TRACE(c.nBytes);
    EXPECT_EQ((int)strLine.size(), pieces.nLineBytes);
    EXPECT_EQ(c.nKept, pieces.nKeptBytes);
    EXPECT_EQ(c.bCut, pieces.bCut);
    std::string strExpected = strLine.substr(0, c.nKept) + (c.bBreakAdded ? "\r\n" : "");
    EXPECT_EQ(strExpected, Join(pieces));
    EXPECT_LE(pieces.nCount, c.bBreakAdded ? 2 : 1);
  }
  CMarkupLineCutter cutter;
  ChatLinePieces pieces;
  cutter.Cut(NULL, &pieces);
  EXPECT_EQ(0, pieces.nCount);
}

TEST(TextMarkupLineCutter, TheByteCapNeverSplitsADoubleByteCharacter)
{
  CMarkupLineCutter cutter;
  std::string strLine = "a" + Repeat("汉", B);  // the character at the cap straddles it
  ChatLinePieces pieces;
  cutter.Cut(strLine.c_str(), &pieces);
  EXPECT_TRUE(pieces.bCut);
  EXPECT_EQ(B - 1, pieces.nKeptBytes);
  EXPECT_EQ(strLine.substr(0, B - 1), Join(pieces));
}

TEST(TextMarkupLineCutter, PiecesThatShowSomethingAreCappedAndUntaggedRunsMerge)
{
  struct Case {
    const char* pszWhat;
    std::string strLine;
    int nPieces;
    BOOL bCut;
  };
  const Case aCases[] = {
      {"tags one short of the cap", Repeat("<c=255>ab", P - 1), P - 1, FALSE},
      {"tags at the cap", Repeat("<c=255>ab", P), P, FALSE},
      {"one tag over the cap", Repeat("<c=255>ab", P + 1), P, TRUE},
      {"3000 tags, over both caps", Repeat("<c=255>ab", 3000), P, TRUE},
      // Each "<" without a ">" was a run of its own; all are plain text in one run.
      {"3000 lone brackets", std::string(3000, '<'), 1, TRUE},
      {"brackets between words", Repeat("word < ", 100), 1, FALSE},
      // A tag that neither shows text nor a picture adds nothing.
      {"empty tags", Repeat("<>", 500) + "x", 1, FALSE},
      {"colours without text", Repeat("<c=255>", 100) + "<>x", 1, FALSE},
      {"pictures count", Repeat("<z=1>", 40), P, TRUE},
      {"pictures with text", Repeat("<z=12>a", 10), 10, FALSE},
  };
  for (const Case& c : aCases) {
    SCOPED_TRACE(c.pszWhat);
    CMarkupLineCutter cutter;
    ChatLinePieces pieces;
    cutter.Cut(c.strLine.c_str(), &pieces);
    EXPECT_EQ(c.nPieces, pieces.nCount);
    EXPECT_EQ(c.bCut, pieces.bCut);
    EXPECT_LE(pieces.nKeptBytes, B);
  }
}

TEST(TextMarkupLineCutter, OnlyNeighbouringUntaggedPiecesMerge)
{
  struct Case {
    const char* pszLine;
    std::vector<std::string> aPieces;  // "tag|text"
  };
  const Case aCases[] = {
      {"one < two < three", {"|one < two < three"}},
      {"<c=1>red < plain< more", {"<c=1>|red ", "|< plain< more"}},
      {"a<>< b", {"|a", "|< b"}},  // the empty tag between them is left out, not merged over
      {"<<c=1>x<", {"|<", "<c=1>|x", "|<"}},
  };
  for (const Case& c : aCases) {
    CMarkupLineCutter cutter;
    ChatLinePieces pieces;
    cutter.Cut(c.pszLine, &pieces);
    std::vector<std::string> aGot;
    for (int i = 0; i < pieces.nCount; ++i) {
      const ChatPiece& p = pieces.aPiece[i];
      aGot.push_back(std::string(p.pszStart, p.nTagLen) + "|" +
                     std::string(p.TextStart(), p.TextLength()));
    }
    EXPECT_EQ(c.aPieces, aGot) << c.pszLine;
  }
}

TEST(TextMarkupLineCutter, LinesWithoutABreakCloseAParagraphThatWouldPassTheCaps)
{
  CMarkupLineCutter cutter;
  ChatLinePieces pieces;
  std::string strHalf(B / 2 + 1, 'x');
  cutter.Cut(strHalf.c_str(), &pieces);
  EXPECT_EQ(strHalf, Join(pieces));
  EXPECT_EQ(B / 2 + 1, cutter.GetOpenBytes());
  cutter.Cut(strHalf.c_str(), &pieces);  // would make the paragraph longer than the cap
  EXPECT_EQ("\r\n" + strHalf, Join(pieces));
  EXPECT_FALSE(pieces.bCut);
  EXPECT_EQ(B / 2 + 1, cutter.GetOpenBytes());

  // A line break inside a line leaves open only what follows it.
  cutter.Cut("end\r\nnew", &pieces);
  EXPECT_EQ("end\r\nnew", Join(pieces));
  EXPECT_EQ(3, cutter.GetOpenBytes());
  EXPECT_EQ(1, cutter.GetOpenPieces());

  // Runs of text count as well: a second line of 20 runs starts a new paragraph.
  cutter.Reset();
  std::string strRuns = Repeat("<c=1>a", 20);
  cutter.Cut(strRuns.c_str(), &pieces);
  EXPECT_EQ(20, pieces.nCount);
  EXPECT_EQ(20, cutter.GetOpenPieces());
  cutter.Cut(strRuns.c_str(), &pieces);
  ASSERT_EQ(21, pieces.nCount);
  EXPECT_EQ("\r\n", std::string(pieces.aPiece[0].pszStart, pieces.aPiece[0].nLength));

  // A tag alone adds nothing and opens nothing.
  cutter.Reset();
  cutter.Cut("<c=255>", &pieces);
  EXPECT_EQ(0, pieces.nCount);
  EXPECT_EQ(0, cutter.GetOpenBytes());
}

TEST(TextMarkupLineCutter, TheClientsOwnLinesStayWhole)
{
  const std::string strName = Repeat("名", 15) + "a";      // 31 bytes, the seat record's name
  const std::string strPlace = Repeat("场", 31) + "b";     // 63 bytes, the room block's names
  const std::string strTyped = "a" + Repeat("<>a", 20);    // 61 typed bytes, 21 runs
  const std::string strFaces = Repeat("<z=1>", 12);        // 60 typed bytes, 12 pictures
  const std::string strFolder = "file:///" + Repeat("d", 250) + "/temp/";
  // Lines appended one after another; bOneParagraph: none gets a line break before it.
  struct Case {
    std::vector<std::string> aLines;
    BOOL bOneParagraph;
  };
  const Case aCases[] = {
      {{" 我说：<c=8421440>" + strTyped + "<>\r\n"}, TRUE},
      {{" 我说: <c=255,e=b,s=300>" + strFaces + "<>\r\n"}, TRUE},
      {{" " + strName + "说：<c=8421440>" + strTyped + "\r\n"}, TRUE},
      // Server chat lines without a line break of their own: two full ones would pass the
      // piece cap as one paragraph, and the second starts a paragraph of its own.
      {{" " + strName + "说：" + strTyped, " " + strName + "说：" + strFaces + "\r\n"}, FALSE},
      {{" 欢迎来到<s=180,c=10716028,e=b>" + strPlace + "\r\n<> 您的位置：" + strPlace +
        " 第100桌\r\n"}, TRUE},
      {{"【保险箱】<c=255>" + strName + "<>从保险箱中取出<c=255>-2147483648<>两银子, 现有"
        "<c=255>-2147483648<>两银子 \r\n"}, TRUE},
      {{" <c=15114240>" + strName + "<>发动<c=15114240>会员积分护身符<>技能，补回<c=255>"
        "2147483647<>分\r\n"}, TRUE},
      {{" <z=sys系统通知> <c=255>您的换桌操作过于频繁，请稍等片刻!\r\n"}, TRUE},
      {{"<c=255>[系统]：<c=16711680>游戏截图已保存到", "<e=l>" + strFolder,
        "<c=8388608>vorn_2147483647_20271231_235959.jpg\r\n"}, TRUE},
  };
  for (const Case& c : aCases) {
    CMarkupLineCutter cutter;
    int nAddedBreaks = 0;
    for (const std::string& strLine : c.aLines) {
      ChatLinePieces pieces;
      cutter.Cut(strLine.c_str(), &pieces);
      EXPECT_FALSE(pieces.bCut) << strLine;
      EXPECT_EQ((int)strLine.size(), pieces.nKeptBytes) << strLine;
      nAddedBreaks += CountAddedBreaks(pieces);
    }
    EXPECT_EQ(c.bOneParagraph ? 0 : 1, nAddedBreaks) << c.aLines[0];
  }
}

}  // namespace
