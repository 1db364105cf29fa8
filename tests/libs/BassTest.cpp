// bass.dll under Wine: the 27 bound names, the seven working calls, and every SOUND resource.
#include "audio/Bass.h"
#include "audio/WaveData.h"
#include "tests/libs/LibTestPaths.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// The pointer types come from the declarations in Bass.h through decltype, so a changed signature
// there reaches these calls without edits here. All members stay NULL until SetUpTestSuite has
// bound them.
struct BassLib {
  HMODULE h = NULL;
  decltype(&BASS_Init) pInit = NULL;
  decltype(&BASS_Start) pStart = NULL;
  decltype(&BASS_Stop) pStop = NULL;
  decltype(&BASS_Free) pFree = NULL;
  decltype(&BASS_SampleLoad) pLoad = NULL;
  decltype(&BASS_SampleGetChannel) pGetChannel = NULL;
  decltype(&BASS_ChannelPlay) pPlay = NULL;
};

// A silent mono 8-bit wave image of the given length.
std::vector<BYTE> SilentWave(DWORD nMs) {
  // At 11025 one-byte samples a second, 100 ms gives 11025 * 100 / 1000 = 1102 bytes, the fraction
  // dropped. The product is 32-bit, so lengths beyond roughly 389 seconds would wrap.
  DWORD nData = 11025 * nMs / 1000;
  // Unsigned 8-bit PCM has its midpoint at 0x80, so this fill is silence. The first 44 bytes are
  // the header, overwritten below.
  std::vector<BYTE> v(44 + nData, 0x80);
  auto put32 = [&](size_t at, DWORD n) { memcpy(&v[at], &n, 4); };
  auto put16 = [&](size_t at, WORD n) { memcpy(&v[at], &n, 2); };
  memcpy(&v[0], "RIFF", 4);
  // The RIFF size leaves out the first 8 bytes of the image, so a 44-byte header counts as 36.
  put32(4, 36 + nData);
  memcpy(&v[8], "WAVEfmt ", 8);
  put32(16, 16);
  put16(20, 1);
  put16(22, 1);
  put32(24, 11025);
  // Bytes per second equal the sample rate because one mono 8-bit frame is a single byte, the
  // block size written next.
  put32(28, 11025);
  put16(32, 1);
  put16(34, 8);
  memcpy(&v[36], "data", 4);
  put32(40, nData);
  return v;
}

class BassTest : public ::testing::Test {
protected:
  // Runs once for the suite, so all tests share one loaded library and whatever device state it
  // holds.
  static void SetUpTestSuite() {
    s_lib.h = LoadLibraryA(WinPath(VORN_BASS_DLL).c_str());
    ASSERT_TRUE(s_lib.h != NULL);
    s_lib.pInit = BindExport<decltype(&BASS_Init)>(s_lib.h, "BASS_Init");
    s_lib.pStart = BindExport<decltype(&BASS_Start)>(s_lib.h, "BASS_Start");
    s_lib.pStop = BindExport<decltype(&BASS_Stop)>(s_lib.h, "BASS_Stop");
    s_lib.pFree = BindExport<decltype(&BASS_Free)>(s_lib.h, "BASS_Free");
    s_lib.pLoad = BindExport<decltype(&BASS_SampleLoad)>(s_lib.h, "BASS_SampleLoad");
    s_lib.pGetChannel = BindExport<decltype(&BASS_SampleGetChannel)>(s_lib.h, "BASS_SampleGetChannel");
    s_lib.pPlay = BindExport<decltype(&BASS_ChannelPlay)>(s_lib.h, "BASS_ChannelPlay");
  }
  // Runs after each test, even one stopped by a failed assertion, so that the next test starts
  // without a device and its init is not refused. The result is ignored, since a test may have
  // freed the device itself.
  void TearDown() override { s_lib.pFree(); }
  static BOOL InitDefault() { return s_lib.pInit(-1, 44100, 0, NULL, NULL); }
  // The wave image is destroyed on return while the sample is played later, so the tests rely on
  // the library not needing the buffer once loading is done.
  static HSAMPLE LoadSilent(DWORD nMs, DWORD nMax, DWORD dwFlags) {
    std::vector<BYTE> v = SilentWave(nMs);
    return s_lib.pLoad(TRUE, v.data(), 0, (DWORD)v.size(), nMax, dwFlags);
  }
  static BassLib s_lib;
};
BassLib BassTest::s_lib;

