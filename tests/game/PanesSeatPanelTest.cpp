// Seat plates, the move clock's state and the seat panels' geometry.
#include "game/SeatPanelCore.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// Checks the seat panel's logic and geometry without opening a window. Chairs are turned into four
// screen positions as seen from the own chair: 0 left, 1 top, 2 right and 3 bottom, where the own
// plate sits. The first tests write names, flags and points by chair and read them back by
// position; the next ones drive the clock directly and then from a whole game state. The last ones
// call plain functions that compute rectangles, text anchors and digit cells. No core is shared
// between tests, so their order does not matter.
SeatRecord NamedSeat(const char* pszName) {
  SeatRecord r;
  memset(&r, 0, sizeof(r));
  strncpy(r.szName, pszName, sizeof(r.szName));
  return r;
}

TEST(SeatPanelPlates, NamesFlagsAndPointsFollowTheChairs) {
  SeatRecord aSeats[8] = {NamedSeat("东"), NamedSeat("南"), NamedSeat("西"), NamedSeat("北")};
  CSeatPanelCore core;
  core.FillNames(aSeats, 8, 1);
  // The expected places follow (chair - own + 3) % 4. With own chair 1, chair 1 gives 3, chair 2
  // gives 0, chair 3 gives 1 and chair 0 gives 2.
  EXPECT_STREQ("南", core.m_aPlate[3].szName);
  EXPECT_STREQ("西", core.m_aPlate[0].szName);
  EXPECT_STREQ("北", core.m_aPlate[1].szName);
  EXPECT_STREQ("东", core.m_aPlate[2].szName);

  EXPECT_EQ(3, core.SetReady(1, 1));
  EXPECT_TRUE(core.m_aPlate[3].bReady);
  core.SetPoints(2, 1, 35);
  core.SetBanker(3, 1, TRUE);
  core.SetOffline(0, 1, TRUE);
  EXPECT_EQ(35, core.m_aPlate[0].nPoints);
  EXPECT_TRUE(core.m_aPlate[1].bBanker);
  EXPECT_TRUE(core.IsOffline(0, 1));
  EXPECT_FALSE(core.IsOffline(1, 1));

  // A chair that maps to no position changes nothing.
  SeatPlate aBefore[4];
  // Comparing the raw bytes of the four plates catches a stray write to any field, not just the
  // ones set here.
  memcpy(aBefore, core.m_aPlate, sizeof(aBefore));
  // Chairs must be range-checked before they are mapped: by the remainder alone chair 7 would land
  // on (7 - 1 + 3) % 4 = 1 and mark another player's plate.
  EXPECT_EQ(-1, core.SetReady(7, 1));
  core.SetPoints(-1, 1, 99);
  core.SetBanker(4, 1, TRUE);
  core.SetOffline(9, 1, TRUE);
  EXPECT_FALSE(core.IsOffline(9, 1));
  EXPECT_EQ(0, memcmp(aBefore, core.m_aPlate, sizeof(aBefore)));

  // Only the ready flag, banker flag and points are reset. Names and the offline mark belong to
  // the player rather than the round and must survive, as chair 0's mark on plate 2 does.
  core.ClearSeatFlags();
  for (const SeatPlate& plate : core.m_aPlate) {
    EXPECT_FALSE(plate.bReady);
    EXPECT_FALSE(plate.bBanker);
    EXPECT_EQ(0, plate.nPoints);
  }
  EXPECT_STREQ("西", core.m_aPlate[0].szName);
  EXPECT_TRUE(core.m_aPlate[2].bOffline);
}

TEST(SeatPanelPlates, AFullNameFieldIsCutWithoutSplittingACharacter) {
  // 32 bytes without a terminator: 15 double-byte characters, an 'x' and a lead byte at 31.
  SeatRecord aSeats[4];
  memset(aSeats, 0, sizeof(aSeats));
  std::string strFull;
  for (int i = 0; i < 15; i++) strFull += "中";
  strFull += "x";
  strFull += "\xD6";
  // Guards the literal's encoding: the layout needs two bytes for each character, 15 * 2 + 1 + 1 =
  // 32.
  ASSERT_EQ(32u, strFull.size());
  memcpy(aSeats[0].szName, strFull.data(), 32);
  CSeatPanelCore core;
  core.FillNames(aSeats, 4, 0);
  // One byte is kept for the terminator, so 31 remain: 30 bytes of whole characters and the x. The
  // lone lead byte falls away.
  EXPECT_EQ(strFull.substr(0, 31), std::string(core.m_aPlate[3].szName));
  // Sixteen double-byte characters fill the field: the 31-byte limit would halve the last.
  std::string strWide;
  for (int i = 0; i < 16; i++) strWide += "中";
  memcpy(aSeats[0].szName, strWide.data(), 32);
  core.FillNames(aSeats, 4, 0);
  EXPECT_EQ(strWide.substr(0, 30), std::string(core.m_aPlate[3].szName));
}

