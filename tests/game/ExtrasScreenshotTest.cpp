// Screenshot pixels, the JPEG file and the file names, natively.
#include "game/ScreenshotSaver.h"

#include <gtest/gtest.h>

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb_image.h>
#pragma GCC diagnostic pop

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

TEST(ExtrasScreenshot, FiveBitChannelsSpreadOverEightBits) {
  const int in[] = {0, 1, 2, 15, 30, 31};
  const int out[] = {0, 16, 24, 128, 248, 255};
  for (size_t i = 0; i < sizeof(in) / sizeof(in[0]); ++i)
    EXPECT_EQ(out[i], ExpandChannel5(in[i])) << in[i];
}

// A 16-bit row of three pixels is 6 bytes padded to 8: the padding must be skipped, or every
// later row slides sideways.
TEST(ExtrasScreenshot, SixteenBitRowsOfOddWidthSkipTheirPadding) {
  const int w = 3, h = 2;
  auto px = [](int r, int g, int b) { return (unsigned)((r << 10) | (g << 5) | b); };
  const unsigned pixels[h][w] = {{px(31, 0, 0), px(0, 31, 0), px(0, 0, 31)},
                                 {px(1, 2, 30), px(0, 0, 0), px(31, 31, 31)}};
  std::vector<BYTE> dib(8 * h, 0xEE);  // padding bytes are junk
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      dib[8 * y + 2 * x] = (BYTE)(pixels[y][x] & 0xFF);
      dib[8 * y + 2 * x + 1] = (BYTE)(pixels[y][x] >> 8);
    }
  std::vector<BYTE> rgb(w * h * 3);
  ASSERT_TRUE(ConvertScreenBits(dib.data(), w, h, 16, rgb.data()));
  const BYTE expected[] = {255, 0, 0, 0, 255, 0, 0, 0, 255,
                           16, 24, 248, 0, 0, 0, 255, 255, 255};
  EXPECT_EQ(std::vector<BYTE>(expected, expected + sizeof(expected)), rgb);
}

TEST(ExtrasScreenshot, ThirtyTwoBitPixelsTurnFromBgrxToRgbAndOtherDepthsAreRefused) {
  const BYTE dib[] = {10, 20, 30, 99, 40, 50, 60, 99};  // one row of two pixels
  BYTE rgb[6] = {};
  ASSERT_TRUE(ConvertScreenBits(dib, 2, 1, 32, rgb));
  const BYTE expected[] = {30, 20, 10, 60, 50, 40};
  EXPECT_EQ(0, memcmp(expected, rgb, 6));
  for (int nBits : {24, 8, 1, 0})
    EXPECT_FALSE(ConvertScreenBits(dib, 2, 1, nBits, rgb)) << nBits;
}

class ExtrasScreenshotFile : public ::testing::Test {
protected:
  void SetUp() override {
    char szTemplate[] = "/tmp/vorn-shot-XXXXXX";
    ASSERT_NE(nullptr, mkdtemp(szTemplate));
    m_strDir = szTemplate;
  }
  void TearDown() override { std::system(("rm -rf '" + m_strDir + "'").c_str()); }
  std::string m_strDir;
};

// The buffer's first row is the bottom of the picture: the file must come out top-down.
TEST_F(ExtrasScreenshotFile, TheFileIsTheBufferTurnedTopDown) {
  const int w = 32, h = 32;
  std::vector<BYTE> rgb(w * h * 3);
  for (int r = 0; r < h; ++r)
    for (int x = 0; x < w; ++x) {
      BYTE* p = &rgb[(r * w + x) * 3];
      // Buffer rows 0-15 (the bottom half) red, rows 16-31 (the top half) blue.
      p[0] = r < 16 ? 255 : 0;
      p[1] = 0;
      p[2] = r < 16 ? 0 : 255;
    }
  std::string strPath = m_strDir + "/shot.jpg";
  ASSERT_TRUE(WriteRgbToJpeg(strPath.c_str(), rgb.data(), w, h, SCREENSHOT_QUALITY));
  int cx = 0, cy = 0, n = 0;
  unsigned char* pDecoded = stbi_load(strPath.c_str(), &cx, &cy, &n, 3);
  ASSERT_NE(nullptr, pDecoded);
  EXPECT_EQ(w, cx);
  EXPECT_EQ(h, cy);
  const unsigned char* pTop = pDecoded + (4 * w + 16) * 3;      // image row 4
  const unsigned char* pBottom = pDecoded + (27 * w + 16) * 3;  // image row 27
  EXPECT_GT(pTop[2], 200);
  EXPECT_LT(pTop[0], 60);
  EXPECT_GT(pBottom[0], 200);
  EXPECT_LT(pBottom[2], 60);
  stbi_image_free(pDecoded);
  // A baseline JPEG: start of frame 0xFFC0, never the progressive 0xFFC2.
  FILE* f = fopen(strPath.c_str(), "rb");
  std::vector<unsigned char> bytes(4096);
  bytes.resize(fread(bytes.data(), 1, bytes.size(), f));
  fclose(f);
  std::string s(bytes.begin(), bytes.end());
  EXPECT_NE(std::string::npos, s.find("\xFF\xC0"));
  EXPECT_EQ(std::string::npos, s.find("\xFF\xC2"));
}

TEST_F(ExtrasScreenshotFile, NoPixelsOrAFolderThatIsMissingSavesNothing) {
  BYTE rgb[3] = {1, 2, 3};
  std::string strPath = m_strDir + "/shot.jpg";
  EXPECT_FALSE(WriteRgbToJpeg(strPath.c_str(), NULL, 1, 1, SCREENSHOT_QUALITY));
  EXPECT_NE(0, access(strPath.c_str(), F_OK));
  std::string strMissing = m_strDir + "/temp/shot.jpg";
  EXPECT_FALSE(WriteRgbToJpeg(strMissing.c_str(), rgb, 1, 1, SCREENSHOT_QUALITY));
  EXPECT_NE(0, access(strMissing.c_str(), F_OK));
}

TEST(ExtrasScreenshot, FileNamesAndTheFolderLink) {
  EXPECT_STREQ("vorn_1234_2026102_10509",
               MakeScreenshotName("vorn", 1234, 2026, 1, 2, 1, 5, 9));
  EXPECT_STREQ("vorn_7_20261231_235959",
               MakeScreenshotName("vorn", 7, 2026, 12, 31, 23, 59, 59));
  EXPECT_STREQ("vorn_7_2026101_0", MakeScreenshotName("vorn", 7, 2026, 1, 1, 0, 0, 0));
  EXPECT_STREQ("file:///C:/Games/vorn/temp/",
               MakeScreenshotFolderLink("C:\\Games\\vorn\\temp\\vorn_7_2026101_0.jpg"));
  // 表 in GBK ends in the byte '\': it is a character, not a folder separator.
  EXPECT_STREQ("file:///C:/\xB1\x5C/temp/",
               MakeScreenshotFolderLink("C:\\\xB1\x5C\\temp\\a.jpg"));
  EXPECT_STREQ("file:///", MakeScreenshotFolderLink("a.jpg"));
}

}  // namespace
