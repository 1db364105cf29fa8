// The application object under Wine: what construction leaves, the getters over the room
// block and the lobby's fields, and the paths under the program's folder.
#include "framework/GameApp.h"

#include <gtest/gtest.h>

namespace {

class CTestGameApp : public CGameApp {
public:
  CTestGameApp() : CGameApp("vorntest", 31385, 1, 3) {}
};

CTestGameApp theApp;

TEST(AppConstruct, FieldsStartEmptyWithTableAndChairUnset) {
  EXPECT_EQ(GetGameApp(), &theApp);
  EXPECT_EQ(theApp.GetAppName(), CString("vorntest"));
  EXPECT_EQ(theApp.GetVersionMajor(), 1);
  EXPECT_EQ(theApp.GetVersionMinor(), 3);
  EXPECT_EQ(theApp.GetTableNo(), -1);
  EXPECT_EQ(theApp.GetChair(), -1);
  EXPECT_EQ(theApp.GetUserId(), 0);
  EXPECT_FALSE(theApp.IsLookOn());
  EXPECT_EQ(theApp.IsSmallScreen(), GetSystemMetrics(SM_CYSCREEN) <= 600);
  EXPECT_EQ(theApp.GetMaxChairs(), 8);
  EXPECT_EQ(theApp.GetNotifyHandler(), nullptr);
  EXPECT_EQ(theApp.GetConnection(), nullptr);
  EXPECT_STREQ(theApp.GetAdvertAddress(), "");
  EXPECT_EQ(CGameApp::GetCommThread(), nullptr);
}

TEST(AppConstruct, WithoutMainWindowNoGameRunsAndChatLinesGoNowhere) {
  EXPECT_FALSE(theApp.IsGameRunning());
  theApp.AppendChatLine("<>hello");
}

}  // namespace
