// Proves that locale, fonts and display work under Wine: GBK text drawn in the two Chinese
// faces the client asks for comes out as real glyphs, not as empty boxes.
#include <windows.h>

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Glyph {
  std::vector<BYTE> pixels;
  int ink = 0;
};

// Draws one string black on white into a DIB section and returns its pixels.
Glyph Render(HDC dc, const char* face, const char* text, int nHeight = -40) {
  const int w = 64, h = 64;
  BITMAPINFO bi = {};
  bi.bmiHeader.biSize = sizeof(bi.bmiHeader);
  bi.bmiHeader.biWidth = w;
  bi.bmiHeader.biHeight = -h;
  bi.bmiHeader.biPlanes = 1;
  bi.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  HBITMAP bmp = CreateDIBSection(dc, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
  HDC mem = CreateCompatibleDC(dc);
  HGDIOBJ oldBmp = SelectObject(mem, bmp);
  HFONT font = CreateFontA(nHeight, 0, 0, 0, FW_NORMAL, 0, 0, 0, GB2312_CHARSET, 0, 0,
                           NONANTIALIASED_QUALITY, 0, face);
  HGDIOBJ oldFont = SelectObject(mem, font);
  RECT rc = {0, 0, w, h};
  FillRect(mem, &rc, (HBRUSH)GetStockObject(WHITE_BRUSH));
  SetTextColor(mem, RGB(0, 0, 0));
  SetBkMode(mem, TRANSPARENT);
  TextOutA(mem, 4, 4, text, lstrlenA(text));
  GdiFlush();
  Glyph g;
  const DWORD* p = static_cast<const DWORD*>(bits);
  for (int i = 0; i < w * h; ++i) {
    BYTE v = (p[i] & 0xFF) < 128 ? 1 : 0;
    g.pixels.push_back(v);
    g.ink += v;
  }
  SelectObject(mem, oldFont);
  SelectObject(mem, oldBmp);
  DeleteObject(font);
  DeleteObject(bmp);
  DeleteDC(mem);
  return g;
}

class GbkTextTest : public ::testing::TestWithParam<const char*> {};

TEST_P(GbkTextTest, DrawsDistinctGlyphs) {
  ASSERT_EQ(936u, GetACP()) << "Wine must run with the GBK code page";
  HWND wnd = CreateWindowA("STATIC", "测试窗口", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200,
                           120, nullptr, nullptr, GetModuleHandle(nullptr), nullptr);
  ASSERT_NE(nullptr, wnd);
  HDC dc = GetDC(wnd);
  Glyph a = Render(dc, GetParam(), "宋");
  Glyph b = Render(dc, GetParam(), "体");
  ReleaseDC(wnd, dc);
  DestroyWindow(wnd);
  EXPECT_GT(a.ink, 40);
  EXPECT_GT(b.ink, 40);
  // Missing glyphs all render as the same box; two different characters must differ.
  int diff = 0;
  for (size_t i = 0; i < a.pixels.size(); ++i) diff += a.pixels[i] != b.pixels[i];
  EXPECT_GT(diff, 100);
}

INSTANTIATE_TEST_SUITE_P(ChineseFaces, GbkTextTest, ::testing::Values("宋体", "楷体_GB2312"));

TEST(GbkText, FaceResolvesToAChineseFont) {
  HDC dc = GetDC(nullptr);
  HFONT font = CreateFontA(-16, 0, 0, 0, FW_NORMAL, 0, 0, 0, GB2312_CHARSET, 0, 0, 0, 0, "宋体");
  HGDIOBJ old = SelectObject(dc, font);
  TEXTMETRICA tm = {};
  GetTextMetricsA(dc, &tm);
  SelectObject(dc, old);
  DeleteObject(font);
  ReleaseDC(nullptr, dc);
  EXPECT_EQ(GB2312_CHARSET, tm.tmCharSet);
}

// Scores and silver are shown in list controls in the dialog font at 12 pixels: a face whose
// outline loses the thin minus stroke at that size would show -1 as 1.
TEST(GbkText, TheMinusSignSurvivesSmallDialogText) {
  HDC dc = GetDC(nullptr);
  for (const char* face : {"MS Shell Dlg", "MS Shell Dlg 2", "宋体"}) {
    for (int nHeight : {-12, -13}) {
      EXPECT_GT(Render(dc, face, "-", nHeight).ink, 2) << face << " at " << -nHeight << " px";
    }
  }
  ReleaseDC(nullptr, dc);
}

}  // namespace
