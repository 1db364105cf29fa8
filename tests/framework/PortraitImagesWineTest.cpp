// Portraits from the lobby folder into both image lists, once each, with the fallback icon.
#include "framework/FrameworkHelpers.h"
#include "framework/PortraitImages.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// A 32 x 32, 24-bit bottom-up BMP file of one colour.
void WriteBmp(const std::string& strPath, BYTE r, BYTE g, BYTE b) {
  // A BMP row is padded to a multiple of four bytes. 32 * 3 = 96 already is one, so the pixels
  // take 96 * 32 = 3072 bytes with no padding.
  const int nRow = 32 * 3, nPixels = nRow * 32;
  BITMAPFILEHEADER fh = {};
  BITMAPINFOHEADER ih = {};
  fh.bfType = 0x4D42;
  fh.bfOffBits = sizeof(fh) + sizeof(ih);
  fh.bfSize = fh.bfOffBits + nPixels;
  ih.biSize = sizeof(ih);
  ih.biWidth = 32;
  ih.biHeight = 32;
  ih.biPlanes = 1;
  ih.biBitCount = 24;
  std::vector<BYTE> pixels(nPixels);
  for (int i = 0; i < nPixels; i += 3) {
    // A 24-bit BMP stores each pixel as blue, green, red.
    pixels[i] = b;
    pixels[i + 1] = g;
    pixels[i + 2] = r;
  }
  FILE* pFile = fopen(strPath.c_str(), "wb");
  ASSERT_NE(nullptr, pFile);
  fwrite(&fh, sizeof(fh), 1, pFile);
  fwrite(&ih, sizeof(ih), 1, pFile);
  fwrite(pixels.data(), 1, pixels.size(), pFile);
  fclose(pFile);
}

TEST(PortraitImagesWine, FileOrFallbackOnceEachWithSharedIndexes) {
  char szDir[MAX_PATH * 4];
  ASSERT_GT(GetAppDir(szDir, sizeof(szDir)), 0);
  std::string strLobby = std::string(szDir) + "portrait_lobby\\";
  // CreateDirectoryA makes one level at a time, so each parent comes first. The results are not
  // checked: for a folder left by an earlier run the call fails and changes nothing.
  CreateDirectoryA(strLobby.c_str(), nullptr);
  CreateDirectoryA((strLobby + "Share").c_str(), nullptr);
  CreateDirectoryA((strLobby + "Share\\Image").c_str(), nullptr);
  CreateDirectoryA((strLobby + "Share\\Image\\portrait").c_str(), nullptr);
  std::string strFile = (LPCSTR)MakePortraitPath(strLobby.c_str(), 7);
  EXPECT_EQ(strLobby + "Share\\Image\\portrait\\7_0.bmp", strFile);
  WriteBmp(strFile, 200, 10, 10);

  CPortraitImages images;
  ASSERT_TRUE(images.Create());
  HICON hFallback = LoadIconA(nullptr, (LPCSTR)IDI_APPLICATION);
  EXPECT_EQ(-1, images.GetPortraitImage(7));
  EXPECT_EQ(0, images.LoadPortrait(strLobby.c_str(), 7, hFallback));
  EXPECT_EQ(1, images.LoadPortrait(strLobby.c_str(), 8, hFallback));  // no file: the icon
  EXPECT_EQ(0, images.LoadPortrait(strLobby.c_str(), 7, hFallback));  // loaded once
  // With neither a file nor an icon nothing is added, so portrait 9 takes no index.
  EXPECT_EQ(-1, images.LoadPortrait(strLobby.c_str(), 9, nullptr));
  EXPECT_EQ(1, images.GetPortraitImage(8));
  // Four loads leave two images in each list: 7 and 8 added one each, the repeated 7 and the
  // iconless 9 none. One index can serve both lists only while their counts stay equal.
  EXPECT_EQ(2, images.GetLargeList().GetImageCount());
  EXPECT_EQ(2, images.GetSmallList().GetImageCount());

  CSeatTable seats;
  // Portrait 11 has no file, so this seated user's load adds the icon at the next free index, 2.
  seats.GetSeat(2)->nUserId = 5;
  seats.GetSeat(2)->nPortrait = 11;
  seats.GetSeat(3)->nPortrait = 12;  // an empty seat loads nothing
  images.LoadSeatPortraits(seats, strLobby.c_str(), hFallback);
  EXPECT_EQ(2, images.GetPortraitImage(11));
  EXPECT_EQ(-1, images.GetPortraitImage(12));
  remove(strFile.c_str());
}

}  // namespace
