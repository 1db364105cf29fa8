// The sound player over bass.dll: run-time binding, samples from the program's resources.
#include "game/SoundPlayer.h"

#include "game/SoundPlayerIds.h"
#include "net/DailyLog.h"

namespace {

// Loads bass.dll while the program runs and plays its sound resources through it. Init looks up
// the exports into a local table, then publishes that table and the module handle once the calls
// it needs are present. Play and the destructor make their calls by name through Call, which needs
// a successful Init first; a non-null m_hBass is the sign of that. Play turns a resource into a
// sample on first use and keeps the handle under a text key for later plays.
typedef BOOL(WINAPI* PFN_BASS_INIT)(int, DWORD, DWORD, HWND, const void*);
typedef BOOL(WINAPI* PFN_BASS_VOID)(void);
typedef HSAMPLE(WINAPI* PFN_BASS_SAMPLELOAD)(BOOL, const void*, QWORD, DWORD, DWORD, DWORD);
typedef HCHANNEL(WINAPI* PFN_BASS_SAMPLEGETCHANNEL)(HSAMPLE, BOOL);
typedef BOOL(WINAPI* PFN_BASS_CHANNELPLAY)(DWORD, BOOL);

// Must match the number of names in BASS_BOUND_NAMES: a longer list does not compile, a shorter
// one leaves null names at the end.
enum { BASS_NAME_COUNT = 27 };
const char* const s_apszNames[BASS_NAME_COUNT] = {BASS_BOUND_NAMES};

// Process-wide, bound once per load in the order of the names above.
FARPROC s_apfn[BASS_NAME_COUNT];

// NULL for a name outside the list. Callers invoke the result untested, so a name used with Call
// belongs in s_apszCalled too, where Init checks it.
FARPROC Bound(const char* pszName) {
  for (int i = 0; i < BASS_NAME_COUNT; ++i)
    if (lstrcmpA(s_apszNames[i], pszName) == 0) return s_apfn[i];
  return NULL;
}

// T must be the exact signature of the named export; the cast hides a mismatch from the compiler.
template <class T>
T Call(const char* pszName) {
  return reinterpret_cast<T>(reinterpret_cast<void*>(Bound(pszName)));
}

// The seven calls the player makes; binding does not check the others.
const char* const s_apszCalled[] = {"BASS_Init",      "BASS_Start",       "BASS_SampleLoad",
                                    "BASS_SampleGetChannel", "BASS_ChannelPlay", "BASS_Stop",
                                    "BASS_Free"};

}  // namespace

CSoundPlayer::CSoundPlayer() : m_hBass(NULL) {}

CSoundPlayer::~CSoundPlayer() {
  if (m_hBass != NULL) {
    // The bound pointers lead into the library, so both calls come before FreeLibrary.
    Call<PFN_BASS_VOID>("BASS_Stop")();
    Call<PFN_BASS_VOID>("BASS_Free")();  // frees every sample
    FreeLibrary(m_hBass);
    m_hBass = NULL;
  }
  m_mapSamples.clear();
}

CString CSoundPlayer::MakeSampleKey(UINT nId, LPCSTR pszType) {
  CString str;
  // Id 2001 with type "sound" gives "系统音效2001sound.sound". Play and IsCached build their keys
  // here, so they agree.
  str.Format("系统音效%d%s%s", (int)nId, pszType, ".sound");
  return str;
}

BOOL CSoundPlayer::IsCached(UINT nId) const {
  return m_mapSamples.count((LPCSTR)MakeSampleKey(nId, SOUND_RESOURCE_TYPE)) != 0;
}

BOOL CSoundPlayer::Init(HWND hWnd, LPCSTR pszLibrary) {
  // A second call keeps the first library and window.
  if (m_hBass != NULL) return TRUE;
  HMODULE h = LoadLibraryA(pszLibrary);
  if (h == NULL) {
    LogPrintf("Sound: %s not loaded, effects through it stay silent", pszLibrary);
    return FALSE;
  }
  // Bound aside first: a library that lacks a call leaves the bound pointers as they were.
  FARPROC apfn[BASS_NAME_COUNT];
  // A NULL here matters only for the names in s_apszCalled.
  for (int i = 0; i < BASS_NAME_COUNT; ++i) apfn[i] = GetProcAddress(h, s_apszNames[i]);
  for (const char* pszName : s_apszCalled) {
    for (int i = 0; i < BASS_NAME_COUNT; ++i) {
      if (lstrcmpA(s_apszNames[i], pszName) != 0 || apfn[i] != NULL) continue;
      LogPrintf("Sound: %s lacks %s, not used", pszLibrary, pszName);
      FreeLibrary(h);
      return FALSE;
    }
  }
  for (int i = 0; i < BASS_NAME_COUNT; ++i) s_apfn[i] = apfn[i];
  // Set after the table is filled, since Play takes a non-null handle as leave to call.
  m_hBass = h;
  Call<PFN_BASS_INIT>("BASS_Init")(-1, 44100, 0, hWnd, NULL);
  Call<PFN_BASS_VOID>("BASS_Start")();
  return TRUE;
}

BOOL CSoundPlayer::Play(UINT nId) {
  if (m_hBass == NULL) return FALSE;
  std::string strKey = (LPCSTR)MakeSampleKey(nId, SOUND_RESOURCE_TYPE);
  HSAMPLE hSample = 0;
  std::map<std::string, HSAMPLE>::iterator it = m_mapSamples.find(strKey);
  if (it != m_mapSamples.end()) {
    hSample = it->second;
  } else {
    HMODULE hModule = GetModuleHandleA(NULL);
    HRSRC hRes = FindResourceA(hModule, MAKEINTRESOURCEA(nId), SOUND_RESOURCE_TYPE);
    HGLOBAL hData = hRes ? LoadResource(hModule, hRes) : NULL;
    // Resource memory belongs to the module and is not freed here.
    const void* pData = hData ? LockResource(hData) : NULL;
    DWORD dwSize = hRes ? SizeofResource(hModule, hRes) : 0;
    if (pData != NULL && dwSize != 0)
      hSample = Call<PFN_BASS_SAMPLELOAD>("BASS_SampleLoad")(TRUE, pData, 0, dwSize, 3,
                                                             BASS_SAMPLE_OVER_POS);
    if (hSample == 0) {
      LogPrintf("Sound: sound %u is missing or does not decode", nId);
      return FALSE;  // not cached: tried again on the next play
    }
    m_mapSamples[strKey] = hSample;
  }
  // FALSE lets BASS hand back a channel already in use once the sample's three are taken.
  HCHANNEL hChannel = Call<PFN_BASS_SAMPLEGETCHANNEL>("BASS_SampleGetChannel")(hSample, FALSE);
  return Call<PFN_BASS_CHANNELPLAY>("BASS_ChannelPlay")(hChannel, TRUE);
}
