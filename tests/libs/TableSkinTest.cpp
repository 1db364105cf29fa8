// tableskin.dll under Wine: exports by ordinal and name, skins applied from a scratch folder.
#include "skin/TableSkin.h"
#include "tests/libs/LibTestPaths.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// Drives the skin library through its exported functions, using two small skins generated in the
// temp folder. The suite's setup fills one shared table of function pointers and writes the
// bitmaps and ini files, and the tests apply a skin and examine the returned handles by size,
// pixel colour and GDI object type. After each test the skin is removed, so tests start without
// one whatever their order. The cases also cover refused names, cells cut from button strips, the
// lifetime of pictures across a switch, and the library's memory of windows.
struct SkinLib {
  HMODULE h = NULL;
  PFN_SKINAPPLY pApply = NULL;
  PFN_SKINREMOVE pRemove = NULL;
  PFN_SKINSWITCH pSwitch = NULL;
  PFN_SKINFRAMECREATED pFrame = NULL;
  PFN_SKINCONTROLHIDDEN pHidden = NULL;
  PFN_SKINPPGETBITMAPRES pGetBitmap = NULL;
  PFN_SKINPPGETRESFROMID pGetRes = NULL;
  PFN_SKINPPSETBACKGROUNDDC pSetBack = NULL;
  PFN_SKINPPGETBACKGROUNDDC pGetBack = NULL;
  PFN_SKINPPSETDIALOGERASEBKGND pSetErase = NULL;
  PFN_SKINPPGETDIALOGERASEBKGND pGetErase = NULL;
};

// A 24-bit BMP file of one colour.
// A picture of equal vertical bands, from the left, one per colour.
void WriteBands(const std::string& strPath, int cx, int cy, const std::vector<COLORREF>& bands) {
  // BMP rows are padded to a multiple of 4 bytes: 30 pixels take 90 bytes and the stride becomes
  // 92.
  int nStride = (cx * 3 + 3) & ~3;
  BITMAPFILEHEADER bf = {};
  BITMAPINFOHEADER bi = {};
  bi.biSize = sizeof(bi);
  bi.biWidth = cx;
  bi.biHeight = cy;
  bi.biPlanes = 1;
  bi.biBitCount = 24;
  bf.bfType = 0x4D42;
  bf.bfOffBits = sizeof(bf) + sizeof(bi);
  // A 30 x 30 picture gives 54 bytes of headers plus 92 * 30 = 2814 bytes in all.
  bf.bfSize = bf.bfOffBits + nStride * cy;
  FILE* f = fopen(strPath.c_str(), "wb");
  // A fatal assertion returns from the current function only and needs a void return type. The
  // caller goes on after it, with the failure recorded.
  ASSERT_TRUE(f != NULL) << strPath;
  fwrite(&bf, sizeof(bf), 1, f);
  fwrite(&bi, sizeof(bi), 1, f);
  std::string row(nStride, '\0');
  for (int x = 0; x < cx; ++x) {
    // Scales the column to a band number: with four bands on 160 pixels, column 39 gives 39 * 4 /
    // 160 = 0 and column 40 gives 1. The list must hold at least one colour.
    COLORREF cr = bands[x * bands.size() / cx];
    // 24-bit BMP pixels are stored blue first, then green, then red.
    row[x * 3] = (char)GetBValue(cr);
    row[x * 3 + 1] = (char)GetGValue(cr);
    row[x * 3 + 2] = (char)GetRValue(cr);
  }
  // One row serves for the whole height because the bands are vertical; the bottom-up order of BMP
  // rows therefore makes no difference.
  for (int y = 0; y < cy; ++y) fwrite(row.data(), 1, nStride, f);
  fclose(f);
}

void WriteBmp(const std::string& strPath, int cx, int cy, COLORREF cr) {
  WriteBands(strPath, cx, cy, std::vector<COLORREF>(1, cr));
}

