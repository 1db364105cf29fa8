// cardfaces.dll under Wine: 58 pictures at their sizes, legible faces, and a contact sheet.
#include "tests/libs/LibTestPaths.h"

#include <gtest/gtest.h>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include <set>
#include <string>
#include <vector>

namespace {

// Checks the bitmaps of the card library by loading them from its resources and reading their
// pixels back. The suite loads the library once into a shared handle, and the tests fetch pictures
// by resource number through the fixture. Pixels turns a bitmap into plain colour values, on which
// the small colour predicates and the ink counter work. The last test draws the whole set on one
// sheet and writes it as a PNG for viewing.
const int kFirstFace = 28600;

// The picture's pixels as 32-bit BGRX rows, top row first.
std::vector<DWORD> Pixels(HBITMAP h, int cx, int cy) {
  std::vector<DWORD> px((size_t)cx * cy);
  BITMAPINFO bi = {};
  bi.bmiHeader.biSize = sizeof(bi.bmiHeader);
  bi.bmiHeader.biWidth = cx;
  // A negative height asks for top-down rows; with a positive one row 0 would be the bottom of the
  // card and the corner checks would look at the wrong ends.
  bi.bmiHeader.biHeight = -cy;
  bi.bmiHeader.biPlanes = 1;
  bi.bmiHeader.biBitCount = 32;
  HDC hdc = GetDC(NULL);
  GetDIBits(hdc, h, 0, cy, px.data(), &bi, DIB_RGB_COLORS);
  ReleaseDC(NULL, hdc);
  // The fourth byte of a 32-bit pixel carries no colour, so it is cleared to let whole values be
  // compared with == against constants such as kCyan.
  for (DWORD& p : px) p &= 0xFFFFFF;
  return px;
}

// A DIB pixel is 0xRRGGBB when read as a DWORD, the reverse of a COLORREF, so GetRValue and its
// kin would swap red and blue here.
BYTE R(DWORD p) { return (BYTE)(p >> 16); }
BYTE G(DWORD p) { return (BYTE)(p >> 8); }
BYTE B(DWORD p) { return (BYTE)p; }
const DWORD kCyan = 0x00FFFF;  // outside the rounded corners (COLORREF 0xFFFF00)

// Cyan has a red part of 0 and would pass the darkness test, hence its explicit exclusion. Pure
// red counts as ink too, because its green and blue are below 160.
BOOL IsInk(DWORD p) { return p != kCyan && (R(p) < 160 || G(p) < 160 || B(p) < 160); }
BOOL IsRed(DWORD p) { return R(p) > 150 && G(p) < 90 && B(p) < 90; }

// The right and bottom bounds are exclusive: x from 1 to 15 covers the 14 columns 1 to 14.
int InkIn(const std::vector<DWORD>& px, int cx, int x0, int y0, int x1, int y1) {
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) n += IsInk(px[(size_t)y * cx + x]) ? 1 : 0;
  return n;
}

class CardFacesTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    s_hLib = LoadLibraryA(WinPath(VORN_CARDFACES_DLL).c_str());
    ASSERT_TRUE(s_hLib != NULL);
  }
  static void TearDownTestSuite() { FreeLibrary(s_hLib); }
  // The caller owns the returned bitmap and deletes it.
  static HBITMAP Load(int nId) { return LoadBitmapA(s_hLib, MAKEINTRESOURCEA(nId)); }
  static HMODULE s_hLib;
};
HMODULE CardFacesTest::s_hLib = NULL;

TEST_F(CardFacesTest, AllPicturesLoadAtTheirSizes) {
  struct Expect {
    int nFirst, nLast, cx, cy, nBits;
  } expect[] = {{28600, 28653, 71, 96, 0}, {28596, 28596, 71, 96, 0}, {28597, 28597, 71, 96, 1},
                {28598, 28598, 68, 50, 1}, {28599, 28599, 50, 68, 1}};
  // The ranges add up to 54 faces plus 4 single pictures, which is the total of 58 expected at the
  // end.
  int nLoaded = 0;
  for (const Expect& e : expect) {
    for (int id = e.nFirst; id <= e.nLast; ++id) {
      HBITMAP h = Load(id);
      ASSERT_TRUE(h != NULL) << id;
      BITMAP bm;
      GetObjectA(h, sizeof(bm), &bm);
      EXPECT_EQ(e.cx, bm.bmWidth) << id;
      EXPECT_EQ(e.cy, bm.bmHeight) << id;
      if (e.nBits == 1) {
        // stored as a 1-bit picture; whatever depth the system loads it at, only black and white
        HRSRC hRes = FindResourceA(s_hLib, MAKEINTRESOURCEA(id), (LPCSTR)RT_BITMAP);
        ASSERT_TRUE(hRes != NULL) << id;
        // A bitmap resource has no file header; it starts directly with the BITMAPINFOHEADER, so
        // the stored depth can be read from its first bytes.
        const BITMAPINFOHEADER* pbi = (const BITMAPINFOHEADER*)LockResource(LoadResource(s_hLib, hRes));
        EXPECT_EQ(1, pbi->biBitCount) << id;
        int nGrey = 0;
        for (DWORD p : Pixels(h, e.cx, e.cy)) nGrey += (p != 0 && p != 0xFFFFFF) ? 1 : 0;
        EXPECT_EQ(0, nGrey) << id;
      }
      DeleteObject(h);
      ++nLoaded;
    }
  }
  EXPECT_EQ(58, nLoaded);
}

