// Fuzz target: arbitrary bytes as a settings file and as a command line. The file is read as
// face.ini (the face picker's remarks), as a skin.ini (every key the framework and the game
// read), as the application's INI file (the game's settings, the proxy settings) and as a key
// file (connection, lobby and domain-list keys). The text up to the first NUL is the name of a
// file in the face folder, the lobby's command line (which must survive a restart's round
// trip) and, cut at blanks, the stand-in server's arguments.
#include "FuzzInput.h"

#include "controls/HostFilter.h"
#include "framework/ConnectionKey.h"
#include "framework/FaceWndLayout.h"
#include "framework/LobbyBlocks.h"
#include "framework/LobbyCommandLine.h"
#include "framework/ProxySettings.h"
#include "net/ProxyHandshake.h"
#include "game/VornAppSettings.h"
#include "game/VornSkin.h"
#include "standin/server/ServerConfig.h"

#include <vector>

namespace {

// The files are written afresh for each input.
const std::string& Folder() { return ScratchFolder(); }

void WriteFile(const std::string& strPath, const BYTE* p, int n) {
  FILE* pFile = std::fopen(strPath.c_str(), "wb");
  Check(pFile != nullptr);
  if (n)
    std::fwrite(p, 1, n, pFile);
  std::fclose(pFile);
}

void FuzzFaceIni(const BYTE* p, int n, int nFace) {
  CString strIni;
  Check(MakeFaceFilePath(Folder().c_str(), "face.ini", &strIni));
  WriteFile(static_cast<LPCSTR>(strIni), p, n);
  const CString strRemark = ReadFaceRemark(Folder().c_str(), nFace);
  Check(strRemark.GetLength() <= FACE_REMARK_BYTES);
  TouchText(strRemark);
}

// The text as the name of a file in the face folder.
void FuzzFaceName(const char* pszName, DWORD dwAttributes) {
  const int nFace = FaceEntryNumber(pszName, dwAttributes);
  Check(nFace >= 0 && nFace <= 65535);
  FaceNumberFromName(pszName);
  CString strPath;
  if (MakeFaceFilePath(Folder().c_str(), pszName, &strPath)) {
    Check(strPath.GetLength() < MAX_PATH);
    Check(std::strpbrk(pszName, "\\/:") == nullptr && std::strcmp(pszName, "..") != 0);
  }
}

void FuzzSkinIni(const std::string& strIni) {
  CVornSkin skin;
  skin.SetAppPaths(Folder().c_str(), (Folder() + "app.ini").c_str());
  skin.SetSkinPath(strIni.c_str());
  TouchText(skin.GetSkinFolder());
  for (LPCSTR pszKey : {"DlgBarBK", "TableBK", "Deck", ""}) {
    TouchText(skin.GetJpgResourcePath(pszKey));
    TouchText(skin.GetBitmapResourcePath(pszKey));
  }
  TouchText(skin.GetSkinName(strIni.c_str()));
  skin.GetColor("FRAMECOLOR", "LeftIn", 0x123456);
  skin.GetDlgBarLeftWidth();
  skin.GetAdvertLeft();
  skin.GetAdvertTop();
  skin.GetButtonWidth();
  skin.GetButtonHeight();
  skin.GetSplitterWidth();
  skin.GetSplitterHeight();
  skin.GetButtonTopOffset();
  skin.GetButtonInterval();
  FrameColors colors;
  skin.GetFrameColors(&colors);
}

void FuzzSettingsAndKeys(const std::string& strIni) {
  VornSettings settings;
  ReadVornSettings(strIni.c_str(), settings);
  ProxySettings proxy;
  // Usable settings that need a proxy name a type, and a port and host unless the type is none.
  if (ReadProxySettings(strIni.c_str(), proxy) && proxy.nNeed) {
    Check(proxy.nType >= PROXY_NONE && proxy.nType <= PROXY_HTTP);
    Check(proxy.nType == PROXY_NONE ||
          (proxy.nPort > 0 && proxy.nPort <= 65535 && proxy.szHost[0] != '\0'));
  }
  Check(std::memchr(proxy.szHost, 0, sizeof(proxy.szHost)) != nullptr);
  Check(std::memchr(proxy.szUser, 0, sizeof(proxy.szUser)) != nullptr);
  Check(std::memchr(proxy.szPassword, 0, sizeof(proxy.szPassword)) != nullptr);
  ClearProxySettings(proxy);
  BYTE abKey[LOBBY_KEY_BYTES > CONNECTION_KEY_SIZE ? LOBBY_KEY_BYTES : CONNECTION_KEY_SIZE];
  ReadConnectionKey(strIni.c_str(), abKey);
  LoadLobbyKey(strIni.c_str(), abKey);
  CHostFilter::LoadDomainListKey(strIni.c_str(), abKey);
}

void FuzzLobbyCommandLine(const char* pszLine, int nWord) {
  LobbyCommandLine line;
  if (!ParseLobbyCommandLine(pszLine, 31385, &line))
    return;
  Check(std::memchr(line.szServerHost, 0, sizeof(line.szServerHost)) != nullptr);
  Check(std::memchr(line.szRoomName, 0, sizeof(line.szRoomName)) != nullptr);
  char szRelaunch[1024];
  if (!FormatRelaunchCommandLine(line, nWord, ~nWord, nWord >> 3, szRelaunch, sizeof(szRelaunch)))
    return;
  // A restart reads back what it wrote.
  LobbyCommandLine again;
  Check(ParseLobbyCommandLine(szRelaunch, 31385, &again));
  Check(again.nUserId == line.nUserId && again.nTableNo == line.nTableNo &&
        again.nChair == line.nChair && again.nGameId == line.nGameId &&
        std::strcmp(again.szServerHost, line.szServerHost) == 0 && again.nRelaunched == 1 &&
        again.nLookOn == 0);
}

void FuzzServerArgs(const char* pszLine) {
  std::vector<std::string> words = {"vorn_server"};
  std::string strWord;
  for (const char* psz = pszLine;; ++psz) {
    if (*psz == 0 || *psz == ' ') {
      if (!strWord.empty())
        words.push_back(strWord);
      strWord.clear();
      if (*psz == 0)
        break;
    } else {
      strWord += *psz;
    }
  }
  std::vector<char*> argv;
  for (std::string& str : words)
    argv.push_back(&str[0]);
  argv.push_back(nullptr);
  ServerConfig config;
  std::string strError;
  ParseServerArgs(static_cast<int>(words.size()), argv.data(), config, strError);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize) {
  if (nSize > 16 * 1024)
    return 0;
  const int n = static_cast<int>(nSize);
  const std::string strIni = Folder() + "settings.ini";
  WriteFile(strIni, pData, n);
  FuzzFaceIni(pData, n, n > 0 ? pData[0] : 1);
  FuzzSkinIni(strIni);
  FuzzSettingsAndKeys(strIni);
  const std::string strLine(reinterpret_cast<const char*>(pData), strnlen(reinterpret_cast<const char*>(pData), n));
  FuzzFaceName(strLine.c_str(), InputWord(pData, nSize, 0) & 0x11);
  FuzzLobbyCommandLine(strLine.c_str(), InputWord(pData, nSize, 0));
  FuzzServerArgs(strLine.c_str());
  return 0;
}
