// bass.dll's playback engine: samples copied from memory, one winmm wave-out per playback.
#include "audio/AudioEngine.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace {

// The kind bits sit above the 28-bit serial, so a sample and a channel can't share a handle and
// neither is ever 0. Serial 5 gives 0x10000005 for a sample and 0x20000005 for a channel.
const DWORD HANDLE_SAMPLE = 0x10000000;
const DWORD HANDLE_CHANNEL = 0x20000000;
const DWORD OVERRIDE_FLAGS = BASS_SAMPLE_OVER_VOL | BASS_SAMPLE_OVER_POS;  // 0x30000 covers all three

// Holds the engine's lock for one scope, so the many early returns of the public calls release it
// too. The private helpers don't lock; they count on the public caller holding it.
class CEngineLock {
public:
  explicit CEngineLock(CRITICAL_SECTION* p) : m_p(p) { EnterCriticalSection(m_p); }
  ~CEngineLock() { LeaveCriticalSection(m_p); }

private:
  CRITICAL_SECTION* m_p;
};

}  // namespace

// Never destroyed: a destructor would run while the process is ending, inside the loader
// lock, where closing wave devices may wait on other threads. BASS_Free is the clean-up.
CAudioEngine& TheAudioEngine() {
  static CAudioEngine* s_pEngine = new CAudioEngine;
  return *s_pEngine;
}

CAudioEngine::CAudioEngine()
    : m_bInit(FALSE), m_bStarted(FALSE), m_bSilent(TRUE), m_nDeviceId(WAVE_MAPPER), m_dwSerial(0) {
  InitializeCriticalSection(&m_lock);
}

void CAudioEngine::Log(LPCSTR pszFormat, ...) {
  char szLine[512] = "bass: ";
  va_list args;
  va_start(args, pszFormat);
  // The prefix takes 6 bytes and the text at most 503 plus its terminator, which leaves room for
  // the newline: 6 + 503 + 1 + 1 = 511 of 512.
  vsnprintf(szLine + 6, sizeof(szLine) - 8, pszFormat, args);
  va_end(args);
  strcat(szLine, "\n");
  OutputDebugStringA(szLine);
}

DWORD CAudioEngine::NextHandle(DWORD dwKind) {
  m_dwSerial = (m_dwSerial + 1) & 0x0FFFFFFF;
  // After 0x0FFFFFFF the mask gives 0, which is skipped, so the serial stays within 1 to
  // 0x0FFFFFFF.
  if (m_dwSerial == 0) m_dwSerial = 1;
  return dwKind | m_dwSerial;
}

// Device numbers count from 1 here and from 0 in winmm: with two outputs, 2 opens device id 1 and
// 3 is refused with the state unchanged.
BOOL CAudioEngine::Init(int nDevice) {
  CEngineLock lock(&m_lock);
  if (m_bInit) return FALSE;
  UINT nDevices = waveOutGetNumDevs();
  if (nDevice == -1) {
    m_bSilent = nDevices == 0;
    m_nDeviceId = WAVE_MAPPER;
  } else if (nDevice == 0) {
    m_bSilent = TRUE;
  } else if (nDevice > 0 && (UINT)nDevice <= nDevices) {
    m_bSilent = FALSE;
    m_nDeviceId = (UINT)(nDevice - 1);
  } else {
    return FALSE;
  }
  if (m_bSilent) Log("no audio output: sounds play silently");
  m_bInit = TRUE;
  m_bStarted = TRUE;
  return TRUE;
}

BOOL CAudioEngine::Start() {
  CEngineLock lock(&m_lock);
  if (!m_bInit) return FALSE;
  m_bStarted = TRUE;
  return TRUE;
}

// Samples stay loaded, but every channel handle ends here. After Start the caller has to get new
// channels; nothing resumes.
BOOL CAudioEngine::Stop() {
  CEngineLock lock(&m_lock);
  if (!m_bInit) return FALSE;
  DeleteAllChannels();
  m_bStarted = FALSE;
  return TRUE;
}

BOOL CAudioEngine::Free() {
  CEngineLock lock(&m_lock);
  if (!m_bInit) return FALSE;
  // Channels go before samples, because each one points at its sample and the device may still be
  // reading that sample's bytes.
  DeleteAllChannels();
  for (size_t i = 0; i < m_aSamples.size(); ++i) delete m_aSamples[i];
  m_aSamples.clear();
  m_bInit = FALSE;
  m_bStarted = FALSE;
  return TRUE;
}

