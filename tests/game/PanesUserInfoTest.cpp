// Texts of the player details dialog and the look-at-cards menu item.
#include "game/UserInfoTexts.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>

namespace {

// Checks the details dialog's texts, the portrait path and the menu item's state without opening a
// window. Texts() turns the field array into a map keyed by control id, so a test finds a text
// whatever order the fields come in. Record() supplies a zeroed seat with a few values, and each
// test adds the counters and marks it needs.
std::map<int, std::string> Texts(const SeatRecord& r) {
  UserInfoField aFields[USERINFO_FIELDS];
  GetUserInfoTexts(r, aFields);
  std::map<int, std::string> m;
  for (auto& f : aFields) m[f.nControlId] = (LPCSTR)f.strText;
  return m;
}

SeatRecord Record() {
  SeatRecord r;
  memset(&r, 0, sizeof(r));
  strcpy(r.szName, "张三");
  strcpy(r.szNickName, "小张");
  strcpy(r.szLevelTitle, "新手");
  strcpy(r.szLookOnText, "李四");
  r.nSilver = 1500;
  r.nScore = -20;
  r.nExperience = 61;
  r.nNetSpeed = 3;
  return r;
}

TEST(UserInfoTexts, EveryFieldOfTheRecord) {
  SeatRecord r = Record();
  r.nWins = 3;
  r.nLosses = 1;
  r.nDisconnects = 1;
  r.nFriendMark = 1;
  auto m = Texts(r);
  // Two fields with the same control id would fall together in the map and make this count too
  // small.
  ASSERT_EQ(16u, m.size());
  EXPECT_EQ("张三", m[1040]);
  EXPECT_EQ("小张", m[1042]);
  EXPECT_EQ("1500两", m[1044]);
  EXPECT_EQ("新手", m[1047]);
  EXPECT_EQ("-20", m[1049]);
  EXPECT_EQ("61", m[1045]);
  // One disconnect in 3 + 1 = 4 games. The disconnect is not a game of its own, or the win rate in
  // 1053 would be 3 / 5 instead of 3 / 4.
  EXPECT_EQ("25.00%", m[1048]);
  EXPECT_EQ("3", m[1046]);
  EXPECT_EQ("3", m[1050]);
  EXPECT_EQ("1", m[1051]);
  EXPECT_EQ("0", m[1052]);
  EXPECT_EQ("75.00%", m[1053]);
  EXPECT_EQ("是", m[1054]);
  EXPECT_EQ("", m[1055]);
  EXPECT_EQ("李四", m[1056]);
  EXPECT_FALSE(m[1043].empty());  // the wealth title of the silver
}

TEST(UserInfoTexts, NoGamesAndFullFields) {
  SeatRecord r = Record();
  memset(r.szName, 'n', sizeof(r.szName));          // no terminator in the field
  memset(r.szNickName, 'k', sizeof(r.szNickName));
  r.nUnwelcomeMark = 1;
  auto m = Texts(r);
  EXPECT_EQ("0.00%", m[1048]);
  // With no games there is nothing to divide by, so both rates have fixed texts, this one without
  // decimals.
  EXPECT_EQ("100%", m[1053]);
  // The text must end at the field's 32 bytes, and the nickname's at 16, instead of running on in
  // search of a zero.
  EXPECT_EQ(std::string(32, 'n'), m[1040]);
  EXPECT_EQ(std::string(16, 'k'), m[1042]);
  EXPECT_EQ("是", m[1055]);
  // Counters that add up past an int are still a rate, not a crash or a negative games count.
  r.nWins = 0x7FFFFFFF;
  // The true sum is 4294967294, which would wrap to -2 in a 32-bit int.
  r.nLosses = 0x7FFFFFFF;
  m = Texts(r);
  EXPECT_EQ("50.00%", m[1053]);
}

TEST(UserInfoTexts, PortraitBitmapPath) {
  EXPECT_STREQ("C:\\lobby\\portrait\\12_0.bmp",
               GetPortraitBitmapPath("C:\\lobby\\portrait\\", 12));
}

TEST(LookOnMenuItem, EnabledOnlyForALookerOnOfTheOwnChair) {
  struct {
    const char* pszCase;
    BOOL bLookerOn, bOwnLookOn;
    int nCards, nLookerChair;
    BOOL bAllowed, bEnabled;
    const char* pszCaption;  // null: the template's caption stays
  } aCases[] = {
      {"allowed looker-on of the own chair", TRUE, FALSE, 25, 2, TRUE, TRUE, "禁止甲看牌"},
      {"forbidden looker-on of the own chair", TRUE, FALSE, 25, 2, FALSE, TRUE, "允许甲看牌"},
      {"looker-on of another chair", TRUE, FALSE, 25, 1, FALSE, FALSE, "允许甲看牌"},
      {"a seated player", FALSE, FALSE, 25, 2, FALSE, FALSE, nullptr},
      {"own client looks on", TRUE, TRUE, 25, 2, FALSE, FALSE, nullptr},
      {"own hand empty", TRUE, FALSE, 0, 2, TRUE, FALSE, nullptr},
  };
  for (auto& c : aCases) {
    // The own chair is fixed at 2 here. The caption offers the opposite of the present state, so
    // an allowed looker-on gets 禁止. A looker-on of chair 1 still gets a caption, but the item
    // stays disabled.
    LookOnItemState s = GetLookOnItemState(c.bLookerOn, c.bOwnLookOn, c.nCards, c.nLookerChair,
                                           2, c.bAllowed, "甲");
    EXPECT_EQ(c.bEnabled, s.bEnabled) << c.pszCase;
    EXPECT_EQ(c.pszCaption != nullptr, s.bSetCaption) << c.pszCase;
    if (c.pszCaption) {
      EXPECT_STREQ(c.pszCaption, s.strCaption) << c.pszCase;
    }
  }
}

}  // namespace
