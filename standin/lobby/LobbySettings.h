// CLobbySettings: what the stand-in lobby starts the client with and answers it: the table it
// seats the player at, the room, the own player, the files it lays out. Read from lobby.ini
// (section Lobby) and then from "--name value" options, which override the file.
#pragma once

#include "afx/AfxString.h"
#include "compat/Win32Compat.h"
#include "framework/LobbyCommandLine.h"

class CLobbySettings {
public:
  CLobbySettings();

  // Reads every key of section "Lobby" that the file holds; keys it lacks keep their values.
  // FALSE, with the reason in strError, for a value that is not valid.
  BOOL LoadIni(LPCSTR pszIniPath, CString& strError);
  // Reads "--name value" pairs (argv[0] is the program). FALSE, with the reason, for an
  // unknown option, a missing value or a value that is not valid.
  BOOL ParseArgs(int argc, char** argv, CString& strError);
  // Checks what must hold together; FALSE with the reason.
  BOOL Validate(CString& strError) const;

  // The fields of the client's command line; the lobby window is filled in when it exists.
  LobbyCommandLine m_line;

  CString m_strClient;       // the client program; empty: the lobby starts none
  CString m_strKeyFile;      // the deployment's key file ([Keys] Connection, Lobby, DomainList)
  CString m_strShareDir;     // folder that holds Image\face and Image\portrait
  CString m_strCardFaces;    // the card-face library copied into the lobby folder; may be empty
  CString m_strMessageLog;   // every message the lobby receives; empty: the lobby folder's
  int m_nExitGraceSeconds;   // the lobby ends this long after its last client ended

  // The own player's record in the lobby's snapshot and details.
  CString m_strPlayerName;   // empty: "玩家<user id>", the name the stand-in server gives
  CString m_strNickName;
  int m_nPortrait;
  int m_nSilver;
  int m_nLevel;
  int m_nScore;

  // The room block.
  CString m_strWelcomeName;
  CString m_strPositionName;
  CString m_strWebBase;
  CString m_strNoticeBase;
  int m_nNoticePeriod;
  CString m_strLevelTitles;  // '|'-separated titles of levels 0, 1, ...; empty: no list
  CString m_strDomains;      // '|'-separated hosts of the browser view's domain list

private:
  struct Entry {
    LPCSTR pszName;     // option "--name" and INI key
    CString* pText;     // a text setting, or
    char* pszField;     // a fixed field of the command line (nFieldSize bytes), or
    int* pInt;          // a number
    int nFieldSize;
  };
  int GetEntries(Entry* pEntries, int nMax);
  BOOL SetValue(const Entry& entry, LPCSTR pszValue, CString& strError);
};

// TRUE when a text would change how the client splits its command line: a '|' or a '"' that
// is not the trail byte of a double-byte character.
BOOL HasCommandLineBreak(LPCSTR pszText);