TEST_F(BassTest, EveryBoundNameResolvesAndTheUnusedOnesAnswerFailure) {
  const char* names[] = {BASS_BOUND_NAMES};
  ASSERT_EQ(27u, sizeof(names) / sizeof(names[0]));
  // EXPECT rather than ASSERT lets one run report every missing name.
  for (const char* pszName : names) EXPECT_TRUE(GetProcAddress(s_lib.h, pszName) != NULL) << pszName;
  // With a device open, the failures below cannot be put down to a missing init.
  ASSERT_TRUE(InitDefault());
  EXPECT_EQ(0u, (BindExport<decltype(&BASS_GetVersion)>(s_lib.h, "BASS_GetVersion"))());
  EXPECT_FALSE((BindExport<decltype(&BASS_SetVolume)>(s_lib.h, "BASS_SetVolume"))(0.5f));
  EXPECT_LT((BindExport<decltype(&BASS_GetVolume)>(s_lib.h, "BASS_GetVolume"))(), 0.0f);
  EXPECT_EQ(0u, (BindExport<decltype(&BASS_StreamCreateFile)>(s_lib.h, "BASS_StreamCreateFile"))(
                    FALSE, "x.wav", 0, 0, 0));
  EXPECT_EQ((QWORD)-1, (BindExport<decltype(&BASS_ChannelGetLength)>(s_lib.h, "BASS_ChannelGetLength"))(1, 0));
  EXPECT_LT((BindExport<decltype(&BASS_ChannelBytes2Seconds)>(s_lib.h, "BASS_ChannelBytes2Seconds"))(1, 10), 0.0);
}

TEST_F(BassTest, InitStartStopFreeLifecycle) {
  // These first checks need a library with no device open, which the TearDown of any earlier test
  // provides.
  EXPECT_FALSE(s_lib.pStart());
  EXPECT_FALSE(s_lib.pStop());
  EXPECT_FALSE(s_lib.pFree());
  EXPECT_EQ(0u, LoadSilent(100, 1, 0));
  EXPECT_FALSE(s_lib.pInit(99, 44100, 0, NULL, NULL));  // no such device
  ASSERT_TRUE(InitDefault());                             // with or without a sound card
  EXPECT_FALSE(InitDefault());                            // already
  EXPECT_TRUE(s_lib.pStart());
  // Two seconds keeps the playback running until the stop below cuts it off.
  HSAMPLE hSample = LoadSilent(2000, 3, BASS_SAMPLE_OVER_POS);
  ASSERT_NE(0u, hSample);
  HCHANNEL hPlaying = s_lib.pGetChannel(hSample, FALSE);
  ASSERT_TRUE(s_lib.pPlay(hPlaying, TRUE));
  EXPECT_TRUE(s_lib.pStop());
  EXPECT_FALSE(s_lib.pPlay(hPlaying, TRUE));  // stopping ended every playback
  HCHANNEL hNext = s_lib.pGetChannel(hSample, FALSE);
  ASSERT_NE(0u, hNext);
  EXPECT_FALSE(s_lib.pPlay(hNext, TRUE));     // no output until started again
  EXPECT_TRUE(s_lib.pStart());
  // The refused play did not use up the channel: the same handle works once output is started.
  EXPECT_TRUE(s_lib.pPlay(hNext, TRUE));
  EXPECT_TRUE(s_lib.pFree());
  EXPECT_EQ(0u, s_lib.pGetChannel(hSample, FALSE));  // freeing released the sample
  EXPECT_TRUE(s_lib.pInit(0, 44100, 0, NULL, NULL));  // "no sound" device: silent, not an error
  HSAMPLE hSilent = LoadSilent(50, 1, 0);
  EXPECT_TRUE(s_lib.pPlay(s_lib.pGetChannel(hSilent, FALSE), TRUE));
}

TEST_F(BassTest, BusyPlaybacksAreReplacedLongestFirstOnlyWithTheOverrideFlag) {
  ASSERT_TRUE(InitDefault());
  HSAMPLE hSample = LoadSilent(3000, 3, BASS_SAMPLE_OVER_POS);
  HCHANNEL ch[3];
  for (int i = 0; i < 3; ++i) {
    ch[i] = s_lib.pGetChannel(hSample, FALSE);
    ASSERT_NE(0u, ch[i]);
    ASSERT_TRUE(s_lib.pPlay(ch[i], TRUE));
    // Spaces out the start times so that the longest-playing channel is unambiguous: at the fourth
    // request they have run for about 60, 40 and 20 ms, far short of the 3000 ms length.
    Sleep(20);
  }
  HCHANNEL hFourth = s_lib.pGetChannel(hSample, FALSE);
  ASSERT_NE(0u, hFourth);
  EXPECT_TRUE(s_lib.pPlay(hFourth, TRUE));
  EXPECT_FALSE(s_lib.pPlay(ch[0], FALSE));  // the longest-playing one was cut off
  // FALSE asks for no restart, so success shows that the handle is still valid after the fourth
  // channel took a place.
  EXPECT_TRUE(s_lib.pPlay(ch[1], FALSE));
  EXPECT_TRUE(s_lib.pPlay(ch[2], FALSE));

  HSAMPLE hSingle = LoadSilent(3000, 1, 0);
  HCHANNEL hIdle = s_lib.pGetChannel(hSingle, FALSE);
  ASSERT_NE(0u, hIdle);
  EXPECT_EQ(hIdle, s_lib.pGetChannel(hSingle, FALSE));  // a channel not playing is handed out again
  EXPECT_EQ(0u, s_lib.pGetChannel(hSingle, TRUE));      // only a new one: none free
  ASSERT_TRUE(s_lib.pPlay(hIdle, TRUE));
  EXPECT_EQ(0u, s_lib.pGetChannel(hSingle, FALSE));     // busy, and no override flag

  HSAMPLE hShort = LoadSilent(30, 1, 0);
  HCHANNEL hOnce = s_lib.pGetChannel(hShort, FALSE);
  ASSERT_TRUE(s_lib.pPlay(hOnce, TRUE));
  // Ten times the length of the sound, leaving room for output delay before the playback counts as
  // ended.
  Sleep(300);
  HCHANNEL hAfter = s_lib.pGetChannel(hShort, FALSE);  // the ended playback freed its place
  EXPECT_NE(0u, hAfter);
  EXPECT_NE(hOnce, hAfter);
}