HSAMPLE CAudioEngine::SampleLoad(BOOL bMem, const void* pFile, QWORD nOffset, DWORD nLength, DWORD nMax,
                                 DWORD dwFlags) {
  CEngineLock lock(&m_lock);
  if (!m_bInit) return 0;
  if (!bMem || pFile == NULL || nLength == 0 || nMax < 1 || nMax > 65535) {
    Log("sample refused: only wave images in memory with 1 to 65535 playbacks are loaded");
    return 0;
  }
  // nLength counts from nOffset: offset 100 with length 5000 reads bytes 100 to 5099 of pFile.
  const BYTE* pImage = (const BYTE*)pFile + nOffset;
  WaveInfo info;
  if (!CWaveData::Parse(pImage, nLength, &info)) {
    Log("sample refused: not a PCM wave image (%lu bytes)", (unsigned long)nLength);
    return 0;
  }
  Sample* pSample = new Sample;
  pSample->hHandle = NextHandle(HANDLE_SAMPLE);
  // Parse accepts only images with at least one whole block, so aData is never empty and
  // StartPlayback can take the address of its first byte.
  pSample->aData.assign(pImage + info.nDataOffset, pImage + info.nDataOffset + info.nDataLength);
  memset(&pSample->fmt, 0, sizeof(pSample->fmt));
  pSample->fmt.wFormatTag = WAVE_FORMAT_PCM;
  pSample->fmt.nChannels = info.nChannels;
  pSample->fmt.nSamplesPerSec = info.nSamplesPerSec;
  pSample->fmt.nAvgBytesPerSec = info.nAvgBytesPerSec;
  pSample->fmt.nBlockAlign = info.nBlockAlign;
  pSample->fmt.wBitsPerSample = info.nBitsPerSample;
  pSample->nDurationMs = CWaveData::DurationMs(info);
  pSample->nMax = nMax;
  pSample->dwFlags = dwFlags;
  m_aSamples.push_back(pSample);
  return pSample->hHandle;
}

CAudioEngine::Sample* CAudioEngine::FindSample(HSAMPLE h) {
  for (size_t i = 0; i < m_aSamples.size(); ++i) {
    if (m_aSamples[i]->hHandle == h) return m_aSamples[i];
  }
  return NULL;
}

CAudioEngine::Channel* CAudioEngine::FindChannel(HCHANNEL h) {
  for (size_t i = 0; i < m_aChannels.size(); ++i) {
    if (m_aChannels[i]->hHandle == h) return m_aChannels[i];
  }
  return NULL;
}

// A channel that was never started doesn't count as finished, so its handle survives until it is
// played. With a device the driver's done flag decides, otherwise the clock does. The unsigned
// difference holds across a tick wrap: from 0xFFFFFFF0 to 0x10 is 32 ms.
BOOL CAudioEngine::IsFinished(const Channel* pChannel) {
  if (!pChannel->bPlaying) return FALSE;
  if (pChannel->hOut != NULL) return (pChannel->hdr.dwFlags & WHDR_DONE) != 0;
  return GetTickCount() - pChannel->dwStartTick >= pChannel->pSample->nDurationMs;
}

void CAudioEngine::ReleaseDevice(Channel* pChannel) {
  if (pChannel->hOut == NULL) return;
  // The reset makes the driver hand the buffer back; while it is queued, unpreparing the header
  // and closing the device would both fail.
  waveOutReset(pChannel->hOut);
  waveOutUnprepareHeader(pChannel->hOut, &pChannel->hdr, sizeof(pChannel->hdr));
  waveOutClose(pChannel->hOut);
  pChannel->hOut = NULL;
}

void CAudioEngine::DeleteChannel(Channel* pChannel) {
  ReleaseDevice(pChannel);
  for (size_t i = 0; i < m_aChannels.size(); ++i) {
    if (m_aChannels[i] == pChannel) {
      m_aChannels.erase(m_aChannels.begin() + i);
      break;
    }
  }
  delete pChannel;
}

void CAudioEngine::DeleteAllChannels() {
  while (!m_aChannels.empty()) DeleteChannel(m_aChannels.back());
}

// A playback that has ended frees its device and its handle.
void CAudioEngine::ReapFinished() {
  // Runs backwards because DeleteChannel erases the entry and moves the later ones down.
  for (size_t i = m_aChannels.size(); i-- > 0;) {
    if (IsFinished(m_aChannels[i])) DeleteChannel(m_aChannels[i]);
  }
}

