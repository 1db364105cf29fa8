// The application's decisions: start-up order and where it stops, the connect sequence and its
// failure texts, the texts and paths it forms, and which sound folders go to which list.
#include "framework/GameAppCore.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Records the steps in order; the step named in m_strFail fails.
class CRecordedStartup : public IAppStartupSteps, public IAppShutdownSteps {
public:
  // Holds failed steps as well as successful ones, in the order they were called.
  std::vector<std::string> m_steps;
  std::string m_strFail;
  // Records the step before answering, so a failed step is still the last entry. With m_strFail
  // empty no step fails, as none has an empty name.
  BOOL Step(const char* psz) {
    m_steps.push_back(psz);
    return m_strFail != psz;
  }
  BOOL OpenLog() override { return Step("log"); }
  BOOL LoadSkin() override { return Step("skin"); }
  BOOL ParseCommandLine() override { return Step("cmdline"); }
  BOOL EnableControls() override { return Step("controls"); }
  BOOL RegisterSocketClass() override { return Step("socketclass"); }
  BOOL InitSockets() override { return Step("sockets"); }
  BOOL LoadRichEdit() override { return Step("richedit"); }
  BOOL StartCommThread() override { return Step("comm"); }
  BOOL ConnectToServer() override { return Step("connect"); }
  // The shutdown steps return nothing, so Step's answer is dropped and cannot end the sequence.
  void UnloadSkin() override { Step("unskin"); }
  void CloseLog() override { Step("closelog"); }
  void UnregisterSocketClass() override { Step("unsocketclass"); }
  void StopCommThread() override { Step("stopcomm"); }
};

// Flattens a record into one string, so that a single comparison checks the entries, their number
// and their order. The blank goes in front of an entry once s holds something, which leaves none
// at either end.
std::string Join(const std::vector<std::string>& v) {
  std::string s;
  for (const std::string& x : v) s += (s.empty() ? "" : " ") + x;
  return s;
}

TEST(AppStartup, StepsRunInOrderAndTheFirstFailureEndsStartUp) {
  const std::string strAll = "log skin cmdline controls socketclass sockets richedit comm connect";
  // Each row names the step that fails and the steps run by then. Failing "cmdline" expects "log
  // skin cmdline": the failed step is included and nothing follows it. The empty name lets all
  // nine run.
  struct Row { const char* pszFail; BOOL bResult; const char* pszRun; } rows[] = {
      {"", TRUE, "log skin cmdline controls socketclass sockets richedit comm connect"},
      {"cmdline", FALSE, "log skin cmdline"},
      {"sockets", FALSE, "log skin cmdline controls socketclass sockets"},
      {"comm", FALSE, "log skin cmdline controls socketclass sockets richedit comm"},
      {"connect", FALSE, "log skin cmdline controls socketclass sockets richedit comm connect"},
  };
  for (const Row& row : rows) {
    // A new recorder for each row, or the steps of one row would run on into the next.
    CRecordedStartup steps;
    steps.m_strFail = row.pszFail;
    EXPECT_EQ(RunAppStartup(steps), row.bResult) << row.pszFail;
    EXPECT_EQ(Join(steps.m_steps), row.pszRun) << row.pszFail;
  }
}

TEST(AppStartup, ShutdownRunsEveryStepInOrder) {
  CRecordedStartup steps;
  RunAppShutdown(steps);
  // This is not start-up reversed: the comm thread, started after the log, the skin and the socket
  // class, is also stopped after them.
  EXPECT_EQ(Join(steps.m_steps), "unskin closelog unsocketclass stopcomm");
}

// A scripted connection: the connect and the version check answer as the row says.
class CScriptedConnect : public IAppConnectSteps {
public:
  // The defaults describe a connection that succeeds at each stage.
  BOOL m_bConnect = TRUE, m_bProxyFailed = FALSE, m_bVersion = TRUE;
  std::vector<std::string> m_log;
  // The text is not read when bShow is FALSE, so a hide is logged as one word whatever comes with
  // it.
  void ShowWaitText(LPCSTR pszText, BOOL bShow) override {
    m_log.push_back(bShow ? std::string("show:") + pszText : std::string("hide"));
  }
  BOOL Connect(BOOL* pbProxyFailed) override {
    // Logged before the answer, so a failed attempt appears too.
    m_log.push_back("connect");
    *pbProxyFailed = m_bProxyFailed;
    return m_bConnect;
  }
  CString GetProxyHost() override { return "proxy.example"; }
  // strText is filled only on a refusal. RunAppConnect shows it as it stands, which the last row
  // expects as "show:version refused".
  BOOL CheckVersion(CString& strText) override {
    m_log.push_back("version");
    if (!m_bVersion) strText = "version refused";
    return m_bVersion;
  }
  // Records the time instead of sleeping, so the three-second waits cost the test nothing.
  void Wait(DWORD dw) override { m_log.push_back("wait:" + std::to_string(dw)); }
  void ReportFailureToLobby() override { m_log.push_back("lobby"); }
};

TEST(AppConnect, OutcomesShowTheirTextsForThreeSecondsAndTellTheLobby) {
  const std::string strWait = "show:正在连接游戏服务器......";
  // Success alone hides the wait text. The failures replace it with their own, wait 3000 ms and
  // then tell the lobby, in that order. A failed connect never reaches the version check, and
  // bProxyFailed chooses between the two connect texts.
  struct Row { BOOL bConnect, bProxyFailed, bVersion, bResult; std::string strLog; } rows[] = {
      {TRUE, FALSE, TRUE, TRUE, strWait + " connect version hide"},
      {FALSE, FALSE, TRUE, FALSE,
       strWait + " connect show:无法连接游戏服务器，请稍后再试。 wait:3000 lobby"},
      {FALSE, TRUE, TRUE, FALSE,
       strWait + " connect show:无法连接代理服务器【proxy.example】，请检查设置是否正确。 wait:3000 lobby"},
      {TRUE, FALSE, FALSE, FALSE, strWait + " connect version show:version refused wait:3000 lobby"},
  };
  for (const Row& row : rows) {
    CScriptedConnect steps;
    steps.m_bConnect = row.bConnect;
    steps.m_bProxyFailed = row.bProxyFailed;
    steps.m_bVersion = row.bVersion;
    EXPECT_EQ(RunAppConnect(steps), row.bResult);
    EXPECT_EQ(Join(steps.m_log), row.strLog);
  }
}

