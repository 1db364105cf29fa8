// The settings in the INI file, the main frame's pane sizes, the result board's lines and the
// exit-request dialog's buttons.
#include "game/ExitRequestLayout.h"
#include "game/ResultDlgLines.h"
#include "game/VornAppSettings.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

namespace {
// Builds a path under TMPDIR, or /tmp when that is unset, and deletes any file left there by an
// earlier run, so a test starts with no settings. The file itself is not created; each test passes
// its own name so that they do not share one.
std::string TempIni(const char* pszName) {
  const char* pszDir = getenv("TMPDIR");
  std::string path = std::string(pszDir ? pszDir : "/tmp") + "/" + pszName;
  remove(path.c_str());
  return path;
}
// Reads the whole file as raw text, so the test sees section and key names and not just what the
// reader accepts. A file that cannot be opened gives an empty string.
std::string FileText(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}
}  // namespace

TEST(AppSettings, AFirstStartReadsDefaultsAndWritesThemBack) {
  std::string path = TempIni("vorn_app_settings_first.ini");
  // The sevens are neither defaults nor stored values, so each field proves that the reader
  // overwrote it even though no file exists.
  VornSettings s = {7, 7, 7};
  ReadVornSettings(path.c_str(), s);
  EXPECT_EQ(s.nBankerColor, 16512);
  EXPECT_EQ(s.nSilence, 0);
  EXPECT_EQ(s.nRejectKanPaiAsk, 0);
  ASSERT_TRUE(WriteVornSettings(path.c_str(), s));
  std::string text = FileText(path);
  EXPECT_NE(text.find("[GAMESET]"), std::string::npos) << text;
  EXPECT_NE(text.find("BankerColor=16512"), std::string::npos) << text;
  EXPECT_NE(text.find("Silence=0"), std::string::npos) << text;
  EXPECT_NE(text.find("RejectKanPaiAsk=0"), std::string::npos) << text;
  remove(path.c_str());
}

TEST(AppSettings, ChangedValuesSurviveAndBankerColourIsKept) {
  std::string path = TempIni("vorn_app_settings_change.ini");
  // The members are silence, banker colour and the refusal flag, in that order. All three differ
  // from the defaults 0, 16512 and 0 and from the zeros in r, so the values read can only have
  // come from the file.
  VornSettings s = {1, 255, 1};
  ASSERT_TRUE(WriteVornSettings(path.c_str(), s));
  VornSettings r = {0, 0, 0};
  ReadVornSettings(path.c_str(), r);
  EXPECT_EQ(r.nSilence, 1);
  EXPECT_EQ(r.nBankerColor, 255);
  EXPECT_EQ(r.nRejectKanPaiAsk, 1);
  remove(path.c_str());
}

TEST(AppFrameLayout, PaneSizesForScreensAndRooms) {
  // The small flag picks the score and player heights, and an anonymous room lowers only the
  // player pane: 200 to 104, or 120 to 72 on a small screen. A width of 1280 changes the table
  // alone. The operate and advert heights stay the same in each case.
  struct {
    int nWidth;
    BOOL bSmall, bAnonymous;
    int nTable, nScore, nPlayer;
  } cases[] = {
      {1024, FALSE, FALSE, 759, 175, 200}, {1024, FALSE, TRUE, 759, 175, 104},
      {800, TRUE, FALSE, 607, 150, 120},   {800, TRUE, TRUE, 607, 150, 72},
      {1280, FALSE, FALSE, 944, 175, 200},
  };
  for (const auto& c : cases) {
    FrameLayout layout;
    ComputeFrameLayout(c.nWidth, c.bSmall, c.bAnonymous, layout);
    EXPECT_EQ(layout.nTableWidth, c.nTable) << c.nWidth;
    EXPECT_EQ(layout.nScoreHeight, c.nScore) << c.nWidth;
    EXPECT_EQ(layout.nPlayerHeight, c.nPlayer) << c.nWidth << c.bAnonymous;
    EXPECT_EQ(layout.nOperateHeight, 50);
    EXPECT_EQ(layout.nAdvertHeight, 130);
  }
}

