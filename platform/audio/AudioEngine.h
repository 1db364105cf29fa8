// The state behind bass.dll: loaded samples and their playbacks over winmm wave output.
#pragma once

#include "audio/Bass.h"
#include "audio/WaveData.h"

#include <mmsystem.h>

#include <vector>

class CAudioEngine {
public:
  CAudioEngine();

  BOOL Init(int nDevice);
  BOOL Start();
  BOOL Stop();
  BOOL Free();
  HSAMPLE SampleLoad(BOOL bMem, const void* pFile, QWORD nOffset, DWORD nLength, DWORD nMax, DWORD dwFlags);
  HCHANNEL SampleGetChannel(HSAMPLE hSample, BOOL bOnlyNew);
  BOOL ChannelPlay(DWORD hChannel, BOOL bRestart);

private:
  struct Sample {
    HSAMPLE hHandle;
    std::vector<BYTE> aData;  // the sample bytes only
    WAVEFORMATEX fmt;
    DWORD nDurationMs;
    DWORD nMax;
    DWORD dwFlags;
  };
  // One playback. Kept at a fixed address: the wave header belongs to the device while it
  // plays.
  struct Channel {
    HCHANNEL hHandle;
    Sample* pSample;
    HWAVEOUT hOut;        // null when silent or not started
    WAVEHDR hdr;
    BOOL bPlaying;
    DWORD dwStartTick;    // when it was handed out or last started
  };

  DWORD NextHandle(DWORD dwKind);
  Sample* FindSample(HSAMPLE h);
  Channel* FindChannel(HCHANNEL h);
  BOOL IsFinished(const Channel* pChannel);
  void ReapFinished();
  void ReleaseDevice(Channel* pChannel);
  void DeleteChannel(Channel* pChannel);
  void DeleteAllChannels();
  BOOL StartPlayback(Channel* pChannel);
  static void Log(LPCSTR pszFormat, ...);

  CRITICAL_SECTION m_lock;
  BOOL m_bInit;
  BOOL m_bStarted;
  BOOL m_bSilent;      // no output device: playbacks only keep time
  UINT m_nDeviceId;    // WAVE_MAPPER or a device index
  DWORD m_dwSerial;
  std::vector<Sample*> m_aSamples;
  std::vector<Channel*> m_aChannels;
};

CAudioEngine& TheAudioEngine();