// The bitmap must not be selected into another device context during the call, as GDI allows a
// bitmap in only one at a time. It is released again before returning, so the caller can go on
// using it.
COLORREF PixelOf(HBITMAP h, int x, int y) {
  HDC hdc = CreateCompatibleDC(NULL);
  HGDIOBJ hOld = SelectObject(hdc, h);
  COLORREF cr = GetPixel(hdc, x, y);
  SelectObject(hdc, hOld);
  DeleteDC(hdc);
  return cr;
}

class TableSkinTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    s_lib.h = LoadLibraryA(WinPath(VORN_TABLESKIN_DLL).c_str());
    ASSERT_TRUE(s_lib.h != NULL);
    s_lib.pApply = BindExport<PFN_SKINAPPLY>(s_lib.h, MAKEINTRESOURCEA(TABLESKIN_ORD_APPLY));
    s_lib.pRemove = BindExport<PFN_SKINREMOVE>(s_lib.h, MAKEINTRESOURCEA(TABLESKIN_ORD_REMOVE));
    s_lib.pSwitch = BindExport<PFN_SKINSWITCH>(s_lib.h, MAKEINTRESOURCEA(TABLESKIN_ORD_SWITCH));
    s_lib.pFrame = BindExport<PFN_SKINFRAMECREATED>(s_lib.h, MAKEINTRESOURCEA(TABLESKIN_ORD_FRAMECREATED));
    s_lib.pHidden = BindExport<PFN_SKINCONTROLHIDDEN>(s_lib.h, MAKEINTRESOURCEA(TABLESKIN_ORD_CONTROLHIDDEN));
    s_lib.pGetBitmap = BindExport<PFN_SKINPPGETBITMAPRES>(s_lib.h, "skinppGetBitmapRes");
    s_lib.pGetRes = BindExport<PFN_SKINPPGETRESFROMID>(s_lib.h, "skinppGetResFromID");
    s_lib.pSetBack = BindExport<PFN_SKINPPSETBACKGROUNDDC>(s_lib.h, "skinppSetBackgroundDC");
    s_lib.pGetBack = BindExport<PFN_SKINPPGETBACKGROUNDDC>(s_lib.h, "skinppGetBackgroundDC");
    s_lib.pSetErase = BindExport<PFN_SKINPPSETDIALOGERASEBKGND>(s_lib.h, "skinppSetDialogEraseBkgnd");
    s_lib.pGetErase = BindExport<PFN_SKINPPGETDIALOGERASEBKGND>(s_lib.h, "skinppGetDialogEraseBkgnd");

    // A scratch skin: two pictures, a picture one folder up, a strip of four button cells.
    char szTemp[MAX_PATH];
    GetTempPathA(MAX_PATH, szTemp);
    // GetTempPathA returns a path that ends in a backslash, so the folder name is appended
    // directly.
    s_strRoot = std::string(szTemp) + "vorn_skin_test\\";
    CreateDirectoryA(s_strRoot.c_str(), NULL);
    CreateDirectoryA((s_strRoot + "skinA").c_str(), NULL);
    CreateDirectoryA((s_strRoot + "skinB").c_str(), NULL);
    // The two cloth pictures differ in size, 64 x 48 here and 32 x 32 in skinB, which lets the
    // switch test tell which skin a handle came from.
    WriteBmp(s_strRoot + "skinA\\cloth.bmp", 64, 48, RGB(0, 100, 0));
    WriteBmp(s_strRoot + "skinA\\plate.bmp", 229, 24, RGB(200, 0, 0));
    WriteBmp(s_strRoot + "outside.bmp", 8, 8, RGB(1, 2, 3));
    WriteBmp(s_strRoot + "skinA\\button.bmp", 320, 30, RGB(0, 0, 200));
    // 30 pixels do not divide into four equal cells, so this strip must be refused.
    WriteBmp(s_strRoot + "skinA\\odd.bmp", 30, 30, RGB(0, 0, 200));
    // Four colours on 160 pixels give cells of 40, each recognisable by its colour.
    WriteBands(s_strRoot + "skinA\\states.bmp", 160, 20,
               {RGB(100, 100, 100), RGB(0, 160, 0), RGB(0, 220, 0), RGB(0, 60, 0)});
    WriteBmp(s_strRoot + "skinB\\cloth.bmp", 32, 32, RGB(0, 0, 100));
    // The blanks around the name are deliberate input: the picture has to load in spite of them.
    WriteIni("skinA", "TableCloth", "  cloth.bmp  ");
    WriteIni("skinA", "bmpHZhuang", "plate.bmp");
    // The target really exists, so a NULL for this key shows that the path was refused and not
    // merely that the file was absent. The same holds for the absolute path below.
    WriteIni("skinA", "Escape", "..\\outside.bmp");
    WriteIni("skinA", "Absolute", (s_strRoot + "outside.bmp").c_str());
    WriteIni("skinA", "Missing", "nothere.bmp");
    WritePrivateProfileStringA("ButtonResource", "1048", "button.bmp", (s_strRoot + "skinA\\skin.ini").c_str());
    WritePrivateProfileStringA("ButtonResource", "1049", "odd.bmp", (s_strRoot + "skinA\\skin.ini").c_str());
    WritePrivateProfileStringA("ButtonResource", "1087", "states.bmp", (s_strRoot + "skinA\\skin.ini").c_str());
    WriteIni("skinB", "TableCloth", "cloth.bmp");
  }

  static void TearDownTestSuite() {
    const char* files[] = {"skinA\\cloth.bmp", "skinA\\plate.bmp", "skinA\\button.bmp", "skinA\\odd.bmp",
                           "skinA\\states.bmp", "skinA\\skin.ini",  "skinB\\cloth.bmp", "skinB\\skin.ini",   "outside.bmp"};
    // RemoveDirectoryA removes empty folders only, so a file added in the setup must be added to
    // this list too, or the scratch folder stays behind.
    for (const char* pszFile : files) DeleteFileA((s_strRoot + pszFile).c_str());
    RemoveDirectoryA((s_strRoot + "skinA").c_str());
    RemoveDirectoryA((s_strRoot + "skinB").c_str());
    RemoveDirectoryA(s_strRoot.c_str());
  }

  // A full path is passed because the profile functions look for a bare file name in the Windows
  // folder. The file is created by the first write.
  static void WriteIni(const char* pszSkin, const char* pszKey, const char* pszValue) {
    WritePrivateProfileStringA("BitmapResource", pszKey, pszValue, (s_strRoot + pszSkin + "\\skin.ini").c_str());
  }

  static std::string Ini(const char* pszSkin) { return s_strRoot + pszSkin + "\\skin.ini"; }

  // Runs after failed tests too, so a skin left applied by an aborted test cannot leak into the
  // next one. Without it, the test that expects no skin would depend on the running order.
  void TearDown() override { s_lib.pRemove(); }

  static SkinLib s_lib;
  static std::string s_strRoot;
};

