// The lobby's command line: one row per command line with the fields it gives or its refusal.
#include "framework/LobbyCommandLine.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct CommandLineCase {
  const char* pszLine;
  BOOL bAccepted;
  int nGameId;
  const char* pszHost;
  int nLobbyWnd, nUserId, nTable, nChair, nLookOn, nRelaunched;
  const char* pszRoom;
  int nPort, nWord1, nWord2, nValue;
};

// The row order is game, host, an unchecked field, lobby window, lobby number, user, table, chair,
// look-on, relaunched, room, port, two option words and room value. The first nine are required:
// the row ending at the chair is refused. Missing later fields read as 0 or empty, and a port of 0
// or none becomes 31385.
TEST(LobbyCommandLine, CasesTable) {
  const CommandLineCase cases[] = {
      {"\"7|game.host|3|655|9|1001|4|2|0|0|房间一|0|4|64|50\"", TRUE, 7, "game.host", 655,
       1001, 4, 2, 0, 0, "房间一", 31385, 4, 64, 50},
      {"7|h|3|655|9|1001|4|2|1", TRUE, 7, "h", 655, 1001, 4, 2, 1, 0, "", 31385, 0, 0, 0},
      {"7|h|3|655|9|1001|4|2", FALSE, 0, "", 0, 0, -1, -1, 0, 0, "", 0, 0, 0, 0},
      {"", FALSE, 0, "", 0, 0, -1, -1, 0, 0, "", 0, 0, 0, 0},
      {"\"\"", FALSE, 0, "", 0, 0, -1, -1, 0, 0, "", 0, 0, 0, 0},
      {"7|h|3|655|9|1001|4|2|0|1|r|4000", TRUE, 7, "h", 655, 1001, 4, 2, 0, 1, "r", 4000, 0, 0, 0},
      // Fields after the fifteenth are ignored.
      {"1|h|2|3|4|5|6|7|0|0|r|99|1|2|3|extra|more", TRUE, 1, "h", 3, 5, 6, 7, 0, 0, "r", 99, 1, 2, 3},
      // An opening quote without its closing one loses nothing of the last field.
      {"\"1|h|2|3|4|5|6|7|0|0|r|99|1|2|35", TRUE, 1, "h", 3, 5, 6, 7, 0, 0, "r", 99, 1, 2, 35},
      // Over-long texts are cut to their fields.
      {"1|0123456789012345678901234567890123456789|2|3|4|5|6|7|0", TRUE, 1,
       "0123456789012345678901234567890", 3, 5, 6, 7, 0, 0, "", 31385, 0, 0, 0},
      // A port that no socket can have is replaced by the default (and logged).
      {"7|h|3|655|9|1001|4|2|0|1|r|65535", TRUE, 7, "h", 655, 1001, 4, 2, 0, 1, "r", 65535, 0, 0,
       0},
      {"7|h|3|655|9|1001|4|2|0|1|r|65536", TRUE, 7, "h", 655, 1001, 4, 2, 0, 1, "r", 31385, 0, 0,
       0},
      {"7|h|3|655|9|1001|4|2|0|1|r|-1", TRUE, 7, "h", 655, 1001, 4, 2, 0, 1, "r", 31385, 0, 0, 0},
      {"7|h|3|655|9|1001|4|2|0|1|r|99999999999", TRUE, 7, "h", 655, 1001, 4, 2, 0, 1, "r", 31385,
       0, 0, 0},
      // Empty and non-numeric fields read as 0.
      {"x||||||||", TRUE, 0, "", 0, 0, 0, 0, 0, 0, "", 31385, 0, 0, 0},
  };
  for (const CommandLineCase& c : cases) {
    // The fields are checked after a refusal as well. Table and chair are then -1 and not 0,
    // because 0 is a value that an accepted line can give.
    LobbyCommandLine line;
    EXPECT_EQ(c.bAccepted, ParseLobbyCommandLine(c.pszLine, 31385, &line)) << c.pszLine;
    EXPECT_EQ(c.nGameId, line.nGameId) << c.pszLine;
    EXPECT_STREQ(c.pszHost, line.szServerHost) << c.pszLine;
    EXPECT_EQ(c.nLobbyWnd, line.nLobbyWnd) << c.pszLine;
    EXPECT_EQ(c.nUserId, line.nUserId) << c.pszLine;
    EXPECT_EQ(c.nTable, line.nTableNo) << c.pszLine;
    EXPECT_EQ(c.nChair, line.nChair) << c.pszLine;
    EXPECT_EQ(c.nLookOn, line.nLookOn) << c.pszLine;
    EXPECT_EQ(c.nRelaunched, line.nRelaunched) << c.pszLine;
    EXPECT_STREQ(c.pszRoom, line.szRoomName) << c.pszLine;
    EXPECT_EQ(c.nPort, line.nServerPort) << c.pszLine;
    EXPECT_EQ(c.nWord1, line.nOptionWord1) << c.pszLine;
    EXPECT_EQ(c.nWord2, line.nOptionWord2) << c.pszLine;
    EXPECT_EQ(c.nValue, line.nRoomValue) << c.pszLine;
  }
  LobbyCommandLine line;
  // A null line is refused like an empty one.
  EXPECT_FALSE(ParseLobbyCommandLine(nullptr, 31385, &line));
}

// 126 bytes are 63 whole double-byte characters; a cut at an odd byte would leave half of one at
// the end of the name.
TEST(LobbyCommandLine, RoomNameCutKeepsWholeCharacters) {
  std::string strRoom;
  for (int i = 0; i < 70; ++i) strRoom += "牌";  // 140 bytes
  std::string s = "1|h|2|3|4|5|6|7|0|0|" + strRoom;
  LobbyCommandLine line;
  ASSERT_TRUE(ParseLobbyCommandLine(s.c_str(), 31385, &line));
  EXPECT_EQ(126u, strlen(line.szRoomName));
}

// The restart turns a looker-on into a player: look-on changes from 1 to 0 and relaunched from 0
// to 1. The last three fields are replaced by the values passed in, and the others are carried
// over.
TEST(LobbyCommandLine, RelaunchGivesAPlayerRestartWithTheSameSeat) {
  LobbyCommandLine line;
  ASSERT_TRUE(ParseLobbyCommandLine("\"7|h|3|655|9|1001|4|2|1|0|房间|4000|1|2|3\"", 31385, &line));
  char sz[512];
  ASSERT_TRUE(FormatRelaunchCommandLine(line, 11, 22, 33, sz, sizeof(sz)));
  EXPECT_STREQ("\"7|h|3|655|9|1001|4|2|0|1|房间|4000|11|22|33\"", sz);
  LobbyCommandLine again;
  // Parsing the text again proves that writer and reader agree on quotes and field order,
  // including the lobby number, which has to survive the round trip.
  ASSERT_TRUE(ParseLobbyCommandLine(sz, 31385, &again));
  EXPECT_EQ(0, again.nLookOn);
  EXPECT_EQ(1, again.nRelaunched);
  EXPECT_EQ(4, again.nTableNo);
  EXPECT_EQ(2, again.nChair);
  EXPECT_EQ(9, again.nLobbyNumber);
  // 20 bytes cannot hold the line. The buffer must then be empty, since a line cut in the middle
  // could still parse, with wrong fields.
  EXPECT_FALSE(FormatRelaunchCommandLine(line, 11, 22, 33, sz, 20));
  EXPECT_STREQ("", sz);
}

}  // namespace
