// The daily log: line and file-name format, flags, day change, long lines, threads, and
// calls outside open and close. Files land next to the test program, in the build tree.
#include "NetTestUtil.h"
#include "net/DailyLog.h"
#include "net/Fragments.h"
#include "net/SysUtil.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <thread>

namespace {

std::string LogPath(const char* pszPrefix, const LogTime& t) {
  char szDir[MAX_PATH], szFile[MAX_PATH + 64];
  EXPECT_TRUE(GetModuleDir(szDir, sizeof(szDir)));
  EXPECT_TRUE(LogMakeFileName(szDir, pszPrefix, t, szFile, sizeof(szFile)));
  return szFile;
}

LogTime Today() {
  std::time_t now = std::time(nullptr);
  std::tm* p = std::localtime(&now);
  return LogTime{p->tm_year + 1900, p->tm_mon + 1, p->tm_mday, 0, 0, 0};
}

const LogTime kMarch28 = {2014, 3, 28, 9, 5, 7};

}  // namespace

// Runs first in this program: nothing is written before the log is opened, and the default
// prefix and flags are those the log starts with.
TEST(DailyLog, DefaultsAndNothingBeforeOpen) {
  std::string path = LogPath(LOG_DEFAULT_PREFIX, kMarch28);
  std::remove(path.c_str());
  LogWriteLineAt(kMarch28, "before open");
  EXPECT_EQ(ReadWholeFile(path), "");
  LogOpen(nullptr, 0);
  LogWriteLineAt(kMarch28, "packet length error! len = 5000");
  EXPECT_EQ(ReadWholeFile(path), "2014/03/28  09:05:07  packet length error! len = 5000\r\n");
  std::remove(path.c_str());
  LogClose();
}

TEST(DailyLog, PrintfWritesTodaysFile) {
  LogOpen("NetCoreLogToday", LOG_DEFAULT_FLAGS);
  LogTime t0 = Today();
  std::string path = LogPath("NetCoreLogToday", t0);
  std::remove(path.c_str());
  LogPrintf("packet length error! len = %ld", 5000L);
  LogTime t1 = Today();
  std::string text = ReadWholeFile(path);
  if (t1.nDay != t0.nDay)  // ran across midnight: the line went to the next day's file
    text = ReadWholeFile(LogPath("NetCoreLogToday", t1));
  ASSERT_EQ(text.size(), 22u + 31u + 2u);
  char szDate[16];
  std::snprintf(szDate, sizeof(szDate), "%04d/%02d/%02d  ", t1.nYear, t1.nMonth, t1.nDay);
  EXPECT_EQ(text.substr(0, 12), szDate);
  EXPECT_EQ(text[14], ':');
  EXPECT_EQ(text.substr(20), "  packet length error! len = 5000\r\n");
  std::remove(path.c_str());
  LogClose();
}

TEST(DailyLog, FlagsAndDayChange) {
  const char* pszPrefix = "NetCoreLogFlags";
  LogTime late = {2014, 3, 28, 23, 59, 59};
  LogTime early = {2014, 3, 29, 0, 0, 0};
  std::string p28 = LogPath(pszPrefix, late), p29 = LogPath(pszPrefix, early);
  std::remove(p28.c_str());
  std::remove(p29.c_str());

  LogOpen(pszPrefix, LOG_CRLF | 0x1);  // no LOG_TO_FILE: nothing anywhere
  LogWriteLineAt(late, "dropped");
  EXPECT_EQ(ReadWholeFile(p28), "");

  LogOpen(nullptr, 0xA001D & ~LOG_CRLF);  // the application's flags without line ends
  LogWriteLineAt(late, "a");
  LogWriteLineAt(late, "b");
  EXPECT_EQ(ReadWholeFile(p28), "2014/03/28  23:59:59  a2014/03/28  23:59:59  b");

  LogOpen(nullptr, 0xA001D);
  LogWriteLineAt(early, "after midnight");
  EXPECT_EQ(ReadWholeFile(p29), "2014/03/29  00:00:00  after midnight\r\n");
  EXPECT_EQ(ReadWholeFile(p28).size(), 46u);

  LogClose();
  LogWriteLineAt(early, "after close");
  LogPrintf("after close %d", 1);
  EXPECT_EQ(ReadWholeFile(p29), "2014/03/29  00:00:00  after midnight\r\n");
  std::remove(p28.c_str());
  std::remove(p29.c_str());
}