SkinLib TableSkinTest::s_lib;
std::string TableSkinTest::s_strRoot;

TEST_F(TableSkinTest, ExportsResolveByOrdinalAndByName) {
  // The ordinals are written as plain numbers and not taken from the header's constants, so
  // renumbering an export fails here even if the constants move with it.
  struct Export {
    WORD nOrdinal;
    const char* pszName;
  } exports[] = {{2, "SkinRemove"},           {3, "SkinApply"},          {5, "SkinSwitch"},
                 {12, "SkinFrameCreated"},    {39, "SkinControlHidden"}, {40, "skinppGetBitmapRes"},
                 {41, "skinppGetResFromID"},  {42, "skinppSetBackgroundDC"},
                 {43, "skinppSetDialogEraseBkgnd"}};
  for (const Export& e : exports) {
    // Looking up by ordinal and by name must give the same address, which also catches two exports
    // whose numbers were swapped.
    FARPROC pByOrdinal = GetProcAddress(s_lib.h, MAKEINTRESOURCEA(e.nOrdinal));
    ASSERT_TRUE(pByOrdinal != NULL) << e.nOrdinal;
    EXPECT_EQ(pByOrdinal, GetProcAddress(s_lib.h, e.pszName)) << e.pszName;
  }
  EXPECT_TRUE(s_lib.pGetBack != NULL && s_lib.pGetErase != NULL);
}