TEST(AppResultBoard, SummaryFromTheResultRecord) {
  GameResultRecord r;
  memset(&r, 0, sizeof(r));
  r.nLastTrickPoints = 20;
  r.nLastTrickMultiple = 4;
  r.nDefenderPoints = 85;
  r.nNextBanker = 2;
  // The summary's next level is looked up by the next banker's chair: chair 2 has level 7.
  r.anChairLevel[2] = 7;
  r.anScoreChange[0] = -3;
  r.anScoreChange[3] = 5;
  ResultSummary s;
  MakeResultSummary(r, s);
  EXPECT_EQ(s.nLastTrickPoints, 20);
  EXPECT_EQ(s.nLastTrickMultiple, 4);
  EXPECT_EQ(s.nDefenderPoints, 85);
  EXPECT_EQ(s.nNextBanker, 2);
  EXPECT_EQ(s.nNextLevel, 7);
  EXPECT_EQ(s.anScoreChange[0], -3);
  EXPECT_EQ(s.anScoreChange[3], 5);
  // The same summary is reused and still holds level 7, so the 0 must be written and not merely
  // left over.
  r.nNextBanker = 99;  // no chair: no level read from outside the table
  MakeResultSummary(r, s);
  EXPECT_EQ(s.nNextLevel, 0);
}

TEST(AppResultBoard, LinesWithAndWithoutTheLastTrick) {
  CString names[4] = {"甲", "乙", "丙", "丁"};
  ResultSummary s = {20, 4, 85, 1, 3, {-3, 3, -3, 3}};
  ResultLine lines[RESULT_MAX_LINES];
  int n = LayoutResultLines(s, names, "乙", "５", lines);
  // Fourteen lines: two for the last trick, then the defenders' total and its value, next banker
  // and level, and a heading with one line for each of the four chairs. Label and value are
  // separate entries, so the indexes here move whenever a line is added.
  ASSERT_EQ(n, 14);
  EXPECT_STREQ(lines[0].strText, "最后一手：");
  EXPECT_EQ(lines[0].y, 50);
  EXPECT_STREQ(lines[1].strText, "20 x 4 = 80");
  EXPECT_EQ(lines[1].x, 120);
  EXPECT_FALSE(lines[1].bLabel);
  EXPECT_STREQ(lines[2].strText, "闲家总得分：");
  EXPECT_EQ(lines[2].y, 70);
  EXPECT_STREQ(lines[3].strText, "85");
  EXPECT_EQ(lines[3].x, 130);
  EXPECT_STREQ(lines[6].strText, "乙");
  EXPECT_EQ(lines[6].y, 120);
  EXPECT_STREQ(lines[8].strText, "５");
  EXPECT_EQ(lines[8].y, 140);
  EXPECT_STREQ(lines[9].strText, "总输赢积分：");
  EXPECT_EQ(lines[9].y, 170);
  EXPECT_STREQ(lines[13].strText, "丁：3 分");
  // The chairs' lines are 22 pixels apart and the first is at 70 + 122 = 192, so the fourth is 66
  // lower, at 258.
  EXPECT_EQ(lines[13].y, 70 + 122 + 66);

  // Zero points drop both the label and the product, two entries, so later indexes move down by
  // two: the score heading goes from 9 to 7.
  s.nLastTrickPoints = 0;  // no last-trick line: everything 20 pixels higher
  n = LayoutResultLines(s, names, "乙", "５", lines);
  ASSERT_EQ(n, 12);
  EXPECT_STREQ(lines[0].strText, "闲家总得分：");
  EXPECT_EQ(lines[0].y, 50);
  EXPECT_STREQ(lines[7].strText, "总输赢积分：");
  EXPECT_EQ(lines[7].y, 150);
  EXPECT_STREQ(lines[8].strText, "甲：-3 分");
  EXPECT_EQ(lines[8].y, 172);

  // A result from a hostile server: the product is shown whole, never wrapped.
  struct {
    // These products need 64 bits: 65536 x 65536 is 2 to the power 32, which would come out as 0
    // in 32 bits. Nonzero points also bring the last-trick line back, hence 14 lines again.
    int nPoints, nMultiple;
    const char* pszText;
  } hostile[] = {
      {INT32_MAX, INT32_MAX, "2147483647 x 2147483647 = 4611686014132420609"},
      {INT32_MAX, INT32_MIN, "2147483647 x -2147483648 = -4611686016279904256"},
      {65536, 65536, "65536 x 65536 = 4294967296"},
  };
  for (const auto& c : hostile) {
    s.nLastTrickPoints = c.nPoints;
    s.nLastTrickMultiple = c.nMultiple;
    ASSERT_EQ(LayoutResultLines(s, names, "乙", "５", lines), 14);
    EXPECT_STREQ(lines[1].strText, c.pszText);
  }
}

