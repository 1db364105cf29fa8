// A bots-only table whose rules object sometimes picks a follow its own check refuses: the
// table plays a legal follow instead, logs it, and the round goes on to its end.
#include <gtest/gtest.h>

#include "ServerTestUtil.h"

#include <cstdio>
#include <fstream>
#include <sstream>

using namespace server_test;

namespace {

const int kTractors[16] = {0, 0, 2, 2};

// Selects as the game does, then swaps a chosen card of the lead's class for an unchosen card
// of another class, which the follow check refuses.
class CWrongFollowLogic : public CVornLogic {
public:
  explicit CWrongFollowLogic(int nClockSeconds)
      : CVornLogic(1, 0, 1, TABLE_CHAIRS, CALCULATOR_OPTIONS, 0, 3, 216, 4, 54, 0, 59, 14, 17,
                   kTractors, nClockSeconds, 4, 2, 400, 0, 100, 5, 30, 80, 160, 2, 13) {}
  int SelectFollowCards(const int* pHandIds, int n, int* pOutIds, int nLeadClass, int nLeadCount,
                        const int* pLeadIds, int t, int l) override {
    int nResult = CVornLogic::SelectFollowCards(pHandIds, n, pOutIds, nLeadClass, nLeadCount,
                                                pLeadIds, t, l);
    int nOut = -1;
    for (int i = 0; i < n && nOut < 0; ++i)
      if (pOutIds[i] >= 0 && GetCardClass(pOutIds[i], t, l) == nLeadClass) nOut = i;
    for (int i = 0; i < n && nOut >= 0; ++i) {
      if (pHandIds[i] < 0 || GetCardClass(pHandIds[i], t, l) == nLeadClass ||
          ContainsValue(pOutIds, n, pHandIds[i]))
        continue;
      pOutIds[nOut] = pHandIds[i];
      ++m_nSwapped;
      break;
    }
    return nResult;
  }
  int m_nSwapped = 0;
};

class CNoOutput : public ITableOutput {
public:
  void Notify(int, DWORD, const void*, int) override {}
};

TEST(AutoPlayFallback, RefusedAutomaticPlayIsReplacedAndTheRoundEnds) {
  std::string strLog = testing::TempDir() + "vorn-autoplay-fallback-test.log";
  CMessageLog log;
  ASSERT_TRUE(log.Open(strLog, FALSE, 1L << 20));
  ServerConfig config = FastConfig(0);
  CWrongFollowLogic* pRules = new CWrongFollowLogic(config.nClockSeconds);
  CNoOutput output;
  CServerTable table(config, &output, &log, pRules);
  DWORD dwNow = 1000;
  for (int nStep = 0; nStep < 200000 && table.GetRoundsFinished() == 0; ++nStep) {
    int nWait = table.GetWaitMs(dwNow);
    dwNow += nWait > 0 ? (DWORD)nWait : 1;
    table.OnTick(dwNow);
  }
  log.Close();
  EXPECT_GE(table.GetRoundsFinished(), 1) << "the round went on to its end";
  EXPECT_GT(pRules->m_nSwapped, 0) << "the rules did pick refused follows";

  std::ifstream in(strLog);
  std::stringstream text;
  text << in.rdbuf();
  std::string strText = text.str();
  int nReplaced = 0;
  for (size_t at = 0; (at = strText.find("refused by the rules; playing a legal one", at)) !=
                      std::string::npos;
       ++at)
    ++nReplaced;
  EXPECT_EQ(pRules->m_nSwapped, nReplaced) << "one line for every replaced play";
  EXPECT_EQ(std::string::npos, strText.find("the table stops"));
  std::remove(strLog.c_str());
}

}  // namespace
