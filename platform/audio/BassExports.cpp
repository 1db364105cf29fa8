// bass.dll's exported calls: seven over the playback engine, twenty that answer failure.
#include "audio/AudioEngine.h"

extern "C" {

// The working calls hand their arguments to the single engine, which the first call creates and
// which does its own locking. The usual order is init, load a sample, get a channel of it, play
// that channel.
BOOL WINAPI BASS_Init(int device, DWORD freq, DWORD flags, HWND win, const void* clsid) {
  return TheAudioEngine().Init(device);
}
BOOL WINAPI BASS_Start(void) { return TheAudioEngine().Start(); }
BOOL WINAPI BASS_Stop(void) { return TheAudioEngine().Stop(); }
BOOL WINAPI BASS_Free(void) { return TheAudioEngine().Free(); }
// The result is a sample handle, good for BASS_SampleGetChannel only; BASS_ChannelPlay finds no
// channel under it.
HSAMPLE WINAPI BASS_SampleLoad(BOOL mem, const void* file, QWORD offset, DWORD length, DWORD max, DWORD flags) {
  return TheAudioEngine().SampleLoad(mem, file, offset, length, max, flags);
}
HCHANNEL WINAPI BASS_SampleGetChannel(HSAMPLE handle, BOOL onlynew) {
  return TheAudioEngine().SampleGetChannel(handle, onlynew);
}
BOOL WINAPI BASS_ChannelPlay(DWORD handle, BOOL restart) { return TheAudioEngine().ChannelPlay(handle, restart); }

DWORD WINAPI BASS_GetVersion(void) { return 0; }
HSTREAM WINAPI BASS_StreamCreateFile(BOOL mem, const void* file, QWORD offset, QWORD length, DWORD flags) {
  return 0;
}
BOOL WINAPI BASS_StreamFree(HSTREAM handle) { return FALSE; }
BOOL WINAPI BASS_ChannelGetInfo(DWORD handle, void* info) { return FALSE; }
// All ones (0xFFFFFFFF) marks the failure, since 0 would read as a valid set with no flag on.
DWORD WINAPI BASS_ChannelFlags(DWORD handle, DWORD flags, DWORD mask) { return (DWORD)-1; }
BOOL WINAPI BASS_ChannelSetAttribute(DWORD handle, DWORD attrib, float value) { return FALSE; }
BOOL WINAPI BASS_ChannelGetAttribute(DWORD handle, DWORD attrib, float* value) { return FALSE; }
BOOL WINAPI BASS_ChannelIsSliding(DWORD handle, DWORD attrib) { return FALSE; }
DWORD WINAPI BASS_ChannelGetData(DWORD handle, void* buffer, DWORD length) { return (DWORD)-1; }
BOOL WINAPI BASS_ChannelPause(DWORD handle) { return FALSE; }
BOOL WINAPI BASS_ChannelStop(DWORD handle) { return FALSE; }
// Answers 0 even while the engine is playing the channel, so it can't be used to wait for the end
// of a sound.
DWORD WINAPI BASS_ChannelIsActive(DWORD handle) { return 0; }
// The cast gives 64 one bits; a comparison with the 32-bit 0xFFFFFFFF would not match.
QWORD WINAPI BASS_ChannelGetLength(DWORD handle, DWORD mode) { return (QWORD)-1; }
QWORD WINAPI BASS_ChannelGetPosition(DWORD handle, DWORD mode) { return (QWORD)-1; }
BOOL WINAPI BASS_ChannelSetPosition(DWORD handle, QWORD pos, DWORD mode) { return FALSE; }
QWORD WINAPI BASS_ChannelSeconds2Bytes(DWORD handle, double pos) { return (QWORD)-1; }
double WINAPI BASS_ChannelBytes2Seconds(DWORD handle, QWORD pos) { return -1.0; }
BOOL WINAPI BASS_SetVolume(float volume) { return FALSE; }
float WINAPI BASS_GetVolume(void) { return -1.0f; }
// Frees nothing: a loaded sample keeps its memory and its handle until BASS_Free.
BOOL WINAPI BASS_SampleFree(HSAMPLE handle) { return FALSE; }

}  // extern "C"