TEST_F(CardFacesTest, FacesAreLegibleDistinctAndFitTheMask) {
  HBITMAP hMask = Load(28597);
  std::vector<DWORD> mask = Pixels(hMask, 71, 96);
  DeleteObject(hMask);
  std::set<std::vector<DWORD>> seen;
  for (int i = 0; i < 54; ++i) {
    HBITMAP h = Load(kFirstFace + i);
    std::vector<DWORD> px = Pixels(h, 71, 96);
    DeleteObject(h);
    // The whole pixel vector is the set's key, so a single differing pixel is enough to make two
    // faces distinct.
    EXPECT_TRUE(seen.insert(px).second) << "face " << i << " repeats another";
    int nRed = 0, nOffMask = 0;
    for (size_t k = 0; k < px.size(); ++k) {
      // the face is cyan exactly where the mask is white (outside the card)
      if ((mask[k] == 0xFFFFFF) != (px[k] == kCyan)) ++nOffMask;
      if (mask[k] != 0xFFFFFF && IsRed(px[k])) ++nRed;
    }
    EXPECT_EQ(0, nOffMask) << "face " << i;
    // rank and suit in the left 14 pixels (all a fanned hand shows) and in the opposite corner
    int nTopLeft = InkIn(px, 71, 1, 1, 15, 31);
    // This is the first rectangle turned by 180 degrees on a 71 x 96 card: column 1 maps to 69 and
    // row 1 to 94. Both areas hold 14 x 30 pixels, so their counts compare directly.
    int nBottomRight = InkIn(px, 71, 56, 65, 70, 95);
    EXPECT_GT(nTopLeft, 40) << "face " << i;
    EXPECT_GT(nBottomRight, 40) << "face " << i;
    // The tolerance grows with the ink: with 90 pixels at the top left, the difference must stay
    // below 90 / 3 + 5 = 35.
    EXPECT_LT(abs(nTopLeft - nBottomRight), nTopLeft / 3 + 5) << "face " << i << " corners differ";
    if (i < 52) {
      // Thirteen faces per suit: face 30 gives 30 / 13 = 2, a red suit.
      int nSuit = i / 13;
      BOOL bRedSuit = nSuit == 0 || nSuit == 2;
      if (bRedSuit) {
        EXPECT_GT(nRed, 30) << "face " << i;
      } else {
        EXPECT_EQ(0, nRed) << "face " << i;
      }
    } else {
      BOOL bBig = i == 53;  // the big joker is red, the small one black
      if (bBig) {
        EXPECT_GT(nRed, 30);
      } else {
        EXPECT_EQ(0, nRed);
      }
    }
  }
}

TEST_F(CardFacesTest, ContactSheetIsSaved) {
  const int kCellX = 75, kCellY = 100, kCols = 13, kRows = 5;
  int cx = kCols * kCellX + 4, cy = kRows * kCellY + 4;
  HDC hScreen = GetDC(NULL);
  HDC hSheet = CreateCompatibleDC(hScreen);
  HBITMAP hSheetBmp = CreateCompatibleBitmap(hScreen, cx, cy);
  ReleaseDC(NULL, hScreen);
  HGDIOBJ hOldSheet = SelectObject(hSheet, hSheetBmp);
  HBRUSH hFelt = CreateSolidBrush(RGB(0, 90, 30));
  RECT rc = {0, 0, cx, cy};
  FillRect(hSheet, &rc, hFelt);
  DeleteObject(hFelt);
  HDC hCard = CreateCompatibleDC(hSheet);
  std::vector<int> order;
  for (int i = 0; i < 54; ++i) order.push_back(kFirstFace + i);
  for (int id = 28596; id <= 28599; ++id) order.push_back(id);
  for (size_t n = 0; n < order.size(); ++n) {
    HBITMAP h = Load(order[n]);
    ASSERT_TRUE(h != NULL);
    BITMAP bm;
    GetObjectA(h, sizeof(bm), &bm);
    int nCell = (int)n;
    // Cells fill row by row. Entry 54, the first picture after the faces, lands in column 2 of row
    // 4, at x = 154 and y = 404.
    int x = 4 + (nCell % kCols) * kCellX, y = 4 + (nCell / kCols) * kCellY;
    HGDIOBJ hOld = SelectObject(hCard, h);
    // When a 1-bit source is copied to a colour surface, GDI paints its 0 bits in the target's
    // text colour and its 1 bits in the background colour, so black and white must be set here.
    SetTextColor(hSheet, RGB(0, 0, 0));
    SetBkColor(hSheet, RGB(255, 255, 255));
    BitBlt(hSheet, x, y, bm.bmWidth, bm.bmHeight, hCard, 0, 0, SRCCOPY);
    SelectObject(hCard, hOld);
    DeleteObject(h);
  }
  DeleteDC(hCard);
  // GetDIBits requires a bitmap that is not selected into a device context, so the sheet is taken
  // out before Pixels reads it.
  SelectObject(hSheet, hOldSheet);
  DeleteDC(hSheet);
  std::vector<DWORD> px = Pixels(hSheetBmp, cx, cy);
  DeleteObject(hSheetBmp);
  std::vector<unsigned char> rgb;
  rgb.reserve(px.size() * 3);
  for (DWORD p : px) {
    rgb.push_back(R(p));
    rgb.push_back(G(p));
    rgb.push_back(B(p));
  }
  std::string strDir = WinPath(VORN_TEST_BINARY_DIR) + "\\artifacts";
  CreateDirectoryA(strDir.c_str(), NULL);
  std::string strFile = strDir + "\\cardfaces-contact-sheet.png";
  ASSERT_TRUE(stbi_write_png(strFile.c_str(), cx, cy, 3, rgb.data(), cx * 3) != 0);
  FILE* f = fopen(strFile.c_str(), "rb");
  ASSERT_TRUE(f != NULL);
  fseek(f, 0, SEEK_END);
  EXPECT_GT(ftell(f), 10000);
  fclose(f);
}

}  // namespace
