// The stand-in lobby's portable core against the client's own readers: the command line it
// writes is read back by the client's parser, its enciphered blocks by the client's decipher
// and seat table, its domain list by the browser view's host filter.
#include "controls/HostFilter.h"
#include "framework/LobbyBlocks.h"
#include "framework/LobbyCommandLine.h"
#include "framework/SeatTable.h"
#include "standin/lobby/LobbyAnswers.h"
#include "standin/lobby/LobbyMessageLog.h"
#include "standin/lobby/LobbySettings.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#ifdef _WIN32
#include <direct.h>
#else
#include <unistd.h>
#endif
#include <string>
#include <vector>

namespace {

// A test key of the test's own: bytes 0, 7, 14, ...
struct TestKeys {
  // Two separate keys: abLobby drives the block and sign tests, abList the domain list test. The
  // list key starts at 0xA0, so the two differ from their first byte on.
  BYTE abLobby[LOBBY_KEY_BYTES];
  BYTE abList[DOMAIN_KEY_BYTES];
  TestKeys() {
    // The cast keeps the low eight bits, so a product above 255 wraps: i = 37 would give 259 and
    // store 3.
    for (int i = 0; i < LOBBY_KEY_BYTES; ++i) abLobby[i] = (BYTE)(i * 7);
    for (int i = 0; i < DOMAIN_KEY_BYTES; ++i) abList[i] = (BYTE)(0xA0 + i);
  }
};

// Runs the arguments through ParseArgs and Validate as a lobby start would. The vector is taken by
// value because argv needs writable char pointers, and they point into this copy, which lives
// until the return. EXPECT is used since gtest's ASSERT macros cannot stand in a function that
// returns a value.
CLobbySettings MakeSettings(std::vector<std::string> args) {
  CLobbySettings s;
  // Validate refuses an empty key file name (see the "--keys" case among the refused settings), so
  // a name is set here and the callers need not pass one.
  s.m_strKeyFile = "keys.ini";
  std::vector<char*> argv;
  static char szProgram[] = "vorn_lobby";
  argv.push_back(szProgram);
  // An empty argument is fine: &a[0] then points at the string's terminator, and the parser sees
  // "".
  for (std::string& a : args) argv.push_back(&a[0]);
  CString strError;
  EXPECT_TRUE(s.ParseArgs((int)argv.size(), argv.data(), strError)) << (LPCSTR)strError;
  EXPECT_TRUE(s.Validate(strError)) << (LPCSTR)strError;
  return s;
}

// The snapshot as the client's main frame receives it: enciphered, then deciphered and read.
std::vector<BYTE> SendAndDecipher(const TestKeys& keys, const std::vector<BYTE>& block) {
  // The result can be longer than the block that went in, since the wire length is a multiple of
  // 16, so callers compare sizes with "at least". The block must hold 16 bytes or more, because
  // the check against plain text reads that many.
  std::vector<BYTE> wire;
  EXPECT_TRUE(EncipherLobbyBlock(keys.abLobby, block.data(), (int)block.size(), wire));
  EXPECT_EQ(0u, wire.size() % 16);
  EXPECT_NE(0, memcmp(wire.data(), block.data(), 16));
  int nLength = 0;
  // The deciphered bytes come back as a new[] array that the caller owns. They are copied into the
  // vector and freed with delete[]. A null result gives an empty vector, which fails the caller's
  // own length check as well.
  BYTE* p = DecipherLobbyData(keys.abLobby, wire.data(), (int)wire.size(), &nLength);
  EXPECT_NE(nullptr, p);
  std::vector<BYTE> out;
  if (p != nullptr) out.assign(p, p + nLength);
  delete[] p;
  return out;
}

}  // namespace

