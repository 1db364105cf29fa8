// Command line and key file of the stand-in game server.
#include "standin/server/ServerConfig.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {

// The whole text must be a decimal number within nMin..nMax: "12x" and "" fail, and *pValue is
// then untouched. errno is cleared first because strtol sets it on overflow but does not reset it.
BOOL ReadInt(const char* pszText, long nMin, long nMax, long* pValue) {
  char* pEnd = NULL;
  errno = 0;
  long n = strtol(pszText, &pEnd, 10);
  if (errno != 0 || pEnd == pszText || *pEnd != '\0' || n < nMin || n > nMax)
    return FALSE;
  *pValue = n;
  return TRUE;
}

}  // namespace

// Options come in pairs of name and value, and a repeated one overwrites the earlier value. On
// FALSE strError says why, and the pairs before the bad one are already stored in config.
BOOL ParseServerArgs(int argc, char** argv, ServerConfig& config, std::string& strError) {
  struct IntOption {
    const char* pszName;
    long nMin, nMax;
    int* pnValue;
  };
  // -1 lies outside the accepted range and so means that no seed was given; "--seed 0" is a real
  // choice, and without the option config.dwSeed keeps its value.
  int nSeed = -1;
  const IntOption aInts[] = {
      {"--port", 0, 65535, &config.nPort},
      {"--humans", 0, 4, &config.nHumanSeats},
      {"--seed", 0, 0x7FFFFFFF, &nSeed},
      {"--clock", 1, 3600, &config.nClockSeconds},
      {"--bot-ms", 0, 60000, &config.nBotDelayMs},
      {"--deal-ms", 0, 120000, &config.nDealMs},
      {"--trick-ms", 0, 60000, &config.nTrickPauseMs},
      {"--call-share", 0, 100, &config.nCallSharePercent},
      {"--per-address", 1, 64, &config.nMaxPerAddress},
  };
  for (int i = 1; i < argc; ++i) {
    const char* pszName = argv[i];
    // Tested before the name is looked up, so even an unknown option in last place is reported as
    // missing its value.
    if (i + 1 >= argc) {
      strError = std::string("missing value after ") + pszName;
      return FALSE;
    }
    const char* pszValue = argv[++i];
    BOOL bKnown = FALSE;
    for (const IntOption& opt : aInts) {
      if (strcmp(pszName, opt.pszName) != 0) continue;
      long n = 0;
      if (!ReadInt(pszValue, opt.nMin, opt.nMax, &n)) {
        strError = std::string("bad value for ") + pszName + ": " + pszValue;
        return FALSE;
      }
      *opt.pnValue = (int)n;
      bKnown = TRUE;
    }
    if (strcmp(pszName, "--log") == 0) {
      config.strMessageLog = pszValue;
      bKnown = TRUE;
    } else if (strcmp(pszName, "--keys") == 0) {
      config.strKeyFile = pszValue;
      bKnown = TRUE;
    } else if (strcmp(pszName, "--port-file") == 0) {
      config.strPortFile = pszValue;
      bKnown = TRUE;
    }
    if (!bKnown) {
      strError = std::string("unknown option ") + pszName;
      return FALSE;
    }
  }
  if (nSeed >= 0)
    config.dwSeed = (DWORD)nSeed;
  return TRUE;
}