TEST_F(TableSkinTest, NothingBeforeASkinIsApplied) {
  // FALSE reports that there was no skin to remove, which makes a second removal harmless for
  // callers.
  EXPECT_FALSE(s_lib.pRemove());
  EXPECT_TRUE(s_lib.pGetBitmap("TableCloth") == NULL);
  EXPECT_TRUE(s_lib.pGetRes(1, 1048, 2) == NULL);
  EXPECT_FALSE(s_lib.pApply((s_strRoot + "nosuch\\skin.ini").c_str(), 1));
  EXPECT_FALSE(s_lib.pApply((s_strRoot + "skinA").c_str(), 1));  // a folder is not a skin file
  // Asked again after the two failed calls, to show that a failed apply leaves no half-loaded skin
  // behind.
  EXPECT_TRUE(s_lib.pGetBitmap("TableCloth") == NULL);
}

TEST_F(TableSkinTest, PicturesByNameStayInsideTheSkinFolder) {
  ASSERT_TRUE(s_lib.pApply(Ini("skinA").c_str(), 1));
  HBITMAP hCloth = s_lib.pGetBitmap("TableCloth");
  ASSERT_TRUE(hCloth != NULL);
  EXPECT_EQ(64, BitmapSize(hCloth).cx);
  EXPECT_EQ(48, BitmapSize(hCloth).cy);
  // Comparing handles, not sizes, proves that the second lookup returns the stored bitmap and does
  // not load another copy.
  EXPECT_EQ(hCloth, s_lib.pGetBitmap("tablecloth"));  // same picture, any case
  EXPECT_EQ(229, BitmapSize(s_lib.pGetBitmap("bmpHZhuang")).cx);
  // Five different reasons for NULL: a path climbing out of the folder, an absolute path, a file
  // that does not exist, a key that is not in the ini and an empty name.
  const char* refused[] = {"Escape", "Absolute", "Missing", "NoSuchKey", ""};
  for (const char* pszName : refused) EXPECT_TRUE(s_lib.pGetBitmap(pszName) == NULL) << pszName;
  EXPECT_TRUE(s_lib.pGetBitmap(NULL) == NULL);
}

TEST_F(TableSkinTest, APictureACallerDeletedIsLoadedAgain) {
  ASSERT_TRUE(s_lib.pApply(Ini("skinA").c_str(), 1));
  HBITMAP hCloth = s_lib.pGetBitmap("TableCloth");
  ASSERT_TRUE(hCloth != NULL);
  // The library still holds this handle and has to notice that it is dead. Returning it unchecked
  // would give the caller an invalid bitmap.
  DeleteObject(hCloth);
  HBITMAP hAgain = s_lib.pGetBitmap("TableCloth");
  ASSERT_TRUE(hAgain != NULL);
  // The new handle is not compared with the old one, since GDI may reuse a handle value; its type
  // and size show that it is alive.
  EXPECT_EQ(OBJ_BITMAP, (int)GetObjectType(hAgain));
  EXPECT_EQ(64, BitmapSize(hAgain).cx);
}