TEST(AppExitRequest, ButtonTextAndPlacesByCountAndOption) {
  // Two requests are allowed, and the remainder is held within 0..2: five made shows 0, and -3
  // made shows 2. Without the forced button the outer two move 40 pixels inwards, 22 to 62 and 227
  // to 187, which keeps the row centred.
  struct {
    int nMade;
    BOOL bNoForced;
    const char* pszText;
    BOOL bEnabled;
    int nRequestX, nContX;
    BOOL bForcedShown;
  } cases[] = {
      {0, FALSE, "请求退出(2)", TRUE, 22, 227, TRUE},
      {1, FALSE, "请求退出(1)", TRUE, 22, 227, TRUE},
      {2, FALSE, "请求退出(0)", FALSE, 22, 227, TRUE},
      {5, TRUE, "请求退出(0)", FALSE, 62, 187, FALSE},
      {-3, FALSE, "请求退出(2)", TRUE, 22, 227, TRUE},
  };
  for (const auto& c : cases) {
    ExitRequestLayout layout;
    LayoutExitRequest(c.nMade, c.bNoForced, layout);
    EXPECT_STREQ(layout.strRequestText, c.pszText) << c.nMade;
    EXPECT_EQ(layout.bRequestEnabled, c.bEnabled) << c.nMade;
    EXPECT_EQ(layout.request.x, c.nRequestX);
    EXPECT_EQ(layout.cont.x, c.nContX);
    EXPECT_EQ(layout.forced.bVisible, c.bForcedShown);
    EXPECT_EQ(layout.y, 115);
    EXPECT_EQ(layout.nHeight, 25);
  }
}

// The row of buttons is laid out in fixed pixels, symmetric for a client 329 pixels wide; a
// narrower dialog grows until its right margin matches the left one.
TEST(AppExitRequest, ADialogTooNarrowForTheButtonRowGrowsToFitIt) {
  // The width needed is the row's right edge plus its left margin, 329 with either set of buttons,
  // so 275 is short by 329 - 275 = 54. A wider client gives 0, never a negative amount, so the
  // dialog does not shrink.
  struct {
    BOOL bNoForced;
    int nClientWidth;
    int nShortfall;
  } cases[] = {
      {FALSE, 275, 54}, {FALSE, 329, 0}, {FALSE, 400, 0}, {TRUE, 275, 54}, {TRUE, 329, 0},
  };
  for (const auto& c : cases) {
    ExitRequestLayout layout;
    LayoutExitRequest(0, c.bNoForced, layout);
    ExitButtonPlace places[3] = {layout.request, layout.forced, layout.cont};
    EXPECT_EQ(GetExitRowShortfall(places, 3, c.nClientWidth), c.nShortfall)
        << c.bNoForced << " " << c.nClientWidth;
  }
  // Counted as visible, this button would end at 580, far beyond the 100 available.
  ExitButtonPlace none[1] = {{FALSE, 500, 80}};
  EXPECT_EQ(GetExitRowShortfall(none, 1, 100), 0);  // a hidden button takes no room
}

TEST(AppFrameLayout, RulesPageUnderThePortal) {
  // The page's path is appended directly, so the portal address has to bring its own final slash.
  // A null portal counts as an empty prefix and leaves a relative path.
  EXPECT_STREQ(MakeRulesUrl("http://www.vorn-game.com/", "vorn"),
               "http://www.vorn-game.com/rules/vorn.html");
  EXPECT_STREQ(MakeRulesUrl(NULL, "vorn"), "rules/vorn.html");
}