TEST(SeatPanelPlates, BankerSidePictureCoversThePartner) {
  CSeatPanelCore core;
  // Chair 2 seen from chair 0 is position 1, and its partner sits opposite at position 3.
  EXPECT_EQ(1, core.MarkOnlyBanker(2, 0));
  EXPECT_TRUE(core.IsBankerSide(1));
  EXPECT_TRUE(core.IsBankerSide(3));
  EXPECT_FALSE(core.IsBankerSide(0));
  EXPECT_FALSE(core.IsBankerSide(2));
  // Only the banker's own plate carries the banker flag (and so the icon).
  EXPECT_TRUE(core.m_aPlate[1].bBanker);
  EXPECT_FALSE(core.m_aPlate[3].bBanker);
  // An invalid chair still removes the earlier mark, so the result is no banker rather than the
  // old one.
  EXPECT_EQ(-1, core.MarkOnlyBanker(6, 0));
  for (const SeatPlate& plate : core.m_aPlate) EXPECT_FALSE(plate.bBanker);
}

GameStateRecord State(int nRound, int nStatus, int nActive, int nTrickPlays, int nThrowWait) {
  GameStateRecord s;
  memset(&s, 0, sizeof(s));
  s.nRound = nRound;
  s.nStatus = nStatus;
  s.nActiveChair = nActive;
  s.nTrickPlays = nTrickPlays;
  s.nThrowWait = nThrowWait;
  // Each chair gets a different value, so points put on the wrong plate are noticed.
  for (int i = 0; i < 4; i++) s.anPoints[i] = 10 * (i + 1);
  return s;
}

TEST(SeatPanelClock, MovesAndStartsAtTheBanker) {
  CSeatPanelCore core;
  EXPECT_FALSE(core.IsClockShown());
  // Set beforehand to show that MoveClock leaves the counting flag alone; it changes the position
  // and seconds and shows the clock.
  core.m_bClockCounting = TRUE;
  core.MoveClock(2, 25);
  EXPECT_TRUE(core.IsClockShown());
  EXPECT_EQ(2, core.GetClockPosition());
  EXPECT_EQ(25, core.GetClockSeconds());
  EXPECT_TRUE(core.IsClockCounting());  // left as it was
  EXPECT_FALSE(core.IsTickSoundOn());
  core.ClearClock();
  EXPECT_FALSE(core.IsClockCounting() || core.IsClockShown() || core.IsLeading() ||
               core.IsTickSoundOn() || core.GetClockSeconds() || core.GetClockPosition());

  // Unlike MoveClock, this takes a chair and the own chair, so chair 3 seen from chair 1 becomes
  // position 1. It also turns on counting, the tick sound and the leading mark.
  core.StartClockAt(3, 1, 30);
  EXPECT_TRUE(core.IsClockCounting() && core.IsClockShown() && core.IsTickSoundOn() &&
              core.IsLeading());
  EXPECT_EQ(1, core.GetClockPosition());
  EXPECT_EQ(30, core.GetClockSeconds());
  core.DecrementClock();
  EXPECT_EQ(29, core.GetClockSeconds());
}

TEST(SeatPanelState, RoundStartMarksTheBankerFromTheSecondRound) {
  CSeatPanelCore core;
  core.m_aPlate[0].nPoints = 40;
  core.MoveClock(0, 12);
  // Chair 2 is passed as banker in both calls, but in round 1 no plate is marked; round 2 marks
  // position 1.
  EXPECT_TRUE(core.ResetForRound(State(1, 5, 0, 0, 30), 2, 0));
  for (const SeatPlate& plate : core.m_aPlate) {
    EXPECT_TRUE(plate.bReady);
    EXPECT_FALSE(plate.bBanker);
    EXPECT_EQ(0, plate.nPoints);
  }
  EXPECT_FALSE(core.IsClockShown());
  core.ResetForRound(State(2, 5, 0, 0, 30), 2, 0);
  EXPECT_TRUE(core.m_aPlate[1].bBanker);
}

