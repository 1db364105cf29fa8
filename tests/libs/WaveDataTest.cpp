// Wave images for the audio library: PCM formats accepted, damaged images refused.
#include "audio/WaveData.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

void Put32(std::vector<BYTE>& v, DWORD n) {
  for (int i = 0; i < 4; ++i) v.push_back((BYTE)(n >> (8 * i)));
}
void Put16(std::vector<BYTE>& v, WORD n) {
  v.push_back((BYTE)n);
  v.push_back((BYTE)(n >> 8));
}
void PutId(std::vector<BYTE>& v, const char* id) { v.insert(v.end(), id, id + 4); }

// A wave image built field by field; the data chunk may claim another length than it has.
std::vector<BYTE> MakeWave(WORD tag, WORD channels, DWORD rate, WORD bits, DWORD nData,
                           DWORD nClaimed, BOOL bExtraChunk = FALSE) {
  std::vector<BYTE> v;
  PutId(v, "RIFF");
  Put32(v, 0);
  PutId(v, "WAVE");
  if (bExtraChunk) {  // an odd-sized chunk before the format: needs its pad byte skipped
    PutId(v, "LIST");
    Put32(v, 3);
    v.insert(v.end(), {'a', 'b', 'c', 0});
  }
  PutId(v, "fmt ");
  Put32(v, 16);
  Put16(v, tag);
  Put16(v, channels);
  Put32(v, rate);
  WORD align = (WORD)(channels * bits / 8);
  Put32(v, rate * align);
  Put16(v, align);
  Put16(v, bits);
  PutId(v, "data");
  Put32(v, nClaimed);
  v.insert(v.end(), nData, 0x80);
  DWORD riff = (DWORD)v.size() - 8;
  memcpy(&v[4], &riff, 4);
  return v;
}

TEST(WaveData, ReadsPcmFormats) {
  struct Case {
    WORD channels;
    DWORD rate;
    WORD bits;
    DWORD nData, nClaimed;
    BOOL bExtra;
    size_t nExpectLength;
    DWORD nExpectMs;
  } cases[] = {
      {1, 11025, 8, 11025, 11025, FALSE, 11025, 1000},
      {2, 22050, 16, 4400, 4400, TRUE, 4400, 50},
      {1, 8000, 16, 801, 801, FALSE, 800, 50},            // a half sample at the end is dropped
      {1, 11025, 8, 100, 0xFFFFFFFF, FALSE, 100, 10},     // open-ended data chunk: cut to what is there
  };
  for (const Case& c : cases) {
    std::vector<BYTE> v = MakeWave(1, c.channels, c.rate, c.bits, c.nData, c.nClaimed, c.bExtra);
    WaveInfo info;
    ASSERT_TRUE(CWaveData::Parse(v.data(), v.size(), &info)) << c.channels << "/" << c.bits;
    EXPECT_EQ(c.channels, info.nChannels);
    EXPECT_EQ(c.bits, info.nBitsPerSample);
    EXPECT_EQ(c.nExpectLength, info.nDataLength);
    EXPECT_EQ(v.size() - c.nData, info.nDataOffset);
    EXPECT_EQ(c.nExpectMs, CWaveData::DurationMs(info));
  }
}

TEST(WaveData, RefusesWhatItCannotPlay) {
  WaveInfo info;
  std::vector<BYTE> good = MakeWave(1, 1, 11025, 8, 64, 64);
  EXPECT_FALSE(CWaveData::Parse(good.data(), 11, &info));
  EXPECT_FALSE(CWaveData::Parse(NULL, 100, &info));
  std::vector<BYTE> noData(good.begin(), good.begin() + 36);  // ends after the format chunk
  EXPECT_FALSE(CWaveData::Parse(noData.data(), noData.size(), &info));
  std::vector<BYTE> bad[] = {
      MakeWave(3, 1, 11025, 8, 64, 64),      // float samples
      MakeWave(1, 3, 11025, 8, 63, 63),      // three channels
      MakeWave(1, 1, 11025, 12, 64, 64),     // 12-bit
      MakeWave(1, 1, 0, 8, 64, 64),          // no rate
      MakeWave(1, 1, 11025, 8, 0, 0),        // no samples
  };
  for (size_t i = 0; i < sizeof(bad) / sizeof(bad[0]); ++i) {
    EXPECT_FALSE(CWaveData::Parse(bad[i].data(), bad[i].size(), &info)) << "case " << i;
  }
  std::vector<BYTE> riffx = good;
  riffx[3] = 'X';
  EXPECT_FALSE(CWaveData::Parse(riffx.data(), riffx.size(), &info));
  std::vector<BYTE> longFmt = good;
  longFmt[16] = 0xFF;  // the format chunk claims more than the image holds
  longFmt[17] = 0xFF;
  EXPECT_FALSE(CWaveData::Parse(longFmt.data(), longFmt.size(), &info));
}

}  // namespace