TEST_F(TableSkinTest, ButtonCellsAreCutFromTheStripAndKeepWhatIsDrawnOnThem) {
  ASSERT_TRUE(s_lib.pApply(Ini("skinA").c_str(), 1));
  HBITMAP hFace = s_lib.pGetRes(1, 1048, 2);
  ASSERT_TRUE(hFace != NULL);
  // The strip is 320 x 30, so each of its four cells is 80 x 30.
  EXPECT_EQ(80, BitmapSize(hFace).cx);
  EXPECT_EQ(30, BitmapSize(hFace).cy);
  EXPECT_EQ(RGB(0, 0, 200), PixelOf(hFace, 40, 15));
  // the play button's face is painted into the picture: the next call gives the painted one
  HDC hdc = CreateCompatibleDC(NULL);
  HGDIOBJ hOld = SelectObject(hdc, hFace);
  HBRUSH hBrush = CreateSolidBrush(RGB(255, 255, 0));
  RECT rc = {12, 5, 68, 25};
  FillRect(hdc, &rc, hBrush);
  DeleteObject(hBrush);
  // The bitmap must be released here, because PixelOf selects it into its own device context
  // below.
  SelectObject(hdc, hOld);
  DeleteDC(hdc);
  HBITMAP hSame = s_lib.pGetRes(1, 1048, 2);
  EXPECT_EQ(hFace, hSame);
  // The point (20, 10) lies inside the painted rectangle, which covers x from 12 to 67 and y from
  // 5 to 24.
  EXPECT_EQ(RGB(255, 255, 0), PixelOf(hSame, 20, 10));
  HBITMAP hPressed = s_lib.pGetRes(1, 1048, 4);
  ASSERT_TRUE(hPressed != NULL);
  EXPECT_NE(hFace, hPressed);
  // The same point in another state is still blue: each cell is a bitmap of its own, and painting
  // one leaves the others unchanged.
  EXPECT_EQ(RGB(0, 0, 200), PixelOf(hPressed, 20, 10));
  // In order: a first argument other than 1, a state below and one above the range 1 to 4, a
  // button without an ini entry, and the strip whose width cannot be split into four.
  int bad[][3] = {{2, 1048, 2}, {1, 1048, 0}, {1, 1048, 5}, {1, 9999, 2}, {1, 1049, 2}};
  for (auto& b : bad) EXPECT_TRUE(s_lib.pGetRes(b[0], b[1], b[2]) == NULL) << b[0] << "," << b[1] << "," << b[2];
}

TEST_F(TableSkinTest, ButtonStatesNameTheirCellsOfTheStrip) {
  // The strip's cells from the left: disabled, normal, hot, pressed; state 2 is the picture the
  // disabled button shows (the one the play button's face is painted on).
  ASSERT_TRUE(s_lib.pApply(Ini("skinA").c_str(), 1));
  struct Row {
    int nState;
    COLORREF cr;
  } rows[] = {{TABLESKIN_STATE_NORMAL, RGB(0, 160, 0)},
              {TABLESKIN_STATE_DISABLED, RGB(100, 100, 100)},
              {TABLESKIN_STATE_HOT, RGB(0, 220, 0)},
              {TABLESKIN_STATE_PRESSED, RGB(0, 60, 0)}};
  EXPECT_EQ(2, TABLESKIN_STATE_DISABLED);
  for (const Row& r : rows) {
    HBITMAP hCell = s_lib.pGetRes(1, 1087, r.nState);
    ASSERT_TRUE(hCell != NULL) << r.nState;
    EXPECT_EQ(40, BitmapSize(hCell).cx) << r.nState;
    // Columns 0 and 39 are the two edges of a 40-pixel cell. A cut shifted by one pixel would show
    // the neighbouring band's colour at one of them.
    EXPECT_EQ(r.cr, PixelOf(hCell, 0, 10)) << r.nState;
    EXPECT_EQ(r.cr, PixelOf(hCell, 39, 10)) << r.nState;
  }
}

