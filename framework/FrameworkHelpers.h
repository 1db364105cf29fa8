// Free helpers of the framework and the game: texts, skin colours, titles, the machine id and
// the lobby's folders. Field splitting and the program folder are the network layer's
// (net/TextFields.h, net/SysUtil.h), since the rules and the controls use them too.
#pragma once

#include "compat/Win32Compat.h"
#include "net/SysUtil.h"
#include "net/TextFields.h"

// ---- Text -----------------------------------------------------------------------------------

#include "afx/AfxString.h"

// The decimal text of n ("%d").
CString IntToString(int n);

// Puts "http://" in front of the address unless its first seven characters already are that
// prefix (compared without regard to case).
void AddWebPrefix(CString& strAddress);

// A skin colour: three decimal numbers r, g and b separated by blanks, each taken modulo 256.
// r = atoi of the text; g from the part after the first blank; b from the part after the next
// one. A text without blanks repeats its number in all three. An empty (or null) text gives
// crDefault.
COLORREF ParseColor(LPCSTR pszText, COLORREF crDefault);

// The wealth title of a silver amount (thresholds 100 x 2^k), copied into pszOut (nSize bytes,
// always NUL-terminated, never cutting a double-byte character).
void GetWealthTitle(int nSilver, char* pszOut, int nSize);

// ---- Machine id and lobby folders ----------------------------------------------------------

enum {
  MACHINE_ID_SIZE = 32,     // bytes of a machine-id buffer; the id is at most 31 characters
  LOBBY_PATH_MAX = 259,     // characters of the lobby program's path
};

// The machine id from what the machine offers: the first 31 lower-case hex digits of the
// 128-byte adapter buffer when nAdapters > 0; otherwise UniqueID of section SYSTEM of
// pszIniPath, trimmed; when that is empty a new 30-digit random id, which is written back to
// the file. pszId holds MACHINE_ID_SIZE bytes. The buffer is ignored when nAdapters <= 0.
void MakeMachineId(const BYTE* pAdapters, int nAdapters, LPCSTR pszIniPath, char* pszId);

// ExePath of section SYSTEM of pszIniPath (at most 259 characters); empty when absent.
CString ReadLobbyExePath(LPCSTR pszIniPath);

// Drive and folder of a program path, ending in a backslash; empty for an empty path or one
// without a folder.
CString GetFolderOfPath(LPCSTR pszPath);

// The host list of the browser view under a lobby folder that ends in a backslash.
CString MakeDomainListPath(LPCSTR pszLobbyDir);

// n 96-DPI pixels at nDpi logical pixels per inch, truncated toward zero.
int ScaleByDpi(int n, int nDpi);

#ifdef _WIN32
// "fenu.ini" in the Windows system folder, shared with the lobby.
CString GetFenuIniPath();
// The machine id of this machine (MakeMachineId over its Ethernet adapters and fenu.ini).
void GetMachineId(char* pszId);
// The lobby program's path, its folder and the browser host list under it (fenu.ini).
CString GetLobbyExePath();
CString GetLobbyDir();
CString GetDomainListPath();
// ScaleByDpi at the screen's horizontal or vertical logical pixels per inch.
int ScaleDpiX(int n);
int ScaleDpiY(int n);
#endif
