// Transparent copies, tiling and measuring on 32-bit memory bitmaps; a missing sound; the
// shared fenu.ini and the machine id.
#include "framework/FrameworkDrawing.h"
#include "framework/FrameworkHelpers.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

const COLORREF kKey = RGB(255, 0, 255);
const COLORREF kRed = RGB(255, 0, 0);
const COLORREF kBlue = RGB(0, 0, 255);
const COLORREF kGreen = RGB(0, 255, 0);

// A memory DC over a 32-bit DIB section filled with one colour.
struct Canvas {
  HDC hdc;
  HBITMAP hBitmap;
  HGDIOBJ hOld;
  Canvas(int w, int h, COLORREF cr) {
    BITMAPINFO bi = {};
    bi.bmiHeader.biSize = sizeof(bi.bmiHeader);
    bi.bmiHeader.biWidth = w;
    bi.bmiHeader.biHeight = -h;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    void* pBits = nullptr;
    hdc = CreateCompatibleDC(nullptr);
    hBitmap = CreateDIBSection(hdc, &bi, DIB_RGB_COLORS, &pBits, nullptr, 0);
    hOld = SelectObject(hdc, hBitmap);
    RECT rc = {0, 0, w, h};
    Fill(rc, cr);
  }
  ~Canvas() {
    SelectObject(hdc, hOld);
    DeleteObject(hBitmap);
    DeleteDC(hdc);
  }
  void Fill(const RECT& rc, COLORREF cr) {
    HBRUSH h = CreateSolidBrush(cr);
    FillRect(hdc, &rc, h);
    DeleteObject(h);
  }
  COLORREF At(int x, int y) const { return GetPixel(hdc, x, y); }
};

TEST(DrawingWine, KeyColourLeavesTheTarget) {
  Canvas src(4, 4, kKey), dest(8, 8, kBlue);
  RECT rcRed = {2, 2, 4, 4};
  src.Fill(rcRed, kRed);
  TransparentBltDC(dest.hdc, 1, 1, 4, 4, src.hdc, 0, 0, kKey);
  EXPECT_EQ(kBlue, dest.At(1, 1));  // key
  EXPECT_EQ(kRed, dest.At(3, 3));
  EXPECT_EQ(kRed, dest.At(4, 4));
  EXPECT_EQ(kBlue, dest.At(5, 5));  // outside the region
  // From a source offset, and from a bitmap's corner.
  Canvas dest2(8, 8, kBlue);
  TransparentBltDC(dest2.hdc, 0, 0, 2, 2, src.hdc, 2, 2, kKey);
  EXPECT_EQ(kRed, dest2.At(0, 0));
  SelectObject(src.hdc, src.hOld);
  TransparentBltBitmap(dest2.hdc, 4, 4, 4, 4, src.hBitmap, kKey);
  src.hOld = SelectObject(src.hdc, src.hBitmap);
  EXPECT_EQ(kBlue, dest2.At(4, 4));
  EXPECT_EQ(kRed, dest2.At(6, 6));
}

TEST(DrawingWine, MaskBlackCopiesWhiteKeeps) {
  Canvas src(4, 4, kRed), dest(4, 4, kBlue);
  HDC hdcMask = CreateCompatibleDC(nullptr);
  HBITMAP hMask = CreateBitmap(4, 4, 1, 1, nullptr);
  HGDIOBJ hOld = SelectObject(hdcMask, hMask);
  PatBlt(hdcMask, 0, 0, 4, 4, WHITENESS);
  PatBlt(hdcMask, 2, 0, 2, 4, BLACKNESS);
  TransparentBltMask(dest.hdc, 0, 0, 2, 2, src.hdc, hdcMask, 1, 1);
  EXPECT_EQ(kBlue, dest.At(0, 0));  // mask (1, 1) white
  EXPECT_EQ(kRed, dest.At(1, 0));   // mask (2, 1) black
  SelectObject(hdcMask, hOld);
  DeleteObject(hMask);
  DeleteDC(hdcMask);
}

TEST(DrawingWine, TilesAnchorAtTheOrigin) {
  Canvas tile(3, 2, kRed), dest(10, 10, kBlue);
  RECT rcGreen = {0, 0, 1, 1};
  tile.Fill(rcGreen, kGreen);  // the tile's top-left pixel marks the grid
  SelectObject(tile.hdc, tile.hOld);
  RECT rc = {2, 1, 9, 8};
  TileBitmap(dest.hdc, rc, tile.hBitmap, kBlue);
  tile.hOld = SelectObject(tile.hdc, tile.hBitmap);
  struct { int x, y; COLORREF cr; } cases[] = {
      {3, 2, kGreen}, {6, 4, kGreen}, {6, 6, kGreen}, {2, 1, kRed}, {4, 3, kRed},
      {1, 1, kBlue}, {9, 4, kBlue}, {3, 8, kBlue}};
  for (const auto& c : cases) EXPECT_EQ(c.cr, dest.At(c.x, c.y)) << c.x << "," << c.y;
  RECT rcAll = {0, 0, 4, 4};
  TileBitmap(dest.hdc, rcAll, nullptr, kGreen);
  EXPECT_EQ(kGreen, dest.At(0, 0));
  EXPECT_EQ(kGreen, dest.At(3, 3));
}

TEST(DrawingWine, TextSizeRestoresTheFont) {
  HDC hdc = CreateCompatibleDC(nullptr);
  HFONT hBig = CreateFontA(-40, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "Arial");
  HGDIOBJ hBefore = GetCurrentObject(hdc, OBJ_FONT);
  SIZE big = GetTextSize(hdc, hBig, "WWWW");
  SIZE small = GetTextSize(hdc, nullptr, "WWWW");
  EXPECT_EQ(hBefore, GetCurrentObject(hdc, OBJ_FONT));
  EXPECT_GT(big.cx, small.cx);
  EXPECT_GE(big.cy, 40);
  DeleteObject(hBig);
  DeleteDC(hdc);
}

TEST(SoundWine, MissingResourcePlaysNothing) {
  EXPECT_FALSE(PlayResourceSound(54321));
  EXPECT_FALSE(PlayResourceSoundEx(54321, 0));
}

}  // namespace

namespace {

TEST(FoldersWine, FenuIniInTheSystemFolderAndAStableMachineId) {
  char szSystem[MAX_PATH];
  ASSERT_GT(GetSystemDirectoryA(szSystem, sizeof(szSystem)), 0u);
  EXPECT_STREQ((std::string(szSystem) + "\\fenu.ini").c_str(), (LPCSTR)GetFenuIniPath());
  char szId[MACHINE_ID_SIZE], szAgain[MACHINE_ID_SIZE];
  GetMachineId(szId);
  GetMachineId(szAgain);
  EXPECT_GT(strlen(szId), 0u);
  EXPECT_LE(strlen(szId), 31u);
  EXPECT_STREQ(szId, szAgain);
}

}  // namespace
