// The result board's summary and its lines.
#include "game/ResultDlgLines.h"

#include <cstring>

// Turns a round's result into what the board shows, in two steps without any window:
// MakeResultSummary picks the needed values out of the record, and LayoutResultLines later turns
// them into positioned texts. The caller resolves the names in between, as the summary holds only
// numbers.
void MakeResultSummary(const GameResultRecord& result, ResultSummary& summary) {
  memset(&summary, 0, sizeof(summary));
  summary.nLastTrickPoints = result.nLastTrickPoints;
  summary.nLastTrickMultiple = result.nLastTrickMultiple;
  summary.nDefenderPoints = result.nDefenderPoints;
  summary.nNextBanker = result.nNextBanker;
  // The record keeps levels for eight chairs, though the board lists the score changes of four.
  if (result.nNextBanker >= 0 && result.nNextBanker < 8)
    summary.nNextLevel = result.anChairLevel[result.nNextBanker];
  for (int c = 0; c < 4; ++c)
    summary.anScoreChange[c] = result.anScoreChange[c];
}

int LayoutResultLines(const ResultSummary& summary, const CString* astrNames,
                      LPCSTR pszNextBanker, LPCSTR pszLevelName, ResultLine* pLines) {
  int n = 0;
  // Appends at n without a bounds check, so pLines needs room for 14 entries: 12 lines plus the
  // two of the last trick.
  auto add = [&](int x, int y, BOOL bLabel, const CString& strText) {
    pLines[n].x = x;
    pLines[n].y = y;
    pLines[n].bLabel = bLabel;
    pLines[n].strText = strText;
    ++n;
  };
  CString str;
  int y = 50;
  if (summary.nLastTrickPoints > 0) {
    add(40, y, TRUE, "最后一手：");
    // In 64 bits: the two values come from the server and their product may not fit an int.
    str.Format("%d x %d = %lld", summary.nLastTrickPoints, summary.nLastTrickMultiple,
               (long long)summary.nLastTrickPoints * summary.nLastTrickMultiple);
    add(120, y, FALSE, str);
    // Shifts everything below by 20: the four score lines start at 192 instead of 172 and end at
    // 258.
    y = 70;
  }
  add(40, y, TRUE, "闲家总得分：");
  str.Format("%d", summary.nDefenderPoints);
  add(130, y, FALSE, str);
  add(40, y + 30, TRUE, "下一局：");
  add(40, y + 50, TRUE, "庄：");
  str.Format("%s", pszNextBanker != NULL ? pszNextBanker : "");
  add(70, y + 50, FALSE, str);
  add(40, y + 70, TRUE, "打：");
  str.Format("%s", pszLevelName != NULL ? pszLevelName : "");
  add(70, y + 70, FALSE, str);
  add(40, y + 100, TRUE, "总输赢积分：");
  for (int c = 0; c < 4; ++c) {
    str.Format("%s：%d 分", (LPCSTR)astrNames[c], summary.anScoreChange[c]);
    add(40, y + 122 + 22 * c, FALSE, str);
  }
  return n;
}
