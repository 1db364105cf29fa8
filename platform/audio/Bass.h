// The audio library bass.dll as the client binds it: the 27 names and their signatures.
//
// The client loads "bass.dll" at run time and binds every name with GetProcAddress. Seven
// calls work, over the system's wave output (winmm):
//   BASS_Init, BASS_Start, BASS_SampleLoad (from memory), BASS_SampleGetChannel,
//   BASS_ChannelPlay, BASS_Stop, BASS_Free.
// A machine without an audio device is not an error: BASS_Init succeeds and playbacks run
// silently for the length of their sound. The other twenty names are there so that binding
// finds them; each answers failure (FALSE, 0, or the all-ones value of its result type;
// BASS_ChannelBytes2Seconds and BASS_GetVolume answer -1).
#pragma once

#include "compat/Win32Compat.h"

typedef unsigned long long QWORD;
typedef DWORD HSAMPLE;   // a loaded sample; 0 = none
typedef DWORD HCHANNEL;  // one playback of a sample; 0 = none
typedef DWORD HSTREAM;

// BASS_SampleLoad flags: when all of a sample's playbacks are busy, BASS_SampleGetChannel
// replaces the one that has been playing longest (any of the three override flags).
#define BASS_SAMPLE_OVER_VOL 0x10000
#define BASS_SAMPLE_OVER_POS 0x20000
#define BASS_SAMPLE_OVER_DIST 0x30000

extern "C" {
// device -1 = the default output (silent when the machine has none), 0 = no sound,
// n = the n-th output device. freq, flags, win and clsid are accepted and not used.
// FALSE when already initialised or the device does not exist.
BOOL WINAPI BASS_Init(int device, DWORD freq, DWORD flags, HWND win, const void* clsid);
// Output on again after BASS_Stop. FALSE before BASS_Init.
BOOL WINAPI BASS_Start(void);
// Stops every playback; BASS_ChannelPlay fails until BASS_Start. FALSE before BASS_Init.
BOOL WINAPI BASS_Stop(void);
// Stops everything and frees every sample; BASS_Init may be called again.
BOOL WINAPI BASS_Free(void);
// mem TRUE: file points at a wave image of length bytes, read from offset on (the bytes
// are copied). PCM 8/16-bit, mono or stereo. max = playbacks at once (1-65535); flags as
// above. 0 for mem FALSE (files are not read), a bad image or before BASS_Init.
HSAMPLE WINAPI BASS_SampleLoad(BOOL mem, const void* file, QWORD offset, DWORD length, DWORD max,
                               DWORD flags);
// A playback of the sample: a channel of it that is not playing when onlynew is FALSE,
// else a new one while fewer than max are busy, else (override flag) the longest-playing
// one is cut off and replaced. 0 when all are busy without an override flag. A channel's
// handle ends when its playback ends or it is replaced.
HCHANNEL WINAPI BASS_SampleGetChannel(HSAMPLE handle, BOOL onlynew);
// Starts the playback (from the beginning when restart is TRUE or it is not playing).
// FALSE for an unknown or ended channel, or while output is stopped.
BOOL WINAPI BASS_ChannelPlay(DWORD handle, BOOL restart);

// Bound and answering failure.
DWORD WINAPI BASS_GetVersion(void);
HSTREAM WINAPI BASS_StreamCreateFile(BOOL mem, const void* file, QWORD offset, QWORD length, DWORD flags);
BOOL WINAPI BASS_StreamFree(HSTREAM handle);
BOOL WINAPI BASS_ChannelGetInfo(DWORD handle, void* info);
DWORD WINAPI BASS_ChannelFlags(DWORD handle, DWORD flags, DWORD mask);
BOOL WINAPI BASS_ChannelSetAttribute(DWORD handle, DWORD attrib, float value);
BOOL WINAPI BASS_ChannelGetAttribute(DWORD handle, DWORD attrib, float* value);
BOOL WINAPI BASS_ChannelIsSliding(DWORD handle, DWORD attrib);
DWORD WINAPI BASS_ChannelGetData(DWORD handle, void* buffer, DWORD length);
BOOL WINAPI BASS_ChannelPause(DWORD handle);
BOOL WINAPI BASS_ChannelStop(DWORD handle);
DWORD WINAPI BASS_ChannelIsActive(DWORD handle);
QWORD WINAPI BASS_ChannelGetLength(DWORD handle, DWORD mode);
QWORD WINAPI BASS_ChannelGetPosition(DWORD handle, DWORD mode);
BOOL WINAPI BASS_ChannelSetPosition(DWORD handle, QWORD pos, DWORD mode);
QWORD WINAPI BASS_ChannelSeconds2Bytes(DWORD handle, double pos);
double WINAPI BASS_ChannelBytes2Seconds(DWORD handle, QWORD pos);
BOOL WINAPI BASS_SetVolume(float volume);
float WINAPI BASS_GetVolume(void);
BOOL WINAPI BASS_SampleFree(HSAMPLE handle);
}

// The 27 names in the order the client binds them.
#define BASS_BOUND_NAMES                                                                         \
  "BASS_GetVersion", "BASS_Init", "BASS_SampleGetChannel", "BASS_StreamCreateFile",              \
      "BASS_StreamFree", "BASS_ChannelGetInfo", "BASS_ChannelFlags", "BASS_ChannelSetAttribute", \
      "BASS_ChannelGetAttribute", "BASS_ChannelIsSliding", "BASS_ChannelGetData",                \
      "BASS_ChannelPlay", "BASS_ChannelPause", "BASS_ChannelStop", "BASS_ChannelIsActive",       \
      "BASS_ChannelGetLength", "BASS_ChannelGetPosition", "BASS_ChannelSetPosition",             \
      "BASS_ChannelSeconds2Bytes", "BASS_ChannelBytes2Seconds", "BASS_SetVolume",               \
      "BASS_GetVolume", "BASS_Start", "BASS_SampleLoad", "BASS_SampleFree", "BASS_Stop",         \
      "BASS_Free"