// Three round trips: all defaults, a full set of options including a negative room value and a
// room name with a '|' trail byte, and the edge values port 0 and an empty room name.
TEST(LobbyCore, CommandLineIsReadBackByTheClientsParser) {
  struct Case {
    std::vector<std::string> args;
  } aCases[] = {
      {{}},
      {{"--game", "7", "--server", "game.example.com", "--room", "12", "--lobby-number", "5",
        "--user", "4321", "--table", "3", "--chair", "2", "--look-on", "1", "--room-name",
        "红磡房间", "--port", "40000", "--option1", "16388", "--option2", "16777290",
        "--room-value", "-9"}},
      {{"--port", "0", "--room-name", ""}},
  };
  for (Case& c : aCases) {
    CLobbySettings s = MakeSettings(c.args);
    LobbyCommandLine line = s.m_line;
    // No option sets the window field, so the test fills it in a copy of the line. 0x00010062 is
    // 65634 in decimal.
    line.nLobbyWnd = 0x00010062;
    char szLine[LOBBY_COMMAND_LINE_SIZE];
    ASSERT_TRUE(FormatClientCommandLine(line, szLine, sizeof(szLine)));
    EXPECT_EQ('"', szLine[0]);
    LobbyCommandLine read;
    // 31385 is the port the parser falls back to. A line with port 0 reads back as 31385, while
    // 40000 stays 40000, which is what the port check below allows for.
    ASSERT_TRUE(ParseLobbyCommandLine(szLine, 31385, &read)) << szLine;
    EXPECT_EQ(line.nGameId, read.nGameId);
    EXPECT_STREQ(line.szServerHost, read.szServerHost);
    EXPECT_EQ(line.nRoomId, read.nRoomId);
    EXPECT_EQ(line.nLobbyWnd, read.nLobbyWnd);
    EXPECT_EQ(line.nLobbyNumber, read.nLobbyNumber);
    EXPECT_EQ(line.nUserId, read.nUserId);
    EXPECT_EQ(line.nTableNo, read.nTableNo);
    EXPECT_EQ(line.nChair, read.nChair);
    EXPECT_EQ(line.nLookOn, read.nLookOn);
    // A line the lobby writes describes a first start. The flag is 1 when the client has started
    // itself again.
    EXPECT_EQ(0, read.nRelaunched);
    EXPECT_STREQ(line.szRoomName, read.szRoomName);
    EXPECT_EQ(line.nServerPort == 0 ? 31385 : line.nServerPort, read.nServerPort);
    EXPECT_EQ(line.nOptionWord1, read.nOptionWord1);
    EXPECT_EQ(line.nOptionWord2, read.nOptionWord2);
    EXPECT_EQ(line.nRoomValue, read.nRoomValue);
  }
}

// '|' separates the fields and '"' encloses the line, so a text holding either would shift the
// fields after it. The check has to step over two-byte characters whole, because a plain byte
// search would refuse valid names.
TEST(LobbyCore, TextsThatWouldSplitTheCommandLineAreRefused) {
  EXPECT_TRUE(HasCommandLineBreak("a|b"));
  EXPECT_TRUE(HasCommandLineBreak("a\"b"));
  EXPECT_FALSE(HasCommandLineBreak("红磡"));  // the trail byte of 磡 is '|'
  LobbyCommandLine line;
  InitLobbyCommandLine(&line);
  strcpy(line.szServerHost, "host");
  strcpy(line.szRoomName, "room|9");
  // The buffer starts as "x" so that the empty text below shows the refusal cleared it, leaving no
  // half-written line to be used by mistake.
  char szLine[LOBBY_COMMAND_LINE_SIZE] = "x";
  EXPECT_FALSE(FormatClientCommandLine(line, szLine, sizeof(szLine)));
  EXPECT_STREQ("", szLine);
  strcpy(line.szRoomName, "room");
  // The line has 15 fields: two quotes, 14 separators, "host", "room" and at least one digit for
  // each of the 13 numbers make 37 characters, well over 20.
  EXPECT_FALSE(FormatClientCommandLine(line, szLine, 20));  // does not fit
}