TEST(SeatPanelState, RefreshFollowsThePhaseOfTheKeptState) {
  // The clock is shown only in the rows with 0x100 set in the status. Leading needs a started
  // timer as well as no plays in the trick, which is why the idle row has zero plays and is still
  // not leading.
  struct {
    const char* pszName;
    int nStatus, nTrickPlays;
    BOOL bStartTimer, bShown, bLeading, bBankerMarked;
  } aCases[] = {
      {"idle", 0, 0, FALSE, FALSE, FALSE, FALSE},
      {"calling", 5, 0, TRUE, FALSE, TRUE, FALSE},
      {"playing, leading", 0x101, 0, TRUE, TRUE, TRUE, TRUE},
      {"playing, following", 0x100, 2, TRUE, TRUE, FALSE, TRUE},
  };
  for (auto& c : aCases) {
    CSeatPanelCore core;
    core.m_aPlate[2].bBanker = TRUE;  // a stale mark is cleared in every phase
    EXPECT_EQ(c.bStartTimer,
              core.RefreshFromGameState(State(3, c.nStatus, 2, c.nTrickPlays, 20), 1, 0))
        << c.pszName;
    EXPECT_EQ(c.bShown, core.IsClockShown()) << c.pszName;
    EXPECT_EQ(c.bShown, core.IsClockCounting()) << c.pszName;
    EXPECT_EQ(c.bLeading, core.IsLeading()) << c.pszName;
    // These checks hang on the timer and not on the visible clock. In the calling row the clock is
    // hidden, yet its position, its 20 seconds from nThrowWait and the tick sound are already set.
    if (c.bStartTimer) {
      EXPECT_TRUE(core.IsTickSoundOn()) << c.pszName;
      EXPECT_EQ(1, core.GetClockPosition()) << c.pszName;  // chair 2 seen from chair 0
      EXPECT_EQ(20, core.GetClockSeconds()) << c.pszName;
    } else {
      EXPECT_EQ(0, core.GetClockSeconds()) << c.pszName;
    }
    // Points and ready names in every phase; the banker only while playing.
    for (int nChair = 0; nChair < 4; nChair++) {
      // ChairToScreenOf takes the own chair first, while the core's methods take it last.
      const SeatPlate& plate = core.m_aPlate[ChairToScreenOf(0, nChair)];
      EXPECT_EQ(10 * (nChair + 1), plate.nPoints) << c.pszName;
      EXPECT_TRUE(plate.bReady) << c.pszName;
      EXPECT_EQ(c.bBankerMarked && nChair == 1, plate.bBanker) << c.pszName << nChair;
    }
  }
}

std::string Rect(const RECT& rc) {
  return std::to_string(rc.left) + "," + std::to_string(rc.top) + "," +
         std::to_string(rc.right) + "," + std::to_string(rc.bottom);
}
std::string Pt(const POINT& pt) { return std::to_string(pt.x) + "," + std::to_string(pt.y); }

TEST(SeatPanelGeometry, RectanglesOfEachPosition) {
  // A table of 801 x 601: every halving truncates.
  struct { int nPos; const char *pszPlate, *pszClock, *pszBanker, *pszOffline; } aCases[] = {
      {0, "0,170,26,390", "0,146,30,170", "0,391", "40,150"},
      {1, "290,0,510,26", "260,1,290,25", "511,0", "270,35"},
      {2, "775,170,801,390", "771,146,801,170", "777,391", "725,150"},
      {3, "290,575,510,601", "260,576,290,600", "511,577", "220,575"},
  };
  // Plates are 220 long and 26 deep. Across the table they start at (801 - 220) / 2 = 290; the
  // side plates start at 300 - 20 - 110 = 170, 20 above the middle. The 30 x 24 clock touches the
  // plate's left or upper end, and the banker icon starts one pixel past the other end.
  for (auto& c : aCases) {
    EXPECT_EQ(c.pszPlate, Rect(GetSeatPlateRect(c.nPos, 801, 601))) << c.nPos;
    EXPECT_EQ(c.pszClock, Rect(GetSeatClockRect(c.nPos, 801, 601))) << c.nPos;
    EXPECT_EQ(c.pszBanker, Pt(GetBankerIconOrigin(c.nPos, 801, 601))) << c.nPos;
    EXPECT_EQ(c.pszOffline, Pt(GetOfflineMarkOrigin(c.nPos, 801, 601))) << c.nPos;
  }
  RECT played = {100, 200, 301, 340};
  // centred: 100 + (301 - 86 - 100) / 2 = 157, 200 + (340 - 39 - 200) / 2 = 250
  EXPECT_EQ("-193,250", Pt(GetReadyMarkOrigin(0, played, 86, 39)));
  // The centred point (157, 250) is moved outward by an amount that depends on the position: 350
  // to the left or right, 70 up, 130 down. Position 0 gives 157 - 350 = -193, so a negative origin
  // is not clamped.
  EXPECT_EQ("157,180", Pt(GetReadyMarkOrigin(1, played, 86, 39)));
  EXPECT_EQ("507,250", Pt(GetReadyMarkOrigin(2, played, 86, 39)));
  EXPECT_EQ("157,380", Pt(GetReadyMarkOrigin(3, played, 86, 39)));
}

