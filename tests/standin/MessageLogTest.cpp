// The stand-in server's message log: GBK texts written as UTF-8, and a fresh file per run.
#include <gtest/gtest.h>

#include "standin/server/MessageLog.h"
#include "standin/server/ServerProtocol.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

namespace {

TEST(MessageLog, GbkTextIsWrittenAsUtf8) {
  struct Row {
    const char* pszGbk;
    const char* pszUtf8;
  } aRows[] = {
      {"client 1 connected", "client 1 connected"},
      {"\xB5\xE7\xC4\xD4" "1", "\xE7\x94\xB5\xE8\x84\x91" "1"},  // 电脑1
      {"a\x81\x5C" "b", "a\xE4\xB9\x97" "b"},                     // a trail byte that is '\'
      {"name=\"\xB5", "name=\"\\xB5"},                             // cut after a lead byte
      {"\xFF" "A\xB5\xE7", "\\xFF" "A\xE7\x94\xB5"},               // not GBK, then 电
      {"text=\"hi\n12:00:00.000 refused", "text=\"hi\\x0A12:00:00.000 refused"},  // no forged line
      {"\xB5\xE7\r\t", "\xE7\x94\xB5\\x0D\\x09"},
  };
  for (const Row& row : aRows)
    EXPECT_EQ(row.pszUtf8, CMessageLog::GbkToUtf8(row.pszGbk)) << row.pszUtf8;
}

TEST(MessageLog, StartsAfreshWithAHeaderAndLegibleNames) {
  std::string strLog = testing::TempDir() + "vorn-message-log-test.log";
  std::ofstream(strLog) << "a line of the run before\n";
  CMessageLog log;
  ASSERT_TRUE(log.Open(strLog, FALSE));
  LobbyPlayerRecord rec = {};
  rec.nUserId = 900002;
  rec.nChair = 1;
  strcpy(rec.szName, "\xB5\xE7\xC4\xD4" "2");  // 电脑2 in GBK
  log.Message("out", 1, 1, 0, NOTE_PLAYER_SEATED, (const BYTE*)&rec, sizeof(rec));
  log.Close();

  std::ifstream in(strLog);
  std::stringstream text;
  text << in.rdbuf();
  std::string strText = text.str();
  EXPECT_EQ(0u, strText.find("# vorn_server message log of the run started ")) << strText;
  EXPECT_NE(std::string::npos, strText.find("UTF-8"));
  EXPECT_EQ(std::string::npos, strText.find("the run before")) << "the old run's lines are gone";
  EXPECT_NE(std::string::npos, strText.find("chair=1 name=\"\xE7\x94\xB5\xE8\x84\x91" "2\""))
      << strText;
  std::remove(strLog.c_str());
}

}  // namespace
