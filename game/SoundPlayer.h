// CSoundPlayer: the game's sound effects through bass.dll, bound at run time by name; each
// SOUND resource is loaded into a sample on its first play and kept for later plays. Without
// the library the player stays silent.
#pragma once

#include "compat/Win32Compat.h"
#include "afx/AfxString.h"
#include "audio/Bass.h"

#include <map>
#include <string>

class CSoundPlayer {
public:
  CSoundPlayer();
  ~CSoundPlayer();  // BASS_Stop, BASS_Free and the library unloaded when loaded; cache emptied

  // Loads the library (normal search), binds its 27 names, BASS_Init (default output,
  // 44100 Hz, hWnd) and BASS_Start. FALSE, silent, when it is missing or lacks a call the
  // player makes.
  BOOL Init(HWND hWnd, LPCSTR pszLibrary = "bass.dll");
  // Plays SOUND resource nId of the program once, in the background (up to three at once;
  // a fourth replaces the longest-running one). FALSE when nothing could be played.
  BOOL Play(UINT nId);

  // The cache key of a sound: "系统音效%d%s%s" with the id, the resource type and ".sound".
  static CString MakeSampleKey(UINT nId, LPCSTR pszType);
  BOOL IsLoaded() const { return m_hBass != NULL; }
  BOOL IsCached(UINT nId) const;
  int GetCachedCount() const { return (int)m_mapSamples.size(); }

private:
  CSoundPlayer(const CSoundPlayer&) = delete;
  CSoundPlayer& operator=(const CSoundPlayer&) = delete;

  HMODULE m_hBass;
  std::map<std::string, HSAMPLE> m_mapSamples;  // key -> sample, byte-wise order
};