TEST(DailyLog, LongMessagesAreCutWhole) {
  // A GBK message placed so that the 4096-byte line would end inside a double-byte character.
  std::string text(4096 - 22 - 2 - 1, 'x');
  text.back() = '\0';
  text.pop_back();
  for (int i = 0; i < 100; ++i)
    text += "中";
  char szLine[LOG_TEXT_MAX];
  int n = LogFormatLine(kMarch28, text.c_str(), LOG_CRLF, szLine, sizeof(szLine));
  ASSERT_LE(n, LOG_TEXT_MAX - 1);
  EXPECT_EQ(n, static_cast<int>(std::strlen(szLine)));
  EXPECT_EQ(std::string(szLine + n - 2), "\r\n");
  EXPECT_EQ(static_cast<unsigned char>(szLine[n - 3]), 'x') << "half a character was kept";

  const char* pszPrefix = "NetCoreLogLong";
  LogOpen(pszPrefix, LOG_DEFAULT_FLAGS);
  LogTime t = Today();
  std::string path = LogPath(pszPrefix, t);
  std::remove(path.c_str());
  std::string big(10000, 'y');
  LogPrintf("%s", big.c_str());
  std::string written = ReadWholeFile(path);
  if (!written.empty()) {  // empty only when the day changed during the call
    EXPECT_LE(written.size(), static_cast<size_t>(LOG_TEXT_MAX - 1));
    EXPECT_EQ(written.substr(written.size() - 3), "y\r\n");
  }
  std::remove(path.c_str());
  LogClose();
}

TEST(DailyLog, LinesFromManyThreadsStayWhole) {
  const char* pszPrefix = "NetCoreLogThreads";
  LogOpen(pszPrefix, LOG_DEFAULT_FLAGS);
  std::remove(LogPath(pszPrefix, kMarch28).c_str());
  const int kThreads = 8, kLines = 150;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([t] {
      std::string body(200, static_cast<char>('a' + t));
      for (int i = 0; i < kLines; ++i)
        LogWriteLineAt(kMarch28, (std::to_string(t) + ":" + body).c_str());
    });
  for (auto& th : threads)
    th.join();
  std::string all = ReadWholeFile(LogPath(pszPrefix, kMarch28));
  int nLines = 0;
  size_t nPos = 0;
  for (size_t nEnd; (nEnd = all.find("\r\n", nPos)) != std::string::npos; nPos = nEnd + 2) {
    std::string line = all.substr(nPos, nEnd - nPos);
    ASSERT_EQ(line.size(), 22u + 2u + 200u) << line;
    int t = line[22] - '0';
    EXPECT_EQ(line.substr(24), std::string(200, static_cast<char>('a' + t)));
    ++nLines;
  }
  EXPECT_EQ(nPos, all.size());
  EXPECT_EQ(nLines, kThreads * kLines);
  std::remove(LogPath(pszPrefix, kMarch28).c_str());
  LogClose();
}

TEST(DailyLog, FileNameBounds) {
  char szOut[32];
  EXPECT_TRUE(LogMakeFileName("/d/", "Game", kMarch28, szOut, sizeof(szOut)));
  EXPECT_STREQ(szOut, "/d/Game20140328.log");
  EXPECT_FALSE(LogMakeFileName("/a/long/folder/", "Game", kMarch28, szOut, 20));
  EXPECT_STREQ(szOut, "");
  // A prefix longer than 259 characters is cut, and the name still cannot overflow.
  std::string huge(400, 'p');
  LogOpen(huge.c_str(), LOG_DEFAULT_FLAGS);
  LogWriteLineAt(kMarch28, "not written: the name is too long for a path");
  LogClose();
}

TEST(DailyLog, JoinErrorsWriteTheirLines) {
  const char* pszPrefix = "NetCoreLogJoin";
  LogOpen(pszPrefix, LOG_DEFAULT_FLAGS);
  LogTime t0 = Today();
  std::remove(LogPath(pszPrefix, t0).c_str());
  struct Case {
    int32_t nLength;
    const char* pszLine;
  } const cases[] = {
      {5000, "  packet length error! len = 5000\r\n"},
      {-7, "  packet decompose error! len = -7\r\n"},
  };
  for (const Case& c : cases) {
    std::vector<BYTE> list;
    PutLe32(list, static_cast<uint32_t>(c.nLength));
    list.resize(list.size() + 8, 0);
    CByteBuffer src, dst;
    Put(src, list);
    EXPECT_EQ(JoinFragments(src, dst, 4000), 0);
    std::string text = ReadWholeFile(LogPath(pszPrefix, Today()));
    EXPECT_NE(text.find(c.pszLine), std::string::npos) << text;
  }
  std::remove(LogPath(pszPrefix, t0).c_str());
  std::remove(LogPath(pszPrefix, Today()).c_str());
  LogClose();
}