TEST(SeatPanelGeometry, NameIsCentredWhenThePlateShowsNoPoints) {
  // Only the name has a size here, and 32 is half its width of 64. On the side plates the text is
  // turned, so its width counts along y.
  PlateTextSizes sizes = {64, 16, 0, 0, 0, 0};
  for (int nPos = 0; nPos < 4; nPos++) {
    SeatPlate plate = {};
    ComputePlateAnchors(plate, nPos, 800, 600, sizes);
    RECT rc = GetSeatPlateRect(nPos, 800, 600);
    int nCentreX = (rc.left + rc.right) / 2, nCentreY = (rc.top + rc.bottom) / 2;
    switch (nPos) {
    case 0: EXPECT_EQ(nCentreY, plate.nNameY + 32); break;   // text runs downward
    case 2: EXPECT_EQ(nCentreY, plate.nNameY - 32); break;   // text runs upward
    default: EXPECT_EQ(nCentreX, plate.nNameX + 32); break;
    }
  }
}

TEST(SeatPanelGeometry, PointsSitAtOneEndAndPushTheNameAway) {
  // name 60 x 16, points 20 x 20, unit 16 x 16: g = 36
  PlateTextSizes s = {60, 16, 20, 20, 16, 16};
  struct { int nPos; const char *pszName, *pszPoints, *pszUnit; } aCases[] = {
      {0, "21,232", "23,350", "21,372"},     // B = 390: 390-110-18-30, 390-16-20-4, 390-16-2
      {1, "388,5", "294,3", "316,5"},        // L = 290
      {2, "779,328", "777,210", "779,188"},  // T = 170
      {3, "352,579", "470,577", "492,579"},  // R = 510, H = 600
  };
  // Position 1 in numbers: the name would start at 400 - 30 = 370 and moves 36 / 2 = 18 away from
  // the points, to 388. The points start at 290 + 4 = 294 and the unit at 294 + 20 + 2 = 316.
  for (auto& c : aCases) {
    SeatPlate plate = {};
    // The plate's nPoints is 0 here too, so it is the text sizes that make room for the points.
    ComputePlateAnchors(plate, c.nPos, 800, 600, s);
    EXPECT_EQ(c.pszName, Pt({plate.nNameX, plate.nNameY})) << c.nPos;
    EXPECT_EQ(c.pszPoints, Pt({plate.nPointsX, plate.nPointsY})) << c.nPos;
    EXPECT_EQ(c.pszUnit, Pt({plate.nUnitX, plate.nUnitY})) << c.nPos;
  }
}

TEST(SeatPanelClock, DigitCellsOfTheFirstTwoCharacters) {
  struct { int nSeconds, nFirst, nSecond; } aCases[] = {
      {5, 0, 65}, {30, 39, 0}, {99, 117, 117}, {123, 13, 26}, {0, 0, 0}, {-5, -1, 65},
  };
  // A cell is the digit times 13, with a leading zero below ten: 5 reads as "05" and gives 0 and
  // 65. From 123 only "12" is used, giving 13 and 26, and the minus sign of -5 gives -1.
  for (auto& c : aCases) {
    int anCells[2];
    GetClockDigitCells(c.nSeconds, anCells);
    EXPECT_EQ(c.nFirst, anCells[0]) << c.nSeconds;
    EXPECT_EQ(c.nSecond, anCells[1]) << c.nSeconds;
  }
}

}  // namespace