TEST(LobbyCore, SettingsFromTheFileAreOverriddenByOptionsAndChecked) {
  // A full path: Windows looks for a bare INI file name in its own folder.
  char szIni[1024] = "";
  // The 40 bytes held back leave room for the file name appended next, which takes 26 with its
  // terminator.
  ASSERT_NE(nullptr, getcwd(szIni, sizeof(szIni) - 40));
  strcat(szIni, "/vorn-lobby-core-test.ini");
  FILE* pFile = fopen(szIni, "w");
  ASSERT_NE(nullptr, pFile);
  fputs("[Lobby]\nuser=77\nchair=3\nkeys=k.ini\nroom-name=文件房间\n", pFile);
  fclose(pFile);
  CLobbySettings s;
  CString strError;
  ASSERT_TRUE(s.LoadIni(szIni, strError)) << (LPCSTR)strError;
  char szProgram[] = "lobby", szOpt[] = "--chair", szValue[] = "1";
  char* argv[] = {szProgram, szOpt, szValue};
  // Options are parsed after the file is loaded, so they win: chair goes from 3 to 1, while user,
  // keys and room name keep the file's values.
  ASSERT_TRUE(s.ParseArgs(3, argv, strError));
  EXPECT_EQ(77, s.m_line.nUserId);
  EXPECT_EQ(1, s.m_line.nChair);
  EXPECT_STREQ("文件房间", s.m_line.szRoomName);
  EXPECT_EQ(CString("k.ini"), s.m_strKeyFile);
  EXPECT_EQ(31385, s.m_line.nServerPort);  // a key the file lacks keeps its default
  remove(szIni);

  // Many cases sit just past a limit: chair 8 where 7 is the last, port 65536, a host of 64 bytes
  // where 63 fit. The long name has 17 two-byte characters, 34 bytes against 31.
  struct Bad {
    std::vector<std::string> args;
    const char* pszError;
  } aBad[] = {
      {{"--colour", "1"}, "unknown option --colour"},
      {{"--user"}, "missing value after --user"},
      {{"--user", "12x"}, "user: \"12x\" is not a number"},
      {{"stray"}, "unexpected argument"},
      {{"--user", "0"}, "user: 0 is outside"},
      {{"--chair", "8"}, "chair: 8 is outside"},
      {{"--look-on", "2"}, "look-on: 2 is outside"},
      {{"--port", "65536"}, "port: 65536 is outside"},
      {{"--room-name", "a|b"}, "would break the client's command line"},
      {{"--server", "h\"x"}, "would break the client's command line"},
      {{"--server", ""}, "server: no host"},
      {{"--server", "0123456789012345678901234567890123"}, "server: longer than 31 bytes"},
      {{"--keys", ""}, "keys: no key file"},
      {{"--name", "这个名字有十六个字以上还要更长一点"}, "name: longer than 31 bytes"},
      {{"--level-titles", "新手|特别长的等级称号名字"}, "level-titles: more than 60 titles or"},
      {{"--domains", std::string(64, 'a')}, "domains: a host longer than 63 bytes"},
  };
  for (Bad& b : aBad) {
    CLobbySettings bad;
    // Set before parsing, so that the complaint about a missing key file can come from just the
    // one case that empties it.
    bad.m_strKeyFile = "keys.ini";
    std::vector<char*> v{szProgram};
    for (std::string& a : b.args) v.push_back(&a[0]);
    CString strWhy;
    // Validate is skipped when parsing fails, so strWhy still holds the parser's message. Find
    // then looks for a piece of it, as some messages go on after the expected text.
    BOOL bOk = bad.ParseArgs((int)v.size(), v.data(), strWhy) && bad.Validate(strWhy);
    EXPECT_FALSE(bOk) << b.pszError;
    EXPECT_NE(-1, strWhy.Find(b.pszError)) << (LPCSTR)strWhy;
  }
}

