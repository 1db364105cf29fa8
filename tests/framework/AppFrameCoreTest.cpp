// The main frame's decisions: socket messages of old connections, the disconnect text, the
// close sequence in its room kinds, skin commands, the menu point, pane heights and the
// maximised placement.
#include "framework/GameFrameWndCore.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Checks the main frame's decisions without a window or a socket. Most are functions from values
// to a value, and some write a second result through a pointer. Closing is a sequence, so
// RunFrameClose works through an interface: CScriptedClose answers from its flags and logs what
// was asked or sent, and each row compares both the result and the whole log.
TEST(FrameSocket, OnlyTheCurrentConnectionsMessagesCount) {
  // The connection is compared before the message is looked at: code 1 means a lost connection
  // from 8, the current one, but is dropped when it comes from 7.
  EXPECT_EQ(ClassifySocketMessage(7, 8, 211000), FRAME_SOCKET_DROP);
  EXPECT_EQ(ClassifySocketMessage(7, 8, 1), FRAME_SOCKET_DROP);
  EXPECT_EQ(ClassifySocketMessage(8, 8, 1), FRAME_SOCKET_LOST);
  EXPECT_EQ(ClassifySocketMessage(8, 8, 2), FRAME_SOCKET_LOST);
  EXPECT_EQ(ClassifySocketMessage(8, 8, 211000), FRAME_SOCKET_NOTIFY);
}

TEST(FrameTexts, DisconnectTextNamesThePositionOnlyForAPlayerInARunningGame) {
  // Starts at a value neither outcome uses, so the checks show that the function writes it: 16
  // with the longer text that names the position, 0 with the short one.
  int nExtra = -1;
  EXPECT_EQ(std::string(MakeConnectionLostText(TRUE, FALSE, "一区", "3号桌", &nExtra)),
            "断线了！请尽快重入房间续玩。\r\n\r\n您的位置【一区_3号桌】。");
  EXPECT_EQ(nExtra, 16);
  EXPECT_EQ(std::string(MakeConnectionLostText(TRUE, TRUE, "一区", "3号桌", &nExtra)),
            "与服务器连接断开。");
  EXPECT_EQ(nExtra, 0);
  EXPECT_EQ(std::string(MakeConnectionLostText(FALSE, FALSE, "一区", "3号桌", &nExtra)),
            "与服务器连接断开。");
}

// Records what closing the window asked and sent.
class CScriptedClose : public IFrameCloseSteps {
public:
  // With these defaults the close goes through unasked: a player, no game running, no random seats
  // and no refusal.
  BOOL m_bLookOn = FALSE, m_bRunning = FALSE, m_bConfirm = TRUE, m_bRandom = FALSE,
       m_bRefused = FALSE;
  std::string m_log;
  // IsLookOn and IsRandomSeatRoom do not log, so the rows leave open when and how often they are
  // called.
  void Log(const char* psz) { m_log += (m_log.empty() ? "" : " ") + std::string(psz); }
  BOOL IsLookOn() override { return m_bLookOn; }
  BOOL AskGameRunning() override { Log("201130"); return m_bRunning; }
  BOOL ConfirmExit() override { Log("confirm"); return m_bConfirm; }
  BOOL IsRandomSeatRoom() override { return m_bRandom; }
  // TRUE means that leaving is refused, the reverse of ConfirmExit, where TRUE lets the close go
  // on.
  BOOL AskLeave(CString& strText) override {
    Log("201125");
    if (m_bRefused) strText = "no";
    return m_bRefused;
  }
  void ShowRefusal(LPCSTR pszText) override { Log((std::string("box:") + pszText).c_str()); }
  void LeaveSeat() override { Log("201120"); }
  void SendLobbyStatus() override { Log("status"); }
  void StopCommThread() override { Log("stop"); }
};

TEST(FrameClose, SequenceByPlayerRoomAndAnswers) {
  // The looker-on closes although a game runs and bConfirm is FALSE, because neither question is
  // put to him. With random seats 201125 takes the place of 201120, and a refusal ends the
  // sequence before the status is sent or the thread stopped, so the frame can carry on.
  struct Row {
    const char* pszCase;
    BOOL bLookOn, bRunning, bConfirm, bRandom, bRefused, bClosed;
    const char* pszLog;
  } rows[] = {
      {"player, no game", FALSE, FALSE, TRUE, FALSE, FALSE, TRUE, "201130 201120 status stop"},
      {"player keeps playing", FALSE, TRUE, FALSE, FALSE, FALSE, FALSE, "201130 confirm"},
      {"player leaves a game", FALSE, TRUE, TRUE, FALSE, FALSE, TRUE,
       "201130 confirm 201120 status stop"},
      {"looker-on", TRUE, TRUE, FALSE, FALSE, FALSE, TRUE, "201120 status stop"},
      {"random seats", FALSE, FALSE, TRUE, TRUE, FALSE, TRUE, "201130 201125 status stop"},
      {"random seats refused", FALSE, FALSE, TRUE, TRUE, TRUE, FALSE, "201130 201125 box:no"},
  };
  for (const Row& row : rows) {
    CScriptedClose steps;
    steps.m_bLookOn = row.bLookOn;
    steps.m_bRunning = row.bRunning;
    steps.m_bConfirm = row.bConfirm;
    steps.m_bRandom = row.bRandom;
    steps.m_bRefused = row.bRefused;
    EXPECT_EQ(RunFrameClose(steps), row.bClosed) << row.pszCase;
    EXPECT_EQ(steps.m_log, row.pszLog) << row.pszCase;
  }
}