TEST_F(TableSkinTest, SwitchKeepsEarlierPicturesUntilRemoved) {
  ASSERT_TRUE(s_lib.pApply(Ini("skinA").c_str(), 1));
  HBITMAP hOld = s_lib.pGetBitmap("TableCloth");
  EXPECT_FALSE(s_lib.pSwitch(Ini("nosuch").c_str(), 1));
  EXPECT_EQ(hOld, s_lib.pGetBitmap("TableCloth"));  // a failed switch keeps the skin
  ASSERT_TRUE(s_lib.pSwitch(Ini("skinB").c_str(), 1));
  HBITMAP hNew = s_lib.pGetBitmap("TableCloth");
  EXPECT_EQ(32, BitmapSize(hNew).cx);
  // The second skin does not define this key. Pictures of the first skin stay alive as handles but
  // are no longer found by name.
  EXPECT_TRUE(s_lib.pGetBitmap("bmpHZhuang") == NULL);
  EXPECT_EQ(OBJ_BITMAP, (int)GetObjectType(hOld));  // a pane may still paint with it
  EXPECT_TRUE(s_lib.pRemove());
  // GetObjectType gives 0 for a handle that is no longer valid, so removal has freed the pictures
  // of both skins. Panes must drop their handles before that.
  EXPECT_EQ(0, (int)GetObjectType(hOld));
  EXPECT_EQ(0, (int)GetObjectType(hNew));
  EXPECT_TRUE(s_lib.pGetBitmap("TableCloth") == NULL);
}

TEST_F(TableSkinTest, WindowsAreForgottenWhenHiddenOrGone) {
  ASSERT_TRUE(s_lib.pApply(Ini("skinA").c_str(), 1));
  // message-only windows: the library keeps window identities and needs no display for them
  HWND hFrame = CreateWindowExA(0, "STATIC", "frame", 0, 0, 0, 200, 100, HWND_MESSAGE, NULL, NULL, NULL);
  HWND hChild = CreateWindowExA(0, "BUTTON", "b", WS_CHILD, 0, 0, 50, 20, hFrame, NULL, NULL, NULL);
  ASSERT_TRUE(hFrame != NULL && hChild != NULL);
  EXPECT_TRUE(s_lib.pFrame(hFrame, 128));
  // An arbitrary value that is not a window handle must be turned down, not stored.
  EXPECT_FALSE(s_lib.pFrame((HWND)(INT_PTR)0x7654, 128));
  HDC hMem = CreateCompatibleDC(NULL);
  EXPECT_TRUE(s_lib.pSetBack(hChild, hMem));
  EXPECT_TRUE(s_lib.pSetErase(hFrame, TRUE));
  EXPECT_EQ(hMem, s_lib.pGetBack(hChild));
  EXPECT_TRUE(s_lib.pGetErase(hFrame));
  // The erase flag was set on the frame alone, and the child does not inherit it.
  EXPECT_FALSE(s_lib.pGetErase(hChild));
  EXPECT_FALSE(s_lib.pSetBack((HWND)(INT_PTR)0x7654, hMem));
  // hiding the frame forgets it and its children
  EXPECT_TRUE(s_lib.pHidden(hFrame));
  // The child was never hidden itself; its entry is gone because its parent was.
  EXPECT_TRUE(s_lib.pGetBack(hChild) == NULL);
  EXPECT_FALSE(s_lib.pGetErase(hFrame));
  // Being forgotten is not permanent: the child still exists and can be registered again, which
  // also sets up the next check.
  EXPECT_TRUE(s_lib.pSetBack(hChild, hMem));
  // Destroying the frame destroys its child as well, so both handles are dead from here on without
  // any call to the library.
  DestroyWindow(hFrame);
  EXPECT_TRUE(s_lib.pGetBack(hChild) == NULL);
  EXPECT_FALSE(s_lib.pHidden(hChild));
  // The test created this device context and deletes it itself, after the last call that could
  // return it.
  DeleteDC(hMem);
}

}  // namespace