// Covers a player, a looker-on, and a lobby without level titles. The snapshot is built,
// enciphered, deciphered and then read by the client's own seat table.
TEST(LobbyCore, SnapshotConfirmsTheOwnSeatInTheClientsSeatTable) {
  TestKeys keys;
  struct Case {
    std::vector<std::string> args;
    int nChair;
    BOOL bLookOn;
    BOOL bTitles;
  } aCases[] = {
      {{"--user", "4321", "--chair", "2", "--name", "小明", "--nickname", "明", "--level", "2",
        "--option1", "4", "--option2", "16777216"}, 2, FALSE, TRUE},
      {{"--user", "55", "--chair", "1", "--look-on", "1"}, 1, TRUE, TRUE},
      {{"--user", "56", "--chair", "3", "--level-titles", ""}, 3, FALSE, FALSE},
  };
  for (Case& c : aCases) {
    CLobbySettings s = MakeSettings(c.args);
    std::vector<BYTE> snapshot;
    BuildLobbySnapshot(s, snapshot);
    // The snapshot is a fixed part up to the seats offset, one seat record for the user, and the
    // title list. An empty --level-titles leaves the list out altogether.
    EXPECT_EQ((size_t)LOBBY_SNAPSHOT_SEATS_OFFSET + sizeof(SeatRecord) +
                  (c.bTitles ? LEVEL_TITLE_LIST_BYTES : 0),
              snapshot.size());
    std::vector<BYTE> received = SendAndDecipher(keys, snapshot);
    ASSERT_GE(received.size(), snapshot.size());
    CSeatTable table;
    // The table gets the received length, padding included, just as the client's frame would pass
    // it on, so the reader has to cope with extra bytes at the end.
    EXPECT_TRUE(table.ApplyLobbySnapshot(received.data(), (int)received.size(), s.m_line.nUserId,
                                         c.nChair, c.bLookOn));
    // The same snapshot does not confirm a client that believes it sits elsewhere.
    CSeatTable other;
    // The remainder keeps the other chair in 0 to 3: chair 3 becomes 0, chair 1 becomes 2.
    EXPECT_FALSE(other.ApplyLobbySnapshot(received.data(), (int)received.size(),
                                          s.m_line.nUserId, (c.nChair + 1) % 4, c.bLookOn));
    SeatRecord* pOwn = table.FindPlayerRecord(s.m_line.nUserId);
    ASSERT_NE(nullptr, pOwn);
    EXPECT_EQ(c.bLookOn, table.IsLookerOnPlayer(s.m_line.nUserId));
    EXPECT_EQ(s.m_line.nTableNo, pOwn->nTable);
    EXPECT_EQ(s.m_nPortrait, pOwn->nPortrait);
    EXPECT_EQ(s.m_line.nOptionWord1, table.GetRoomBlock().nOptionWord1);
    EXPECT_EQ(s.m_line.nOptionWord2, table.GetRoomBlock().nOptionWord2);
    EXPECT_STREQ("vorn 游戏大厅", table.GetRoomBlock().szWelcomeName);
    // Level 1 has the first default title. Without a list the lookup gives an empty text.
    EXPECT_EQ(CString(c.bTitles ? "入门" : ""), table.GetLevelTitle(1));
  }
  CLobbySettings named = MakeSettings({"--user", "4321", "--name", "小明", "--nickname", "明",
                                       "--level", "2"});
  SeatRecord own;
  MakeOwnSeatRecord(named, &own);
  EXPECT_STREQ("小明", own.szName);
  EXPECT_STREQ("明", own.szNickName);
  // The title text is taken from the list by level: level 2 gives the second default title, where
  // level 1 gives "入门".
  EXPECT_STREQ("学徒", own.szLevelTitle);
  MakeOwnSeatRecord(MakeSettings({"--user", "88"}), &own);
  EXPECT_STREQ("玩家88", own.szName);  // the name the stand-in server gives
}

TEST(LobbyCore, SignReplyEchoesTheTokenAndSignsWithTheLobbyKey) {
  TestKeys keys;
  LobbySignReply reply;
  // The token has its top bit set, so a signed conversion on the way would show up as -13 in a
  // wider type.
  MakeLobbySignReply(keys.abLobby, 4321, 0xFFFFFFF3u, &reply);
  std::vector<BYTE> block((const BYTE*)&reply, (const BYTE*)&reply + sizeof(reply));
  std::vector<BYTE> received = SendAndDecipher(keys, block);
  LobbySignReply read;
  ASSERT_TRUE(ReadLobbySignReply(received.data(), (int)received.size(), &read));
  EXPECT_EQ(4321, read.nUserId);
  EXPECT_EQ(0xFFFFFFF3u, read.dwToken);
  EXPECT_EQ(32u, strlen(read.szSign));
  // strspn counts the leading characters that are in the set. When that equals the full length,
  // the sign is lowercase hex throughout.
  EXPECT_EQ(strspn(read.szSign, "0123456789abcdef"), strlen(read.szSign));

  char szOther[LOBBY_SIGN_SIZE];
  MakeLobbySign(keys.abLobby, 4322, szOther, sizeof(szOther));
  EXPECT_STRNE(read.szSign, szOther);
  TestKeys otherKeys;
  // One flipped bit in the first key byte, 0 to 1, must change the sign, just as the neighbouring
  // user id 4322 does above.
  otherKeys.abLobby[0] ^= 1;
  MakeLobbySign(otherKeys.abLobby, 4321, szOther, sizeof(szOther));
  EXPECT_STRNE(read.szSign, szOther);
}