TEST(FrameTexts, ConfirmExitByRoom) {
  // As countdown box styles, 0 has no Cancel to choose, while 33 is a question with one.
  int nStyle = -1;
  EXPECT_NE(std::string(MakeConfirmExitText(TRUE, &nStyle)).find("生命不息"), std::string::npos);
  EXPECT_EQ(nStyle, 0);
  EXPECT_NE(std::string(MakeConfirmExitText(FALSE, &nStyle)).find("确定退出吗"), std::string::npos);
  EXPECT_EQ(nStyle, 33);
}

TEST(FrameSkins, CommandsAndWhetherToSwitch) {
  int nIndex = 0;
  // Id 20000 is the download entry. Ids 20001 to 20064 choose a skin by id - 20001, so the last
  // gives 63, and the ids on either side of the whole range give none.
  EXPECT_EQ(ClassifySkinCommand(20000, &nIndex), FRAME_SKIN_DOWNLOAD);
  EXPECT_EQ(ClassifySkinCommand(20001, &nIndex), FRAME_SKIN_CHOOSE);
  EXPECT_EQ(nIndex, 0);
  EXPECT_EQ(ClassifySkinCommand(20064, &nIndex), FRAME_SKIN_CHOOSE);
  EXPECT_EQ(nIndex, 63);
  EXPECT_EQ(ClassifySkinCommand(20065, &nIndex), FRAME_SKIN_NONE);
  EXPECT_EQ(ClassifySkinCommand(19999, &nIndex), FRAME_SKIN_NONE);
  // Paths that differ only in case are the same skin. The middle argument must be TRUE as well:
  // with FALSE even another path does not switch.
  EXPECT_FALSE(ShouldSwitchSkin("C:\\G\\SKINS\\A\\SKIN.INI", TRUE, "c:\\g\\skins\\a\\skin.ini"));
  EXPECT_TRUE(ShouldSwitchSkin("c:\\g\\skins\\b\\skin.ini", TRUE, "c:\\g\\skins\\a\\skin.ini"));
  EXPECT_FALSE(ShouldSwitchSkin("c:\\g\\skins\\b\\skin.ini", FALSE, "c:\\g\\skins\\a\\skin.ini"));
  // "\x81\x41" and "\x81\x61" are two different double-byte characters: no case folding of
  // their trail bytes.
  EXPECT_TRUE(ShouldSwitchSkin("c:\\\x81\x41\\skin.ini", TRUE, "c:\\\x81\x61\\skin.ini"));
}

TEST(FrameSizes, MenuPointPaneHeightAndMaximisedRect) {
  RECT rcFrame = {100, 50, 1500, 700};
  // y is the frame's top plus the 30, 50 + 30 = 80. x comes back as given, without the frame's
  // left edge added.
  POINT pt = GetSkinMenuPoint(rcFrame, 1280, 30);
  EXPECT_EQ(pt.x, 1280);
  EXPECT_EQ(pt.y, 80);
  // Without bApp the height is 0 whatever the rest says. With it, bAnon and bSmall each lower the
  // height, and on the large screen 2 chairs take 136 where 8 take 200.
  struct Row { BOOL bApp, bAnon, bSmall; int nChairs, nHeight; } rows[] = {
      {FALSE, FALSE, FALSE, 8, 0}, {TRUE, TRUE, TRUE, 8, 72}, {TRUE, TRUE, FALSE, 8, 104},
      {TRUE, FALSE, TRUE, 8, 120}, {TRUE, FALSE, FALSE, 8, 200}, {TRUE, FALSE, FALSE, 2, 136},
  };
  for (const Row& row : rows)
    EXPECT_EQ(ComputePlayerViewHeight(row.bApp, row.bAnon, row.bSmall, row.nChairs), row.nHeight);
  RECT rcWork = {0, 0, 1280, 770};
  // The work area grows by 4 at the left and right and by 5 at the top and bottom, 1280 + 4 = 1284
  // and 770 + 5 = 775, so borders of that size fall outside it.
  RECT rc = ComputeMaximisedRect(rcWork, 4, 5);
  EXPECT_EQ(rc.left, -4);
  EXPECT_EQ(rc.top, -5);
  EXPECT_EQ(rc.right, 1284);
  EXPECT_EQ(rc.bottom, 775);
}

}  // namespace