TEST_F(BassTest, DamagedImagesAreRefused) {
  ASSERT_TRUE(InitDefault());
  std::vector<BYTE> v = SilentWave(100);
  EXPECT_EQ(0u, s_lib.pLoad(FALSE, "Z:\\x.wav", 0, 0, 1, 0));          // files are not read
  EXPECT_EQ(0u, s_lib.pLoad(TRUE, v.data(), 0, (DWORD)v.size(), 0, 0));  // no playbacks
  // Byte 30 lies within the format fields at 20 to 35, before the data chunk is reached.
  EXPECT_EQ(0u, s_lib.pLoad(TRUE, v.data(), 0, 30, 1, 0));              // cut inside the header
  EXPECT_EQ(0u, s_lib.pLoad(TRUE, NULL, 0, 100, 1, 0));
  // Offset 20 holds the low byte of the format tag. The change stays in v, so the checks that need
  // a valid image come before it.
  v[20] = 2;  // not PCM
  EXPECT_EQ(0u, s_lib.pLoad(TRUE, v.data(), 0, (DWORD)v.size(), 1, 0));
  std::vector<BYTE> w(8, 0);
  std::vector<BYTE> good = SilentWave(100);
  // The image now starts at byte 8, and the length passed below leaves out those 8 bytes of
  // padding.
  w.insert(w.end(), good.begin(), good.end());
  EXPECT_NE(0u, s_lib.pLoad(TRUE, w.data(), 8, (DWORD)good.size(), 1, 0));  // read from the offset
}

BOOL CALLBACK CollectSound(HMODULE, LPCSTR, LPSTR pszName, LONG_PTR lParam) {
  std::set<std::string>* pNames = (std::set<std::string>*)lParam;
  // An integer resource name arrives as a small number in the pointer itself and must not be read
  // as text. Id 2000 is stored as "2000", the form used in the expected set.
  pNames->insert(IS_INTRESOURCE(pszName) ? std::to_string((UINT)(UINT_PTR)pszName) : std::string(pszName));
  return TRUE;
}

TEST_F(BassTest, EverySoundResourceIsAShortWaveThatPlays) {
  std::set<std::string> expected = {"IDSOUND_HW", "IDSOUND_SHA"};
  for (int id = 2000; id <= 2013; ++id) expected.insert(std::to_string(id));
  for (int id = 29000; id <= 29015; ++id) expected.insert(std::to_string(id));
  std::set<std::string> found;
  // The NULL module means the running program, so the sounds must be linked into the test
  // executable.
  EnumResourceNamesA(NULL, "SOUND", CollectSound, (LONG_PTR)&found);
  EXPECT_EQ(expected, found);
  ASSERT_TRUE(InitDefault());
  for (const std::string& strName : expected) {
    // Turns a decimal string back into an integer id, as "2000" passed as text would look for a
    // resource with that string name.
    LPCSTR pszName = isdigit((unsigned char)strName[0]) ? MAKEINTRESOURCEA(atoi(strName.c_str())) : strName.c_str();
    HRSRC hRes = FindResourceA(NULL, pszName, "sound");  // the client looks the type up in lower case
    ASSERT_TRUE(hRes != NULL) << strName;
    const BYTE* pData = (const BYTE*)LockResource(LoadResource(NULL, hRes));
    DWORD nSize = SizeofResource(NULL, hRes);
    WaveInfo info;
    ASSERT_TRUE(CWaveData::Parse(pData, nSize, &info)) << strName;
    EXPECT_EQ(1, info.nChannels) << strName;
    EXPECT_GE(info.nSamplesPerSec, 11025u) << strName;
    EXPECT_LE(info.nSamplesPerSec, 22050u) << strName;
    DWORD nMs = CWaveData::DurationMs(info);
    EXPECT_GE(nMs, 20u) << strName;
    EXPECT_LE(nMs, 1500u) << strName;
    // The data chunk must end exactly where the resource does.
    EXPECT_EQ(info.nDataOffset + info.nDataLength, (size_t)nSize) << strName << ": trailing bytes";
    HSAMPLE hSample = s_lib.pLoad(TRUE, pData, 0, nSize, 3, BASS_SAMPLE_OVER_POS);
    ASSERT_NE(0u, hSample) << strName;
    EXPECT_TRUE(s_lib.pPlay(s_lib.pGetChannel(hSample, FALSE), TRUE)) << strName;
  }
}

}  // namespace