TEST(AppTexts, SmallScreenIsAtMostSixHundredPixelsHigh) {
  EXPECT_TRUE(IsSmallScreenHeight(600));
  EXPECT_FALSE(IsSmallScreenHeight(601));
}

TEST(AppTexts, OpenUrlWaitTextShowsTheFirst32Bytes) {
  const std::string strAddress = "http://www.example.com/abcdefghijklmnopq";  // 40 characters
  // Guards the sample: it must be longer than 32 bytes for the cut to show. The kept part ends
  // after "abcdefghi", and the last eight letters give way to the dots.
  ASSERT_EQ(strAddress.size(), 40u);
  EXPECT_EQ(std::string(MakeOpenUrlWaitText(strAddress.c_str())),
            "正在打开" + strAddress.substr(0, 32) + "...");
  // A double-byte character across byte 32 is left out whole.
  std::string strWide(31, 'a');
  // The 31 letters leave one byte of the 32, while the next character needs two.
  strWide += "汉字";
  EXPECT_EQ(std::string(MakeOpenUrlWaitText(strWide.c_str())),
            "正在打开" + std::string(31, 'a') + "...");
}

TEST(AppTexts, SilverRepliesAreReadWithinTheirBodyAndFormedIn64Bits) {
  // Two four-byte integers lie at offsets 8 and 12, lowest byte first, so setting that byte alone
  // gives 100 and 250.
  BYTE abBody[16] = {0};
  abBody[8] = 100;   // carried
  abBody[12] = 250;  // the room's minimum
  int nCarried = 0, nLimit = 0;
  // The second integer ends at byte 16. A length of 15 is one short, and the reply is refused
  // although the array itself is long enough.
  EXPECT_FALSE(ReadSilverReply(abBody, 15, &nCarried, &nLimit));
  ASSERT_TRUE(ReadSilverReply(abBody, 16, &nCarried, &nLimit));
  EXPECT_EQ(nCarried, 100);
  EXPECT_EQ(nLimit, 250);
  // FALSE is the minimum case, limit less carried: 250 - 100 = 150. TRUE is the maximum case,
  // carried less limit: 900 - 500 = 400. At the ends of the range the difference is 2147483647 +
  // 2147483648 = 4294967295, which a 32-bit int cannot hold.
  EXPECT_EQ(std::string(MakeSilverQuestionText(FALSE, 100, 250)),
            "本房间最少需携带银子250两\r\n您只携带了100两\r\n仍少了150两,是否从保险箱划银？");
  EXPECT_EQ(std::string(MakeSilverQuestionText(TRUE, 900, 500)),
            "本房间最多可携带银子500两\r\n您携带了900两\r\n仍超了400两,是否将银子存入保险箱？");
  // Values at the ends of the range do not wrap the difference.
  EXPECT_NE(std::string(MakeSilverQuestionText(FALSE, -2147483647 - 1, 2147483647))
                .find("仍少了4294967295两"),
            std::string::npos);
}

TEST(AppPaths, FormedFromTheirFolders) {
  // The folder arguments already end in a backslash, and nothing is added between folder and name.
  EXPECT_EQ(std::string(MakeAppIniPath("C:\\g\\", "vorn")), "C:\\g\\vorn.ini");
  EXPECT_EQ(std::string(MakeTempDirPath("C:\\g\\")), "C:\\g\\temp\\");
  EXPECT_EQ(std::string(MakeLobbyIniPath("D:\\l\\")), "D:\\l\\VaraVavu.ini");
  EXPECT_EQ(std::string(MakeUserDataPath("D:\\l\\", 3001)), "D:\\l\\users\\3001.dat");
  EXPECT_EQ(std::string(MakePortraitDirPath("D:\\l\\")), "D:\\l\\Share\\Image\\portrait\\");
  // This base brings its own closing slash, while the advert base below comes without one and has
  // it added.
  EXPECT_EQ(std::string(MakeSkinDownloadUrl("http://p/", "vorn")), "http://p/skin/vorn/");
  // The setting is trimmed before it is judged, so one made of blanks counts as none and the page
  // is formed from the base and the number.
  EXPECT_EQ(std::string(MakeAdvertUrl("  http://a/x  ", "http://w", 9)), "http://a/x");
  EXPECT_EQ(std::string(MakeAdvertUrl("   ", "http://w", 9)), "http://w/advert/window/9/index.htm");
}

TEST(AppSoundFolders, OnlyFoldersBeginningWithZeroOrOne) {
  // nList is the list the name goes to, or -1 for neither. "0file.wav" begins with 0 but is no
  // folder, and "." and ".." are entries that a Windows folder search returns along with the real
  // ones.
  struct Row { const char* pszName; BOOL bDir; int nList; } rows[] = {
      {"0classic", TRUE, 0}, {"1modern", TRUE, 1}, {"2other", TRUE, -1},
      {"0file.wav", FALSE, -1}, {".", TRUE, -1}, {"..", TRUE, -1},
  };
  for (const Row& row : rows) EXPECT_EQ(ClassifySoundFolder(row.pszName, row.bDir), row.nList) << row.pszName;
}

}  // namespace
