// The operation pane's button row and the game's two skin keys.
#include "game/OperateViewLayout.h"
#include "game/VornSkin.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/stat.h>

TEST(ExtrasOperateLayout, FourButtonsSpreadEvenlyOverlapWhenNarrowVanishWithoutASize) {
  struct Case {
    const char* pszWhat;
    int cx, cy, w, h;
    int anLeft[4];
    int nTop;
  };
  const Case cases[] = {
      // gap = (300 - 240) / 5 = 12, top = (50 - 20) / 2 = 15
      {"wide pane", 300, 50, 60, 20, {12, 84, 156, 228}, 15},
      // gap = (200 - 240) / 5 = -8: the buttons overlap, the first starts left of the pane
      {"narrow pane", 200, 50, 60, 20, {-8, 44, 96, 148}, 15},
      // gap = -1 / 5 = 0 (toward zero), top = -5 / 2 = -2
      {"one pixel short", 239, 15, 60, 20, {0, 60, 120, 180}, -2},
      {"no button size", 300, 50, 0, 0, {60, 120, 180, 240}, 25},
  };
  for (const Case& c : cases) {
    RECT arc[OPERATE_BUTTON_COUNT];
    LayOutOperateButtons(c.cx, c.cy, c.w, c.h, arc);
    for (int i = 0; i < OPERATE_BUTTON_COUNT; ++i) {
      EXPECT_EQ(c.anLeft[i], arc[i].left) << c.pszWhat << " button " << i;
      EXPECT_EQ(c.nTop, arc[i].top) << c.pszWhat << " button " << i;
      EXPECT_EQ(c.w, arc[i].right - arc[i].left) << c.pszWhat;
      EXPECT_EQ(c.h, arc[i].bottom - arc[i].top) << c.pszWhat;
    }
  }
}

TEST(ExtrasVornSkin, ButtonOffsetAndIntervalOfTheCurrentSkinWithTheirDefaults) {
  char szTemplate[] = "/tmp/vorn-vskin-XXXXXX";
  ASSERT_NE(nullptr, mkdtemp(szTemplate));
  std::string strDir = std::string(szTemplate) + "/";
  mkdir((strDir + "skins").c_str(), 0755);
  mkdir((strDir + "skins/skin1").c_str(), 0755);
  FILE* f = fopen((strDir + "skins/skin1/skin.ini").c_str(), "wb");
  ASSERT_NE(nullptr, f);
  fputs("[DLGBAR]\nBTNTopOffset=7\n", f);
  fclose(f);

  CVornSkin skin;
  EXPECT_EQ(0, skin.GetButtonTopOffset());  // no skin yet: the defaults
  EXPECT_EQ(4, skin.GetButtonInterval());
  skin.SetAppPaths(strDir.c_str(), (strDir + "vorn.ini").c_str());
  skin.Load();
  EXPECT_EQ(7, skin.GetButtonTopOffset());
  EXPECT_EQ(4, skin.GetButtonInterval());

  // Values past their range take its nearer end.
  f = fopen((strDir + "skins/skin1/skin.ini").c_str(), "wb");
  ASSERT_NE(nullptr, f);
  fputs("[DLGBAR]\nBTNTopOffset=-2147483648\nBTNInterval=2147483647\n", f);
  fclose(f);
  EXPECT_EQ(0, skin.GetButtonTopOffset());
  EXPECT_EQ(SKIN_MAX_BUTTON_OFFSET, skin.GetButtonInterval());
  std::system(("rm -rf '" + strDir + "'").c_str());
}

TEST(ExtrasOperateLayout, TheWidestButtonsASkinMayAskForStayInsideTheRightColumn) {
  // The right-hand column of a 1024-pixel screen: the screen less the table (1024 * 13 / 18
  // + 20) and the splitter bar.
  const int cx = 1024 - (1024 * 13 / 18 + 20) - 8;
  RECT arc[OPERATE_BUTTON_COUNT];
  LayOutOperateButtons(cx, 50, SKIN_MAX_BUTTON_WIDTH, SKIN_MAX_BUTTON_HEIGHT, arc);
  for (int i = 0; i < OPERATE_BUTTON_COUNT; ++i) {
    EXPECT_GE(arc[i].left, 0) << i;
    EXPECT_LE(arc[i].right, cx) << i;
    EXPECT_GE(arc[i].top, 0) << i;
    EXPECT_LE(arc[i].bottom, 50) << i;
  }
}
