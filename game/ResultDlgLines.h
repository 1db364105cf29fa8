// What the round result board draws: the summary the table view fills from the round's
// result and the labelled lines laid out from it (pure, tested natively).
#pragma once

#include "afx/AfxString.h"
#include "rules/GameRecords.h"

// Nine ints, 36 bytes.
struct ResultSummary {
  int nLastTrickPoints;
  int nLastTrickMultiple;
  int nDefenderPoints;
  int nNextBanker;     // a chair
  int nNextLevel;      // the next banker's level
  int anScoreChange[4];
};
static_assert(sizeof(ResultSummary) == 36, "ResultSummary size");

// The summary of a round's result: the next level is the next banker's chair level (0 when
// the next banker is no chair 0 to 7).
void MakeResultSummary(const GameResultRecord& result, ResultSummary& summary);

// One text of the board: a label (label font and colour) or a value.
struct ResultLine {
  int x;
  int y;
  BOOL bLabel;
  CString strText;
};

enum { RESULT_MAX_LINES = 16 };

// The board's texts for the summary, the four chairs' names and the next level's name.
// Answers the number of lines written to pLines (at most RESULT_MAX_LINES).
int LayoutResultLines(const ResultSummary& summary, const CString* astrNames,
                      LPCSTR pszNextBanker, LPCSTR pszLevelName, ResultLine* pLines);
