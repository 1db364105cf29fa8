// Wave sounds from the program's "SOUND" resources, played from memory.
#include "framework/FrameworkDrawing.h"

#include <mmsystem.h>

BOOL PlayResourceSoundEx(UINT nId, UINT nFlags) {
  HMODULE hModule = GetModuleHandleA(nullptr);
  // Resource type names are matched without regard to case.
  HRSRC hInfo = FindResourceA(hModule, MAKEINTRESOURCEA(nId), "sound");
  if (hInfo == nullptr) return FALSE;
  HGLOBAL hData = LoadResource(hModule, hInfo);
  const void* pWave = hData != nullptr ? LockResource(hData) : nullptr;
  if (pWave == nullptr) return FALSE;
  return sndPlaySoundA((LPCSTR)pWave, nFlags | SND_NODEFAULT | SND_MEMORY);
}

BOOL PlayResourceSound(UINT nId) {
  return PlayResourceSoundEx(nId, SND_ASYNC | SND_NODEFAULT | SND_MEMORY | SND_NOSTOP);
}