HCHANNEL CAudioEngine::SampleGetChannel(HSAMPLE hSample, BOOL bOnlyNew) {
  CEngineLock lock(&m_lock);
  if (!m_bInit) return 0;
  Sample* pSample = FindSample(hSample);
  if (pSample == NULL) return 0;
  // Ended playbacks must go first, or they would count against nMax and could cause a refusal or
  // cut off a live sound.
  ReapFinished();
  DWORD nBusy = 0;
  Channel* pOldest = NULL;
  for (size_t i = 0; i < m_aChannels.size(); ++i) {
    Channel* p = m_aChannels[i];
    if (p->pSample != pSample) continue;
    // With bOnlyNew set, a channel not yet started falls through and counts as busy.
    if (!bOnlyNew && !p->bPlaying) return p->hHandle;
    ++nBusy;
    // The signed difference orders ticks across a wrap: 0x10 minus 0xFFFFFFF0 is +32, so the
    // channel stamped 0x10 is the younger one.
    if (pOldest == NULL || (LONG)(p->dwStartTick - pOldest->dwStartTick) < 0) pOldest = p;
  }
  if (nBusy >= pSample->nMax) {
    if ((pSample->dwFlags & OVERRIDE_FLAGS) == 0 || pOldest == NULL) return 0;
    DeleteChannel(pOldest);  // cut off the playback that has run longest
  }
  Channel* pChannel = new Channel;
  memset(pChannel, 0, sizeof(*pChannel));
  pChannel->hHandle = NextHandle(HANDLE_CHANNEL);
  pChannel->pSample = pSample;
  // Stamped before any playback, so a channel that is still waiting has an age when the oldest is
  // sought.
  pChannel->dwStartTick = GetTickCount();
  m_aChannels.push_back(pChannel);
  return pChannel->hHandle;
}

// Answers TRUE on every path. When the device fails, hOut stays null and IsFinished ends the
// playback by the sample's duration, as in silent mode.
BOOL CAudioEngine::StartPlayback(Channel* pChannel) {
  ReleaseDevice(pChannel);
  pChannel->bPlaying = TRUE;
  pChannel->dwStartTick = GetTickCount();
  if (m_bSilent) return TRUE;
  Sample* pSample = pChannel->pSample;
  HWAVEOUT hOut = NULL;
  // No callback is asked for; the end of the sound is noticed only when a later call runs
  // ReapFinished.
  MMRESULT mr = waveOutOpen(&hOut, m_nDeviceId, &pSample->fmt, 0, 0, CALLBACK_NULL);
  if (mr != MMSYSERR_NOERROR) {
    Log("wave output does not open (%u): playing silently", (unsigned)mr);
    return TRUE;  // the game goes on without this sound
  }
  memset(&pChannel->hdr, 0, sizeof(pChannel->hdr));
  // The device reads the sample's own bytes, not a copy, so aData must neither change nor be freed
  // while a channel of it plays.
  pChannel->hdr.lpData = (LPSTR)&pSample->aData[0];
  pChannel->hdr.dwBufferLength = (DWORD)pSample->aData.size();
  if (waveOutPrepareHeader(hOut, &pChannel->hdr, sizeof(pChannel->hdr)) != MMSYSERR_NOERROR) {
    waveOutClose(hOut);
    Log("wave buffer not accepted: playing silently");
    return TRUE;
  }
  // Stored before the write, so that ReleaseDevice can unprepare and close it if the write fails.
  pChannel->hOut = hOut;
  if (waveOutWrite(hOut, &pChannel->hdr, sizeof(pChannel->hdr)) != MMSYSERR_NOERROR) {
    ReleaseDevice(pChannel);
    Log("wave output refused the sound: playing silently");
  }
  return TRUE;
}

BOOL CAudioEngine::ChannelPlay(DWORD hChannel, BOOL bRestart) {
  CEngineLock lock(&m_lock);
  if (!m_bInit || !m_bStarted) return FALSE;
  // Reaping before the lookup makes the handle of an ended playback fail instead of starting it
  // again.
  ReapFinished();
  Channel* pChannel = FindChannel(hChannel);
  if (pChannel == NULL) return FALSE;
  if (pChannel->bPlaying && !bRestart) return TRUE;
  return StartPlayback(pChannel);
}
