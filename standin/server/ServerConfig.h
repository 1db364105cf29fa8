// Settings of the stand-in game server: the tester's command line and the deployment's
// connection key (the same key file the client reads).
#pragma once

#include "compat/Win32Compat.h"
#include "framework/ConnectionKey.h"

#include <string>

struct ServerConfig {
  int nPort = 0;              // 0: any free port (see strPortFile)
  int nHumanSeats = 1;        // chairs kept for people; bots take the others
  DWORD dwSeed = 1;           // seed of the deals
  int nClockSeconds = 30;     // a person's time for a play before the server plays for them
  int nBotDelayMs = 800;      // a bot's thinking time before a play
  int nDealMs = 22000;        // the client's deal animation, added to the calling time
  int nTrickPauseMs = 2000;   // a finished trick stays on the table this long before a bot leads
  int nCallSharePercent = 40; // share of the deal that goes by before a bot calls; each bot's
                              // moment is drawn from the rest of the deal
  int nRulesClockScale = 1;   // tests speed up the rules' clock that judges call times
  // Connections: a connection that has not greeted, or not entered the table, this long after
  // it was taken is closed, and so is one that leaves a message half sent this long. Generous
  // beside a client's start-up under a loaded Wine, which greets at once and enters within a
  // second or two.
  int nGreetingMs = 10000;
  int nEnterMs = 20000;
  int nPartialMs = 10000;
  int nMaxPerAddress = 48;    // connections from one address, of the server's 64
  int nSendQueueBytes = 256 * 1024;  // output a client has not taken; beyond it, it is closed
  long nLogRotateBytes = 8L * 1024 * 1024;  // the message log moves to FILE.1 at this size
  std::string strMessageLog;  // every message in and out; empty: none
  std::string strKeyFile;     // the deployment's key settings
  std::string strPortFile;    // the port actually bound is written here
  BYTE abKey[CONNECTION_KEY_SIZE] = {};  // from the key file, by ReadConnectionKey
};

// Reads the command line:
//   vorn_server --port N --humans N --seed N --clock S [--log FILE] [--keys FILE]
//               [--bot-ms N] [--deal-ms N] [--trick-ms N] [--call-share PERCENT]
//               [--port-file FILE] [--per-address N]
// FALSE with a message in strError for an unknown option or a value out of range.
BOOL ParseServerArgs(int argc, char** argv, ServerConfig& config, std::string& strError);
