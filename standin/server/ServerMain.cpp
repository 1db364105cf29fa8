// vorn_server: the stand-in game server on 127.0.0.1 for running and testing the client.
//   vorn_server --port N --humans N --seed N --clock S --log FILE [--keys FILE]
//               [--bot-ms N] [--deal-ms N] [--trick-ms N] [--call-share PERCENT]
//               [--port-file FILE] [--per-address N]
// Without --keys the key file standin-keys.ini next to the program is read. The paces default
// to a person's: a bot thinks 800 ms, the deal takes 22 s and bots call after 40 % of it, a
// finished trick stays 2 s; tests set them short. --per-address caps the connections from one
// address (48 of the 64).
#include "standin/server/GameServer.h"

#include "net/DailyLog.h"

#include <climits>
#include <csignal>
#include <cstdio>
#include <string>
#include <unistd.h>

namespace {
CGameServer* g_pServer = NULL;

void OnSignal(int) {
  if (g_pServer) g_pServer->Stop();
}

std::string ProgramFolder() {
  char szPath[PATH_MAX] = {};
  ssize_t n = readlink("/proc/self/exe", szPath, sizeof(szPath) - 1);
  std::string strPath(szPath, n > 0 ? (size_t)n : 0);
  size_t nSlash = strPath.rfind('/');
  return nSlash == std::string::npos ? std::string(".") : strPath.substr(0, nSlash);
}
}  // namespace

int main(int argc, char** argv) {
  ServerConfig config;
  std::string strError;
  if (!ParseServerArgs(argc, argv, config, strError)) {
    fprintf(stderr, "vorn_server: %s\n", strError.c_str());
    fprintf(stderr, "usage: vorn_server --port N --humans N --seed N --clock S --log FILE "
                    "[--keys FILE] [--bot-ms N] [--deal-ms N] [--trick-ms N] [--call-share PERCENT] "
                    "[--port-file FILE] [--per-address N]\n");
    return 2;
  }
  if (config.strKeyFile.empty()) config.strKeyFile = ProgramFolder() + "/standin-keys.ini";
  if (!ReadConnectionKey(config.strKeyFile.c_str(), config.abKey)) {
    fprintf(stderr, "vorn_server: no valid connection key in %s\n", config.strKeyFile.c_str());
    return 2;
  }
  LogOpen("vorn_server", LOG_DEFAULT_FLAGS);
  CGameServer server(config);
  if (!server.Start()) {
    fprintf(stderr, "vorn_server: cannot listen on 127.0.0.1:%d or open the log\n", config.nPort);
    return 1;
  }
  if (!config.strPortFile.empty()) {
    FILE* pFile = fopen(config.strPortFile.c_str(), "w");
    if (pFile) {
      fprintf(pFile, "%d\n", server.GetPort());
      fclose(pFile);
    }
  }
  printf("vorn_server listening on 127.0.0.1:%d\n", server.GetPort());
  fflush(stdout);
  g_pServer = &server;
  signal(SIGINT, OnSignal);
  signal(SIGTERM, OnSignal);
  signal(SIGPIPE, SIG_IGN);
  server.Run();
  g_pServer = NULL;
  LogClose();
  return 0;
}
