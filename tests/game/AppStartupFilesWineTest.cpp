// The client program started in a folder of the test's own, as a player's installation
// would hold it, with or without the skin library, its skin and the card faces. Without one
// of them it cannot show its table: it says so in a box and ends, and its log names what
// failed. With all of them start-up goes on to the lobby's command line, which the test does
// not give, and asks for the lobby instead.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <string>

namespace {

std::string WinPath(const std::string& strUnix) {
  std::string s = strUnix;
  if (!s.empty() && s[0] == '/') s = "Z:" + s;
  for (char& c : s)
    if (c == '/') c = '\\';
  return s;
}

std::string ReadText(const std::string& strPath) {
  std::string strText;
  FILE* pFile = fopen(strPath.c_str(), "rb");
  if (pFile == nullptr) return strText;
  char sz[4096];
  size_t n;
  while ((n = fread(sz, 1, sizeof(sz), pFile)) > 0) strText.append(sz, n);
  fclose(pFile);
  return strText;
}

// The program's daily logs in its folder, one after another.
std::string ReadLogs(const std::string& strDir) {
  std::string strText;
  WIN32_FIND_DATAA fd;
  HANDLE h = FindFirstFileA((strDir + "Game*.log").c_str(), &fd);
  if (h == INVALID_HANDLE_VALUE) return strText;
  do strText += ReadText(strDir + fd.cFileName);
  while (FindNextFileA(h, &fd));
  FindClose(h);
  return strText;
}

void RemoveTree(const std::string& strDir) {
  WIN32_FIND_DATAA fd;
  HANDLE h = FindFirstFileA((strDir + "*").c_str(), &fd);
  if (h != INVALID_HANDLE_VALUE) {
    do {
      std::string strName = fd.cFileName;
      if (strName == "." || strName == "..") continue;
      if (fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
        RemoveTree(strDir + strName + "\\");
      else
        DeleteFileA((strDir + strName).c_str());
    } while (FindNextFileA(h, &fd));
    FindClose(h);
  }
  RemoveDirectoryA(strDir.c_str());
}

struct BoxSearch {
  DWORD dwPid;
  HWND hBox;
};

BOOL CALLBACK FindBox(HWND hWnd, LPARAM lParam) {
  BoxSearch* p = (BoxSearch*)lParam;
  DWORD dwPid = 0;
  GetWindowThreadProcessId(hWnd, &dwPid);
  char szClass[16] = "";
  GetClassNameA(hWnd, szClass, sizeof(szClass));
  if (dwPid != p->dwPid || strcmp(szClass, "#32770") != 0 || !IsWindowVisible(hWnd)) return TRUE;
  p->hBox = hWnd;
  return FALSE;
}

// What one start of the program showed: the text of its box, and whether it ended after the
// box was answered.
struct StartResult {
  std::string strBox;
  BOOL bEnded;
};

// Starts the program in the folder, answers its first message box with nAnswer and waits for
// its end; bounded waits only, the program is ended by force when it does not end.
StartResult StartAndAnswer(const std::string& strExe, const std::string& strDir, int nAnswer) {
  StartResult result = {"", FALSE};
  std::string strLine = "\"" + strExe + "\"";
  STARTUPINFOA si = {};
  si.cb = sizeof(si);
  PROCESS_INFORMATION pi = {};
  if (!CreateProcessA(strExe.c_str(), &strLine[0], nullptr, nullptr, FALSE, 0, nullptr,
                      strDir.c_str(), &si, &pi)) {
    ADD_FAILURE() << "cannot start " << strExe;
    return result;
  }
  CloseHandle(pi.hThread);
  BoxSearch search = {pi.dwProcessId, nullptr};
  for (int i = 0; i < 300 && search.hBox == nullptr; ++i) {
    if (WaitForSingleObject(pi.hProcess, 100) == WAIT_OBJECT_0) break;
    EnumWindows(FindBox, (LPARAM)&search);
  }
  if (search.hBox != nullptr) {
    char sz[512] = "";
    GetDlgItemTextA(search.hBox, 0xFFFF, sz, sizeof(sz));
    result.strBox = sz;
    PostMessageA(search.hBox, WM_COMMAND, nAnswer, 0);
  }
  result.bEnded = WaitForSingleObject(pi.hProcess, 20000) == WAIT_OBJECT_0;
  if (!result.bEnded) TerminateProcess(pi.hProcess, 9);
  CloseHandle(pi.hProcess);
  return result;
}

const char kNoTable[] = "游戏文件不完整，无法显示牌桌，请重新安装游戏。";
const char kNoLobby[] = "该程序必须从游戏大厅中启动,是否启动游戏大厅？";

class AppStartupFiles : public ::testing::Test {
protected:
  void SetUp() override {
    char szTemp[MAX_PATH];
    GetTempPathA(MAX_PATH, szTemp);
    m_strRoot = std::string(szTemp) + "vorn_startfiles_" + std::to_string(GetCurrentProcessId()) +
                "\\";
    RemoveTree(m_strRoot);
    CreateDirectoryA(m_strRoot.c_str(), nullptr);
    // The lobby's folder, which fenu.ini names, holds no card faces.
    char szSystem[MAX_PATH];
    GetSystemDirectoryA(szSystem, MAX_PATH);
    m_strFenu = std::string(szSystem) + "\\fenu.ini";
    char szOld[MAX_PATH] = "";
    GetPrivateProfileStringA("SYSTEM", "ExePath", "", szOld, sizeof(szOld), m_strFenu.c_str());
    m_strOldExePath = szOld;
    CreateDirectoryA((m_strRoot + "lobby").c_str(), nullptr);
    WritePrivateProfileStringA("SYSTEM", "ExePath", (m_strRoot + "lobby\\lobby.exe").c_str(),
                               m_strFenu.c_str());
  }
  void TearDown() override {
    WritePrivateProfileStringA("SYSTEM", "ExePath",
                               m_strOldExePath.empty() ? nullptr : m_strOldExePath.c_str(),
                               m_strFenu.c_str());
    RemoveTree(m_strRoot);
  }
  // A program folder with the client and what the flags give it; answers its path.
  std::string MakeInstall(const char* pszName, const char* pszSkinLibrary, BOOL bSkin,
                          BOOL bCardFaces) {
    std::string strDir = m_strRoot + pszName + "\\";
    CreateDirectoryA(strDir.c_str(), nullptr);
    EXPECT_TRUE(CopyFileA(WinPath(VORN_CLIENT_EXE).c_str(), (strDir + "vorn.exe").c_str(), FALSE));
    if (pszSkinLibrary != nullptr) {
      EXPECT_TRUE(CopyFileA(WinPath(pszSkinLibrary).c_str(), (strDir + "tableskin.dll").c_str(),
                            FALSE));
    }
    if (bSkin) {
      CreateDirectoryA((strDir + "skins").c_str(), nullptr);
      CreateDirectoryA((strDir + "skins\\skin1").c_str(), nullptr);
      std::string strSkin = WinPath(std::string(VORN_TEST_SOURCE_DIR) + "/skins/skin1/skin.ini");
      std::string strCopy = strDir + "skins\\skin1\\skin.ini";
      EXPECT_TRUE(CopyFileA(strSkin.c_str(), strCopy.c_str(), FALSE));
    }
    if (bCardFaces) {
      EXPECT_TRUE(CopyFileA(WinPath(VORN_CARDFACES_DLL).c_str(),
                            (strDir + "cardfaces.dll").c_str(), FALSE));
    }
    return strDir;
  }
  std::string m_strRoot, m_strFenu, m_strOldExePath;
};

TEST_F(AppStartupFiles, WhatTheTableNeedsIsMissingTheClientSaysSoAndEnds) {
  struct Case {
    const char* pszWhat;
    const char* pszSkinLibrary;  // copied as tableskin.dll
    BOOL bSkin, bCardFaces;
    const char* pszLogged;
  };
  const Case cases[] = {
      {"no skin library", nullptr, TRUE, TRUE, "tableskin.dll not loaded"},
      // Another library under its name was taken without a word, and nothing was skinned.
      {"a foreign library", VORN_BASS_DLL, TRUE, TRUE, "is not the skin library (it has no"},
      {"no skin", VORN_TABLESKIN_DLL, FALSE, TRUE, "Skin: no skin in"},
      // The own hand was not drawn.
      {"no card faces", VORN_TABLESKIN_DLL, TRUE, FALSE, "the card faces load neither from"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pszWhat);
    std::string strDir = MakeInstall(c.pszWhat, c.pszSkinLibrary, c.bSkin, c.bCardFaces);
    StartResult result = StartAndAnswer(strDir + "vorn.exe", strDir, IDOK);
    EXPECT_EQ(kNoTable, result.strBox);
    EXPECT_TRUE(result.bEnded);
    std::string strLog = ReadLogs(strDir);
    EXPECT_NE(std::string::npos, strLog.find(c.pszLogged)) << strLog;
    EXPECT_NE(std::string::npos, strLog.find("the table cannot be shown")) << strLog;
  }
}

TEST_F(AppStartupFiles, WithEverythingInPlaceStartUpGoesOnToTheCommandLine) {
  std::string strDir = MakeInstall("complete", VORN_TABLESKIN_DLL, TRUE, TRUE);
  StartResult result = StartAndAnswer(strDir + "vorn.exe", strDir, IDNO);  // no lobby started
  EXPECT_EQ(kNoLobby, result.strBox);
  EXPECT_TRUE(result.bEnded);
  EXPECT_EQ(std::string::npos, ReadLogs(strDir).find("the table cannot be shown"));
}

}  // namespace
