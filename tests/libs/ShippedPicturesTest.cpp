// The shipped skin, resource pictures, faces and portraits: present, loadable, right sizes.
#include "skin/TableSkin.h"
#include "tests/libs/LibTestPaths.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>

namespace {

// Checks the picture files and ini entries that ship with the program against tables of expected
// names and sizes. Skin pictures are fetched through the skin library after the shipped ini is
// applied, while the remaining files are opened directly from the source tree. Sizes come from GDI
// for bitmaps and icons and from the file header for PNGs. Further tests compare single pixels, to
// prove that key colours and painted button faces sit at the expected coordinates. The skin test
// must apply the skin before asking for pictures, and removes it before unloading the library.
struct PictureSize {
  const char* pszName;
  int cx, cy;
};

std::string SkinIni() { return SourcePath("skins\\skin1\\skin.ini"); }

// The default "\x01" is returned when the key or the file is absent, which lets callers tell a
// missing key from one that is present but empty. Values longer than 511 characters are cut.
std::string IniValue(const char* pszSection, const char* pszKey, const std::string& strFile) {
  char sz[512] = "";
  GetPrivateProfileStringA(pszSection, pszKey, "\x01", sz, sizeof(sz), strFile.c_str());
  return sz;
}

// Width and height from a PNG file's header; 0 x 0 when it is not a PNG.
SIZE PngSize(const std::string& strPath) {
  SIZE sz = {0, 0};
  unsigned char b[24];
  FILE* f = fopen(strPath.c_str(), "rb");
  if (f == NULL) return sz;
  size_t n = fread(b, 1, sizeof(b), f);
  fclose(f);
  // A PNG starts with an 8-byte signature, then the first chunk's 4-byte length and its type
  // "IHDR" at offset 12. Width and height follow at 16 and 20, so 24 bytes suffice; a shorter file
  // leaves the size at 0 x 0.
  if (n == sizeof(b) && memcmp(b, "\x89PNG\r\n\x1a\n", 8) == 0 && memcmp(b + 12, "IHDR", 4) == 0) {
    // PNG numbers are big-endian: the bytes 0, 0, 0, 187 give a width of 187.
    sz.cx = (b[16] << 24) | (b[17] << 16) | (b[18] << 8) | b[19];
    sz.cy = (b[20] << 24) | (b[21] << 16) | (b[22] << 8) | b[23];
  }
  return sz;
}

TEST(ShippedSkin, IniHoldsEveryKeyTheClientReads) {
  const char* keys[][2] = {
      {"SKIN", "Name"},           {"DLGBAR", "AdvertLeft"},       {"DLGBAR", "AdvertTop"},
      {"DLGBAR", "BTNWidth"},     {"DLGBAR", "BTNHeight"},        {"DLGBAR", "BTNTopOffset"},
      {"DLGBAR", "BTNInterval"},  {"SPLITTER", "VerWidth"},       {"SPLITTER", "HorHeight"},
      {"FRAMECOLOR", "LeftOut"},  {"FRAMECOLOR", "LeftIn"},       {"FRAMECOLOR", "RightIn"},
      {"FRAMECOLOR", "RightOut"}, {"BitmapResource", "DlgBarBKLeftWidth"},
      {"BitmapResource", "CommDlgBK"}, {"CommColors", "WaitBarfg"}, {"CommColors", "WaitBarbg"},
      {"CommColors", "TableColor"}};
  for (auto& k : keys) {
    std::string v = IniValue(k[0], k[1], SkinIni());
    // Both failures are caught here: "\x01" means the key is absent, an empty string that it has
    // no value.
    EXPECT_TRUE(v != "\x01" && !v.empty()) << "[" << k[0] << "] " << k[1];
  }
  EXPECT_EQ("0 64 0", IniValue("CommColors", "TableColor", SkinIni()));  // the default table colour
  // The default of 0 makes a missing or non-numeric width fail the comparison as well.
  EXPECT_GT(GetPrivateProfileIntA("DLGBAR", "BTNWidth", 0, SkinIni().c_str()), 0);
  EXPECT_GT(GetPrivateProfileIntA("DLGBAR", "BTNHeight", 0, SkinIni().c_str()), 0);
}

TEST(ShippedSkin, EveryNamedPictureLoadsThroughTheLibraryAtItsSize) {
  HMODULE h = LoadLibraryA(WinPath(VORN_TABLESKIN_DLL).c_str());
  ASSERT_TRUE(h != NULL);
  auto pApply = BindExport<PFN_SKINAPPLY>(h, MAKEINTRESOURCEA(TABLESKIN_ORD_APPLY));
  auto pRemove = BindExport<PFN_SKINREMOVE>(h, MAKEINTRESOURCEA(TABLESKIN_ORD_REMOVE));
  auto pGet = BindExport<PFN_SKINPPGETBITMAPRES>(h, "skinppGetBitmapRes");
  auto pGetRes = BindExport<PFN_SKINPPGETRESFROMID>(h, "skinppGetResFromID");
  // Everything below depends on this call, since the library has no pictures to hand out until a
  // skin is applied.
  ASSERT_TRUE(pApply(SkinIni().c_str(), 1));
  const PictureSize pictures[] = {
      {"CardBack_Large0", 71, 96}, {"CardBack_Large1", 71, 96}, {"CardBack_Large2", 71, 96},
      {"CardBack_Large3", 71, 96}, {"CardBack_Small0", 68, 50}, {"CardBack_Small1", 50, 68},
      {"CardBack_Small2", 68, 50}, {"CardBack_Small3", 50, 68}, {"bmpHZhuang", 229, 24},
      {"bmpHXian", 229, 24},       {"bmpSZhuang", 24, 229},     {"bmpSXian", 24, 229},
      {"duo", 56, 20},             {"shao", 56, 20},            {"ThrowCenter", 56, 20},
      {"TableCloth", 64, 64},      {"SplitterVerBK", 8, 32},    {"SplitterHorBK", 32, 6},
      {"OperateBK", 16, 50},       {"CommDlgBK", 310, 74}};
  std::set<std::string> checked;
  for (const PictureSize& p : pictures) {
    // The handle stays with the library, which may return it again for the same name, so the test
    // does not delete it.
    HBITMAP hBmp = pGet(p.pszName);
    ASSERT_TRUE(hBmp != NULL) << p.pszName;
    EXPECT_EQ(p.cx, BitmapSize(hBmp).cx) << p.pszName;
    EXPECT_EQ(p.cy, BitmapSize(hBmp).cy) << p.pszName;
    // Remembers the names that were tested, for the comparison with the ini's own key list further
    // down.
    checked.insert(p.pszName);
  }
  // the play button's face (80 x 30) takes a 56 x 20 face picture at (12, 5)
  SIZE szPlay = BitmapSize(pGetRes(1, 1048, 2));
  // The face ends at 12 + 56 = 68 and 5 + 20 = 25, inside the 80 x 30 button, so none of it is
  // clipped.
  EXPECT_EQ(80, szPlay.cx);
  EXPECT_EQ(30, szPlay.cy);
  EXPECT_GE(szPlay.cx, 12 + 56);
  EXPECT_GE(szPlay.cy, 5 + 20);
  // the enabled play button shows the skin's "ThrowCenter" at (12, 5); the client paints the
  // changing face of the disabled button over the same place of the disabled cell
  HBITMAP hThrow = pGet("ThrowCenter");
  HDC hdcThrow = CreateCompatibleDC(NULL), hdcPlay = CreateCompatibleDC(NULL);
  HGDIOBJ hOldThrow = SelectObject(hdcThrow, hThrow);
  // The two states are tested one after the other through the same device context.
  for (int nState : {TABLESKIN_STATE_NORMAL, TABLESKIN_STATE_PRESSED}) {
    HGDIOBJ hOldPlay = SelectObject(hdcPlay, pGetRes(1, 1048, nState));
    // Counts mismatches over all 56 x 20 = 1120 pixels and reports once per state, instead of one
    // failure per pixel.
    int nDiffer = 0;
    for (int y = 0; y < 20; y++)
      for (int x = 0; x < 56; x++)
        if (GetPixel(hdcThrow, x, y) != GetPixel(hdcPlay, 12 + x, 5 + y)) nDiffer++;
    EXPECT_EQ(0, nDiffer) << "state " << nState;
    // The cell is released before the next one is selected, and a library bitmap must not stay
    // selected when the skin is removed.
    SelectObject(hdcPlay, hOldPlay);
  }
  SelectObject(hdcThrow, hOldThrow);
  DeleteDC(hdcThrow);
  // the operation pane's spare button has no caption: a plain face, nothing drawn on it
  HGDIOBJ hOldSpare = SelectObject(hdcPlay, pGetRes(1, 1003, TABLESKIN_STATE_NORMAL));
  // On the 44 x 26 button (22, 13) is the centre, where a caption would be, and (6, 13) lies on
  // the same row near the left edge. Equal colours mean that nothing covers the centre.
  EXPECT_EQ(GetPixel(hdcPlay, 6, 13), GetPixel(hdcPlay, 22, 13));
  SelectObject(hdcPlay, hOldSpare);
  DeleteDC(hdcPlay);

  // every picture key of the ini is one of the above (nothing unnamed ships unchecked)
  char szKeys[4096];
  // The section arrives as "key=value" strings, each ended by a zero, with one more zero after the
  // last.
  DWORD n = GetPrivateProfileSectionA("BitmapResource", szKeys, sizeof(szKeys), SkinIni().c_str());
  // The step of strlen(p) + 1 skips an entry and its terminator; the loop ends at the empty string
  // that closes the list or at the returned length.
  for (const char* p = szKeys; p < szKeys + n && *p; p += strlen(p) + 1) {
    const char* pszEq = strchr(p, '=');
    if (pszEq == NULL) continue;
    std::string strKey(p, pszEq);
    // This key holds a number, not a picture name, so it has no entry in the table above.
    if (strKey == "DlgBarBKLeftWidth") continue;
    EXPECT_EQ(1u, checked.count(strKey)) << strKey;
  }
  // the buttons the project draws: four equal cells per strip, at the sizes the table places them
  const int buttons[][3] = {{1046, 95, 35}, {1048, 80, 30}, {1051, 28, 27}, {1052, 28, 27}, {1053, 28, 27},
                            {1054, 28, 27}, {1056, 79, 25}, {1057, 54, 25}, {1058, 54, 25}, {1059, 79, 25},
                            {1069, 54, 25}, {1001, 44, 26}, {1002, 44, 26}, {1003, 44, 26}, {1004, 44, 26},
                            {1087, 64, 27}};
  for (auto& b : buttons) {
    // All four states are requested, because each is a separate cell and the library returns a
    // separate bitmap for it.
    for (int nState = 1; nState <= 4; ++nState) {
      SIZE sz = BitmapSize(pGetRes(1, b[0], nState));
      EXPECT_EQ(b[1], sz.cx) << b[0] << " state " << nState;
      EXPECT_EQ(b[2], sz.cy) << b[0] << " state " << nState;
    }
  }
  // Removing the skin calls into the library, so it must come before FreeLibrary, after which the
  // function pointers are no longer valid.
  pRemove();
  FreeLibrary(h);
}

TEST(ShippedSkin, PngPicturesAndIcon) {
  const PictureSize pngs[] = {{"chatup.png", 187, 144},   {"chatright.png", 187, 144},
                              {"chatbottom.png", 187, 144}, {"waitsolo0.png", 295, 28},
                              {"waitsolo1.png", 295, 28}, {"waitsolo2.png", 295, 28},
                              {"waitsolo3.png", 295, 28}};
  for (const PictureSize& p : pngs) {
    // LoadImage does not read PNG files, hence the header reader. It checks the declared size only
    // and does not decode the image data.
    SIZE sz = PngSize(SourcePath((std::string("skins\\skin1\\") + p.pszName).c_str()));
    EXPECT_EQ(p.cx, sz.cx) << p.pszName;
    EXPECT_EQ(p.cy, sz.cy) << p.pszName;
  }
  // With a size of 0 x 0, LR_DEFAULTSIZE selects the system's standard icon size; without the flag
  // the icon's own size would be used.
  HICON hIcon = (HICON)LoadImageA(NULL, SourcePath("skins\\skin1\\skin.ico").c_str(), IMAGE_ICON, 0, 0,
                                  LR_LOADFROMFILE | LR_DEFAULTSIZE);
  EXPECT_TRUE(hIcon != NULL);
  if (hIcon != NULL) DestroyIcon(hIcon);
}

TEST(ShippedResources, ClientBitmapsAndIcons) {
  const PictureSize bitmaps[] = {
      {"res\\bitmaps\\bmp160_clock_digits.bmp", 143, 23},   {"res\\bitmaps\\bmp162_default_portrait.bmp", 32, 32},
      {"res\\bitmaps\\bmp289_table_centre.bmp", 248, 197},  {"res\\bitmaps\\bmp290_info_panel.bmp", 149, 95},
      {"res\\bitmaps\\bmp291_banker_icon.bmp", 24, 24},     {"res\\bitmaps\\bmp292_result_board.bmp", 272, 322},
      {"res\\bitmaps\\bmp294_ready_mark.bmp", 86, 39},      {"res\\bitmaps\\bmp295_offline_mark.bmp", 37, 39},
      {"res\\bitmaps\\bmp298_panel_digits.bmp", 182, 20}};
  for (const PictureSize& p : bitmaps) {
    // A file that is missing or unreadable comes back as 0 x 0, so it fails the size comparison
    // and needs no separate check.
    SIZE sz = BitmapFileSize(SourcePath(p.pszName));
    EXPECT_EQ(p.cx, sz.cx) << p.pszName;
    EXPECT_EQ(p.cy, sz.cy) << p.pszName;
  }
  const char* icons[] = {"res\\icons\\icon128_app.ico", "res\\icons\\icon151_portrait.ico",
                         "res\\icons\\icon152_face.ico"};
  for (const char* pszIcon : icons) {
    for (int nSize : {16, 32}) {
      HICON h = (HICON)LoadImageA(NULL, SourcePath(pszIcon).c_str(), IMAGE_ICON, nSize, nSize, LR_LOADFROMFILE);
      ASSERT_TRUE(h != NULL) << pszIcon;
      ICONINFO ii;
      ASSERT_TRUE(GetIconInfo(h, &ii));
      // Only the width is compared: the mask of a black-and-white icon holds two images one above
      // the other and is twice as high.
      EXPECT_EQ(nSize, BitmapSize(ii.hbmMask).cx) << pszIcon;
      // GetIconInfo creates new bitmaps that belong to the caller, and DestroyIcon does not free
      // them. The colour bitmap is NULL for a black-and-white icon.
      DeleteObject(ii.hbmMask);
      if (ii.hbmColor != NULL) DeleteObject(ii.hbmColor);
      DestroyIcon(h);
    }
  }
}

// Colours of a picture file, read pixel by pixel.
class CPictureFile {
public:
  // The bitmap stays selected for the object's whole life, so pixel reads need no further setup.
  // When loading fails the object still exists; callers ask IsLoaded before reading.
  explicit CPictureFile(const std::string& strPath)
      : m_h((HBITMAP)LoadImageA(NULL, strPath.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE)),
        m_hdc(CreateCompatibleDC(NULL)) {
    m_hOld = SelectObject(m_hdc, m_h);
  }
  ~CPictureFile() {
    // The bitmap must leave the device context before it is deleted, since GDI does not delete a
    // bitmap that is still selected.
    SelectObject(m_hdc, m_hOld);
    DeleteDC(m_hdc);
    DeleteObject(m_h);
  }
  BOOL IsLoaded() const { return m_h != NULL; }
  // Coordinates outside the picture give CLR_INVALID, which equals none of the key colours.
  COLORREF At(int x, int y) const { return GetPixel(m_hdc, x, y); }
  int Count(COLORREF cr) const {
    SIZE sz = BitmapSize(m_h);
    int n = 0;
    for (int y = 0; y < sz.cy; ++y)
      for (int x = 0; x < sz.cx; ++x) n += At(x, y) == cr ? 1 : 0;
    return n;
  }

private:
  HBITMAP m_h;
  HDC m_hdc;
  HGDIOBJ m_hOld;
};

TEST(ShippedResources, KeyColoursSitWhereTheClientKeysThem) {
  const COLORREF kMagenta = RGB(255, 0, 255), kGreen = RGB(0, 255, 0), kPanel = 15471085;
  struct KeyAt {
    const char* pszFile;
    int x, y;
    COLORREF crKey;
  } keys[] = {{"res\\bitmaps\\bmp160_clock_digits.bmp", 0, 0, kGreen},
              {"res\\bitmaps\\bmp160_clock_digits.bmp", 140, 10, kGreen},  // past the ten digits
              {"res\\bitmaps\\bmp290_info_panel.bmp", 0, 0, kPanel},
              {"res\\bitmaps\\bmp292_result_board.bmp", 0, 0, kMagenta},
              {"res\\bitmaps\\bmp294_ready_mark.bmp", 0, 0, kMagenta},
              {"res\\bitmaps\\bmp295_offline_mark.bmp", 0, 0, kMagenta},
              {"res\\bitmaps\\bmp298_panel_digits.bmp", 0, 0, kMagenta},
              {"skins\\skin1\\bmpHZhuang.bmp", 0, 0, kMagenta},
              {"skins\\skin1\\bmpSXian.bmp", 0, 228, kMagenta}};
  // The match is exact, so a key pixel that is one shade off fails. The last row reads (0, 228),
  // the bottom left corner of a picture 24 wide and 229 high.
  for (const KeyAt& k : keys) {
    CPictureFile pic(SourcePath(k.pszFile));
    ASSERT_TRUE(pic.IsLoaded()) << k.pszFile;
    EXPECT_EQ(k.crKey, pic.At(k.x, k.y)) << k.pszFile << " at " << k.x << "," << k.y;
  }
  // the table centre is opaque: neither magenta nor the colour 0xCC0020 occurs in it, so it
  // looks the same whichever of the two it is keyed with
  CPictureFile centre(SourcePath("res\\bitmaps\\bmp289_table_centre.bmp"));
  ASSERT_TRUE(centre.IsLoaded());
  EXPECT_EQ(0, centre.Count(kMagenta));
  EXPECT_EQ(0, centre.Count((COLORREF)0xCC0020));
}

TEST(ShippedLobbyFolder, FacesWithRemarksAndPortraits) {
  std::string strFaces = SourcePath("share\\Image\\face\\");
  int nFaces = 0;
  for (int n = 1; n <= 256; ++n) {
    std::string strFile = strFaces + std::to_string(n) + ".bmp";
    // Numbering must run from 1 without gaps: if 13.bmp were absent, the loop would stop with 12
    // faces and not look at 14.bmp.
    if (GetFileAttributesA(strFile.c_str()) == INVALID_FILE_ATTRIBUTES) break;
    SIZE sz = BitmapFileSize(strFile);
    EXPECT_EQ(20, sz.cx) << strFile;  // the face picker's image list is 20 x 20
    EXPECT_EQ(20, sz.cy) << strFile;
    // The remark's key is the same number as the file name, so a face added without a line in
    // face.ini fails here.
    std::string strRemark = IniValue("Remark", std::to_string(n).c_str(), strFaces + "face.ini");
    EXPECT_TRUE(strRemark != "\x01" && !strRemark.empty()) << "remark of face " << n;
    ++nFaces;
  }
  EXPECT_GE(nFaces, 12);
  // The numbers run from 0 to 106 and there is no early exit: a missing portrait is reported as 0
  // x 0 and the remaining ones are still checked.
  for (int p = 0; p < 107; ++p) {  // every portrait number a masked room hands out
    std::string strFile = SourcePath("share\\Image\\portrait\\") + std::to_string(p) + "_0.bmp";
    SIZE sz = BitmapFileSize(strFile);
    EXPECT_EQ(32, sz.cx) << strFile;
    EXPECT_EQ(32, sz.cy) << strFile;
  }
}

}  // namespace
