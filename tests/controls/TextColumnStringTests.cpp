// Column strings: which columns a column string makes, and finding a column by its title.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/ColumnString.h"

namespace {

// Columns as "title/width/format".
std::vector<std::string> Columns(const char* pszColumns)
{
  std::string strCopy(pszColumns);
  char* apszFields[COLUMN_STRING_MAX_FIELDS];
  int nTriples = SplitColumnString(&strCopy[0], apszFields);
  std::vector<std::string> aColumns;
  for (int i = 0; i < nTriples; ++i)
    aColumns.push_back(std::string(apszFields[i * 3]) + "/" +
                       std::to_string(ColumnStringNumber(apszFields[i * 3 + 1])) + "/" +
                       std::to_string(ColumnStringNumber(apszFields[i * 3 + 2])));
  return aColumns;
}

const char kPlayers[] = "用户名|140|0|级别|60|0|积分|80|0|银子|60|0|旁观对象|100|0|";
const std::vector<std::string> kPlayerColumns = {"用户名/140/0", "级别/60/0", "积分/80/0",
                                                 "银子/60/0", "旁观对象/100/0"};

TEST(TextColumnString, ColumnStringsMakeWholeTriplesOnly)
{
  const struct { std::string strColumns; std::vector<std::string> aColumns; } aCases[] = {
      {kPlayers, kPlayerColumns},
      {std::string(kPlayers, sizeof(kPlayers) - 2), kPlayerColumns},  // no trailing "|"
      {"a|1|0|b|2|1|c|", {"a/1/0", "b/2/1"}},                           // seven fields
      {"", {}},
      {"名|宽|右|", {"名/0/0"}},                                         // not numbers
      {"中|80|2|", {"中/80/2"}},
      // 0x95 0x7C is one double-byte character whose trail byte reads as "|".
      {"\x95|\x95||30|1|", {"\x95|\x95|/30/1"}},
  };
  for (const auto& c : aCases) EXPECT_EQ(Columns(c.strColumns.c_str()), c.aColumns) << c.strColumns;
}

TEST(TextColumnString, AtMost1024FieldsAreRead)
{
  std::string strColumns;
  for (int i = 0; i < 400; ++i) strColumns += "t|10|0|";
  EXPECT_EQ(Columns(strColumns.c_str()).size(), 341u);  // 1024 fields hold 341 triples
}

TEST(TextColumnString, FindColumnByTitle)
{
  const struct { const char* pszColumns; const char* pszTitle; int nIndex; } aCases[] = {
      {kPlayers, "银子", 3},
      {kPlayers, "用户名", 0},
      {kPlayers, "金子", -1},
      {kPlayers, "140", -1},                    // widths are not titles
      {"Name|10|0|Score|20|0|", "SCORE", 1},
      {"a|1|0|b|2", "b", -1},                   // an incomplete triple is no column
      {"a|1|0|b|2|", "b", 1},                   // the trailing "|" completes it
      {"x|1|0|x|2|0|", "x", 0},
  };
  for (const auto& c : aCases) EXPECT_EQ(FindColumnInString(c.pszColumns, c.pszTitle), c.nIndex) << c.pszTitle;
}

}  // namespace
