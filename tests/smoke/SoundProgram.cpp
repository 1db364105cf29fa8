// A program that plays a short silent wave through the system's sound call, as the game's
// sounds are played: run under Wine on a machine without a sound card it must stay quiet.
#include <windows.h>
#include <mmsystem.h>

#include <cstdio>
#include <cstring>
#include <vector>

int main()
{
  // A RIFF wave of 0.1 s of silence: 8 kHz, 8 bits, one channel.
  const DWORD dwSamples = 800;
  std::vector<BYTE> wave(44 + dwSamples, 0x80);
  auto Put32 = [&](int nAt, DWORD dw) { memcpy(&wave[nAt], &dw, 4); };
  auto Put16 = [&](int nAt, WORD w) { memcpy(&wave[nAt], &w, 2); };
  memcpy(&wave[0], "RIFF", 4);
  Put32(4, 36 + dwSamples);
  memcpy(&wave[8], "WAVEfmt ", 8);
  Put32(16, 16);
  Put16(20, 1);       // PCM
  Put16(22, 1);       // one channel
  Put32(24, 8000);    // samples per second
  Put32(28, 8000);    // bytes per second
  Put16(32, 1);       // block align
  Put16(34, 8);       // bits per sample
  memcpy(&wave[36], "data", 4);
  Put32(40, dwSamples);
  UINT nDevices = waveOutGetNumDevs();
  BOOL bPlayed = PlaySoundA((LPCSTR)wave.data(), NULL, SND_MEMORY | SND_SYNC | SND_NODEFAULT);
  std::printf("wave devices %u, played %d\n", nDevices, bPlayed ? 1 : 0);
  return 0;
}
