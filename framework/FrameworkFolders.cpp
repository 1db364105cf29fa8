// The machine id shared with the lobby and the lobby's folders, read from fenu.ini.
#include "framework/FrameworkHelpers.h"
#include "net/SysUtil.h"

#include <cstring>

void MakeMachineId(const BYTE* pAdapters, int nAdapters, LPCSTR pszIniPath, char* pszId) {
  if (pszId == nullptr) return;
  memset(pszId, 0, MACHINE_ID_SIZE);
  if (pAdapters != nullptr && nAdapters > 0) {
    // Two digits per byte of the whole 128-byte buffer, cut to the id's 31 characters.
    char szHex[2 * 128 + 1] = "";
    BytesToHex(pAdapters, 128, szHex, sizeof(szHex));
    memcpy(pszId, szHex, MACHINE_ID_SIZE - 1);
  } else if (pszIniPath != nullptr) {
    GetPrivateProfileStringA("SYSTEM", "UniqueID", "", pszId, MACHINE_ID_SIZE, pszIniPath);
  }
  TrimSpaces(pszId);
  if (pszId[0] == '\0' && MakeUniqueId(pszId) && pszIniPath != nullptr)
    WritePrivateProfileStringA("SYSTEM", "UniqueID", pszId, pszIniPath);
}

CString ReadLobbyExePath(LPCSTR pszIniPath) {
  char szPath[LOBBY_PATH_MAX + 1] = "";
  if (pszIniPath != nullptr)
    GetPrivateProfileStringA("SYSTEM", "ExePath", "", szPath, sizeof(szPath), pszIniPath);
  return CString(szPath);
}

CString GetFolderOfPath(LPCSTR pszPath) {
  char szDir[MAX_PATH] = "";
  if (pszPath == nullptr || *pszPath == '\0') return CString();
  if (!GetPathPart(pszPath, PATH_PART_DRIVE | PATH_PART_DIR, szDir, sizeof(szDir)))
    return CString();
  return CString(szDir);
}

CString MakeDomainListPath(LPCSTR pszLobbyDir) {
  return CString(pszLobbyDir != nullptr ? pszLobbyDir : "") + "Share\\advert\\domain.dat";
}

#ifdef _WIN32
CString GetFenuIniPath() {
  char szSystem[MAX_PATH] = "";
  UINT n = GetSystemDirectoryA(szSystem, sizeof(szSystem));
  if (n == 0 || n >= sizeof(szSystem)) szSystem[0] = '\0';
  CString str;
  str.Format("%s\\fenu.ini", szSystem);
  return str;
}

void GetMachineId(char* pszId) {
  BYTE abAdapters[MAC_BUFFER_SIZE] = {};
  int nAdapters = GetMacAddresses(abAdapters, sizeof(abAdapters));
  MakeMachineId(abAdapters, nAdapters, GetFenuIniPath(), pszId);
}

CString GetLobbyExePath() { return ReadLobbyExePath(GetFenuIniPath()); }

CString GetLobbyDir() { return GetFolderOfPath(GetLobbyExePath()); }

CString GetDomainListPath() { return MakeDomainListPath(GetLobbyDir()); }
#endif