TEST(LobbyCore, DomainListIsReadByTheBrowserViewsHostFilter) {
  TestKeys keys;
  const char* pszFile = "vorn-lobby-core-domain.dat";
  CString strError;
  ASSERT_TRUE(WriteDomainList(pszFile, "127.0.0.1|LocalHost|example.com", keys.abList, strError));
  CStringList list;
  EXPECT_EQ(3, CHostFilter::LoadDomainList(pszFile, keys.abList, list));
  EXPECT_TRUE(CHostFilter::IsHostListed("127.0.0.1", list));
  EXPECT_TRUE(CHostFilter::IsHostListed("localhost", list));
  EXPECT_TRUE(CHostFilter::IsHostListed("www.example.com", list));
  EXPECT_FALSE(CHostFilter::IsHostListed("evil.com", list));
  CStringList wrongKey;
  BYTE abWrong[DOMAIN_KEY_BYTES] = {};
  // The returned count is not checked, since text read with a different key may split in
  // unforeseen ways. What matters is that the host is not found in it.
  CHostFilter::LoadDomainList(pszFile, abWrong, wrongKey);
  EXPECT_FALSE(CHostFilter::IsHostListed("localhost", wrongKey));

  // An empty list is a valid file with no hosts, unlike the two failures below: a host one byte
  // over the limit of 63, and a folder that does not exist.
  ASSERT_TRUE(WriteDomainList(pszFile, "", keys.abList, strError));  // an empty list
  CStringList empty;
  EXPECT_EQ(0, CHostFilter::LoadDomainList(pszFile, keys.abList, empty));
  EXPECT_FALSE(WriteDomainList(pszFile, std::string(64, 'h').c_str(), keys.abList, strError));
  EXPECT_FALSE(WriteDomainList("no-such-folder/x/domain.dat", "a.com", keys.abList, strError));
  EXPECT_NE(-1, strError.Find("cannot write"));
  remove(pszFile);
}

TEST(LobbyCore, MessageLogLinesNameEveryField) {
  EXPECT_EQ(CString("recv 0x9105 from=65634 table=3"),
            CLobbyMessageLog::FormatReceived(WM_LOBBY_GAMESTARTED, 65634, 3));
  EXPECT_EQ(CString("recv 0x9107 from=65634 word=-1"),
            CLobbyMessageLog::FormatReceived(WM_LOBBY_FORWARD, 65634, -1));
  EXPECT_EQ(CString("recv 0x9108 from=65634 user=900002"),
            CLobbyMessageLog::FormatReceived(WM_LOBBY_SHOWUSER, 65634, 900002));
  // The same -1 is printed unsigned as a token and signed as a forwarded word. A message number
  // the log does not know falls back to its two raw parameters.
  EXPECT_EQ(CString("recv 0x910C from=70000 token=4294967295"),
            CLobbyMessageLog::FormatReceived(WM_LOBBY_SIGNREQUEST, 70000, -1));
  EXPECT_EQ(CString("recv 0x9999 wparam=1 lparam=2"), CLobbyMessageLog::FormatReceived(0x9999, 1, 2));
  LobbyStatusBlock block;
  // Cleared first so that no byte of the block is left undefined. The type in the log line is
  // worked out from the block's contents, 5 for these values.
  memset(&block, 0, sizeof(block));
  block.nWnd = 65634;
  block.nUserId = 4321;
  block.nTableNo = 3;
  block.nChair = 2;
  block.nMajorLacking = 2;
  block.nLookOn = 1;
  block.nGameRunning = 1;
  block.nGameId = 7;
  block.nMinorLacking = 4;
  EXPECT_EQ(CString("recv copydata type=5 bytes=188 from=0 wnd=65634 user=4321 table=3 chair=2 "
                    "major=2 lookon=1 running=1 game=7 minor=4"),
            CLobbyMessageLog::FormatStatus(GetLobbyStatusType(block), 0, block));

  const char* pszFile = "vorn-lobby-core-log.txt";
  {
    // The inner scope destroys the log, and so lets go of its file, before the test reads it. The
    // first Write has no file yet and must simply do no harm.
    CLobbyMessageLog log;
    log.Write("before it is open");
    ASSERT_TRUE(log.Open(pszFile));
    log.WriteF("line %d", 1);
    // A second lobby run starts a new log.
    ASSERT_TRUE(log.Open(pszFile));
    log.WriteF("line %d", 2);
  }
  FILE* pFile = fopen(pszFile, "r");
  ASSERT_NE(nullptr, pFile);
  char szText[256] = "";
  size_t n = fread(szText, 1, sizeof(szText) - 1, pFile);
  fclose(pFile);
  szText[n] = '\0';
  EXPECT_EQ(nullptr, strstr(szText, "line 1"));
  // The leading space shows that the text follows something else on its line. The file is opened
  // in text mode, so a Windows line end arrives as a plain newline.
  EXPECT_NE(nullptr, strstr(szText, " line 2\n"));
  remove(pszFile);
}
