// The stand-in server's message log: GBK texts written as UTF-8, a fresh file per run, and a
// size bound that moves a full file aside.
#include <gtest/gtest.h>

#include "standin/server/MessageLog.h"
#include "standin/server/ServerProtocol.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <sys/stat.h>

namespace {

std::string ReadFile(const std::string& strPath) {
  std::ifstream in(strPath);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

long FileSize(const std::string& strPath) {
  struct stat st;
  return stat(strPath.c_str(), &st) == 0 ? (long)st.st_size : -1;
}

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
  ASSERT_TRUE(log.Open(strLog, FALSE, 1L << 20));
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

// A long run: the file never passes its bound, the full one moves to FILE.1 and the newest
// lines are always in FILE; the next run starts without the old FILE.1.
TEST(MessageLog, ALongRunStaysWithinTheBound) {
  std::string strLog = testing::TempDir() + "vorn-message-log-bound.log";
  const long kBound = 8 * 1024;
  CMessageLog log;
  ASSERT_TRUE(log.Open(strLog, FALSE, kBound));
  for (int i = 0; i < 2000; ++i) {
    log.Line("line %d of a long run", i);
    ASSERT_LE(FileSize(strLog), kBound) << "after line " << i;
  }
  log.Line("the last line");
  log.Close();
  EXPECT_LE(FileSize(strLog + ".1"), kBound);
  EXPECT_GT(FileSize(strLog + ".1"), kBound / 2) << "the moved file was full";
  std::string strText = ReadFile(strLog);
  EXPECT_EQ(0u, strText.find("# vorn_server message log continued ")) << strText;
  EXPECT_NE(std::string::npos, strText.find(strLog + ".1"));
  EXPECT_NE(std::string::npos, strText.find("the last line"));
  // No line is lost between the files: FILE.1 ends with the line before FILE's first.
  std::string strFirst = strText.substr(strText.find('\n') + 1);
  strFirst = strFirst.substr(strFirst.find(' ') + 1);  // after the time stamp
  int nFirst = 2000;
  sscanf(strFirst.c_str(), "line %d of", &nFirst);
  char szBefore[64];
  snprintf(szBefore, sizeof(szBefore), " line %d of a long run\n", nFirst - 1);
  std::string strMoved = ReadFile(strLog + ".1");
  ASSERT_GT(strMoved.size(), strlen(szBefore));
  EXPECT_EQ(szBefore, strMoved.substr(strMoved.size() - strlen(szBefore))) << strFirst;

  ASSERT_TRUE(log.Open(strLog, FALSE, kBound));
  log.Close();
  EXPECT_EQ(-1, FileSize(strLog + ".1"));
  EXPECT_EQ(0u, ReadFile(strLog).find("# vorn_server message log of the run started "));
  std::remove(strLog.c_str());
}

}  // namespace
