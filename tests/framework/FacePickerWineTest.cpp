// Face picker under Wine: cells from a face folder with good and bad files, pictures read back
// from the screen, tooltips from face.ini, picks reaching the owner and closing on focus loss.
#include "framework/FaceWnd.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

class CFaceTestApp : public CWinApp {
public:
  CFaceTestApp() : CWinApp("facetest") {}
};
CFaceTestApp theApp;

void Pump(DWORD nMs) {
  DWORD dwStart = ::GetTickCount();
  CWinThread* pThread = AfxGetThread();
  while (::GetTickCount() - dwStart < nMs) {
    MSG msg;
    if (!::PeekMessage(&msg, NULL, 0, 0, PM_REMOVE)) {
      ::MsgWaitForMultipleObjects(0, NULL, FALSE, 10, QS_ALLINPUT);
      continue;
    }
    if (pThread == NULL || !pThread->PreTranslateMessage(&msg)) {
      ::TranslateMessage(&msg);
      ::DispatchMessage(&msg);
    }
  }
}

COLORREF ScreenPixel(HWND hWnd, int x, int y) {
  POINT pt = {x, y};
  ::ClientToScreen(hWnd, &pt);
  HDC hScreen = ::GetDC(NULL);
  COLORREF cr = ::GetPixel(hScreen, pt.x, pt.y);
  ::ReleaseDC(NULL, hScreen);
  return cr;
}

COLORREF FaceColour(int nFace) { return RGB(nFace * 10 % 250, 40 + nFace, 200 - nFace); }

// A 20 x 20, 24-bit BMP file of the face's colour with a white 4 x 4 top-left corner.
void WriteFaceBmp(const std::string& strPath, COLORREF cr) {
  const int nRow = 20 * 3, nPixels = nRow * 20;
  BITMAPFILEHEADER fh = {};
  BITMAPINFOHEADER ih = {};
  fh.bfType = 0x4D42;
  fh.bfOffBits = sizeof(fh) + sizeof(ih);
  fh.bfSize = fh.bfOffBits + nPixels;
  ih.biSize = sizeof(ih);
  ih.biWidth = 20;
  ih.biHeight = 20;  // bottom-up
  ih.biPlanes = 1;
  ih.biBitCount = 24;
  std::vector<BYTE> pixels(nPixels);
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 20; ++x) {
      BYTE* p = &pixels[(19 - y) * nRow + x * 3];
      BOOL bWhite = x < 4 && y < 4;
      p[0] = bWhite ? 255 : GetBValue(cr);
      p[1] = bWhite ? 255 : GetGValue(cr);
      p[2] = bWhite ? 255 : GetRValue(cr);
    }
  FILE* pFile = fopen(strPath.c_str(), "wb");
  ASSERT_NE(nullptr, pFile);
  fwrite(&fh, sizeof(fh), 1, pFile);
  fwrite(&ih, sizeof(ih), 1, pFile);
  fwrite(pixels.data(), 1, pixels.size(), pFile);
  fclose(pFile);
}

void WriteText(const std::string& strPath, const std::string& strText) {
  FILE* pFile = fopen(strPath.c_str(), "wb");
  ASSERT_NE(nullptr, pFile);
  fwrite(strText.data(), 1, strText.size(), pFile);
  fclose(pFile);
}

class COwnerWnd : public CWnd {
public:
  std::vector<int> m_faces;
  BOOL m_bPickerHiddenFirst = TRUE;
  CWnd* m_pPicker = nullptr;

protected:
  afx_msg LRESULT OnChatFace(WPARAM wParam, LPARAM lParam) {
    m_faces.push_back((int)wParam);
    if (m_pPicker != nullptr && m_pPicker->IsWindowVisible()) m_bPickerHiddenFirst = FALSE;
    return 0;
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(COwnerWnd, CWnd)
  ON_MESSAGE(WM_CHAT_FACE, OnChatFace)
END_MESSAGE_MAP()

class CTestFaceWnd : public CFaceWnd {
public:
  using CFaceWnd::m_cells;
  using CFaceWnd::m_nFaceCount;

  CIconButton* FindCell(int nFace) {
    for (int i = 0; i < m_nFaceCount; ++i)
      if (m_cells[i].GetDlgCtrlID() == nFace) return &m_cells[i];
    return nullptr;
  }
};

std::string CellTip(CIconButton& cell) {
  char szText[300] = {0};
  TOOLINFOA ti = {};
  ti.cbSize = sizeof(ti);
  ti.hwnd = cell.m_hWnd;
  ti.uId = 1;
  ti.lpszText = szText;
  cell.GetToolTip().SendMessage(TTM_GETTEXTA, sizeof(szText), (LPARAM)&ti);
  return szText;
}

class FacePickerWine : public ::testing::Test {
protected:
  static void SetUpTestSuite() { AfxWinInit(::GetModuleHandle(NULL), NULL, (LPSTR) "", SW_SHOWNORMAL); }

  void SetUp() override {
    char szTemp[MAX_PATH];
    ::GetTempPathA(MAX_PATH, szTemp);
    m_strDir = std::string(szTemp) + "vornface" + std::to_string(::GetCurrentProcessId()) + "\\";
    ::CreateDirectoryA(m_strDir.c_str(), NULL);
    ::SetCursorPos(0, 0);
    LPCSTR pszClass = AfxRegisterWndClass(0, ::LoadCursor(NULL, IDC_ARROW), (HBRUSH)::GetStockObject(WHITE_BRUSH));
    ASSERT_TRUE(m_owner.CreateEx(0, pszClass, "owner", WS_POPUP | WS_VISIBLE, 500, 500, 200, 100, NULL, NULL));
  }
  void TearDown() override {
    m_picker.DestroyWindow();
    m_owner.DestroyWindow();
    for (const std::string& strName : m_files) {
      std::string strPath = m_strDir + strName;
      ::SetFileAttributesA(strPath.c_str(), FILE_ATTRIBUTE_NORMAL);
      ::DeleteFileA(strPath.c_str());
    }
    ::RemoveDirectoryA(m_strDir.c_str());
  }

  void AddFile(const std::string& strName, int nColourOf) {
    m_files.push_back(strName);
    WriteFaceBmp(m_strDir + strName, FaceColour(nColourOf));
  }
  void AddText(const std::string& strName, const std::string& strText) {
    m_files.push_back(strName);
    WriteText(m_strDir + strName, strText);
  }
  void CreatePicker(LPCSTR pszFolder) {
    m_picker.SetOwner(&m_owner);
    m_picker.SetFolder(pszFolder);
    m_owner.m_pPicker = &m_picker;
    LPCSTR pszClass = AfxRegisterWndClass(0, ::LoadCursor(NULL, IDC_ARROW));
    ASSERT_TRUE(m_picker.CreateEx(WS_EX_TOPMOST, pszClass, "", WS_POPUP | WS_BORDER, 100, 100, 240, 0, m_owner.m_hWnd,
                                  NULL));
    int nWidth = 0, nHeight = 0;
    m_picker.GetSize(&nWidth, &nHeight);
    RECT rc = {0, 0, nWidth, nHeight};
    ::AdjustWindowRectEx(&rc, WS_POPUP | WS_BORDER, FALSE, WS_EX_TOPMOST);
    m_picker.SetWindowPos(NULL, 100, 100, rc.right - rc.left, rc.bottom - rc.top, SWP_NOZORDER | SWP_SHOWWINDOW);
    m_picker.SetFocus();
    m_picker.UpdateWindow();
    Pump(100);
  }
  // The cursor rests on the cell, as it does for a real click.
  void Click(CIconButton& cell) {
    POINT pt = {12, 12};
    cell.ClientToScreen(&pt);
    ::SetCursorPos(pt.x, pt.y);
    cell.PostMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(12, 12));
    cell.PostMessage(WM_LBUTTONUP, 0, MAKELPARAM(12, 12));
    Pump(120);
  }
  // The cursor moves onto the cell, which draws itself hovered.
  void Hover(CIconButton& cell) {
    POINT pt = {12, 12};
    cell.ClientToScreen(&pt);
    ::SetCursorPos(pt.x, pt.y);
    cell.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(12, 12));
    cell.UpdateWindow();
    Pump(80);
  }

  std::string m_strDir;
  std::vector<std::string> m_files;
  COwnerWnd m_owner;
  CTestFaceWnd m_picker;
};

TEST_F(FacePickerWine, GoodFilesGiveCellsInEnumerationOrderBadOnesAreSkipped) {
  for (int n = 1; n <= 12; ++n) AddFile(std::to_string(n) + ".bmp", n);
  AddFile("07.bmp", 7);
  AddFile("12a.bmp", 12);
  AddFile("300.bmp", 30);
  AddFile("0.bmp", 0);
  AddFile("abc.bmp", 1);
  AddFile("65537.bmp", 1);
  AddFile("13.bmp", 13);
  ASSERT_TRUE(::SetFileAttributesA((m_strDir + "13.bmp").c_str(), FILE_ATTRIBUTE_READONLY));
  AddText("14.bmp", "not a picture");
  AddText("15.bmp", "BM");  // a short header
  AddText("face.ini", "[Remark]\r\n1=微笑\r\n7=困了\r\n300=远\r\n");
  CreatePicker(m_strDir.c_str());

  ASSERT_EQ(15, m_picker.m_nFaceCount);
  ASSERT_TRUE(m_picker.IsWindowVisible());
  int nWidth = 0, nHeight = 0;
  m_picker.GetSize(&nWidth, &nHeight);
  EXPECT_EQ(240, nWidth);
  EXPECT_EQ(48, nHeight);

  // Each cell sits at the place of its index and shows its own picture.
  std::vector<int> ids;
  for (int i = 0; i < 15; ++i) {
    CIconButton& cell = m_picker.m_cells[i];
    ASSERT_NE(nullptr, cell.m_hWnd) << i;
    RECT rc;
    cell.GetWindowRect(&rc);
    m_picker.ScreenToClient(&rc);
    EXPECT_EQ((i % 10) * 24, rc.left) << i;
    EXPECT_EQ((i / 10) * 24, rc.top) << i;
    EXPECT_EQ(24, rc.right - rc.left) << i;
    int nFace = cell.GetDlgCtrlID();
    ids.push_back(nFace);
    EXPECT_EQ(FaceColour(nFace == 300 ? 30 : nFace), ScreenPixel(cell.m_hWnd, 12, 12)) << nFace;
    EXPECT_EQ(RGB(255, 255, 255), ScreenPixel(cell.m_hWnd, 3, 3)) << nFace;
  }
  EXPECT_EQ(nullptr, m_picker.m_cells[15].m_hWnd);
  std::sort(ids.begin(), ids.end());
  EXPECT_EQ((std::vector<int>{1, 2, 3, 4, 5, 6, 7, 7, 8, 9, 10, 11, 12, 12, 300}), ids);

  EXPECT_EQ("微笑", CellTip(*m_picker.FindCell(1)));
  EXPECT_EQ("", CellTip(*m_picker.FindCell(2)));
  EXPECT_EQ("远", CellTip(*m_picker.FindCell(300)));

  // Hovered, the cell's back turns black and shows through the white of the picture.
  CIconButton* pCell = m_picker.FindCell(5);
  Hover(*pCell);
  EXPECT_EQ(RGB(0, 0, 0), ScreenPixel(pCell->m_hWnd, 3, 3));
  EXPECT_EQ(RGB(0, 0, 0), ScreenPixel(pCell->m_hWnd, 1, 1));
  EXPECT_EQ(FaceColour(5), ScreenPixel(pCell->m_hWnd, 12, 12));
  ::SetCursorPos(0, 0);
}

TEST_F(FacePickerWine, ClicksPickFacesAndClose) {
  AddFile("3.bmp", 3);
  AddFile("7.bmp", 7);
  AddFile("07.bmp", 7);
  AddFile("300.bmp", 30);
  CreatePicker(m_strDir.c_str());
  ASSERT_EQ(4, m_picker.m_nFaceCount);  // no face.ini: empty tips
  for (int i = 0; i < 4; ++i) EXPECT_EQ("", CellTip(m_picker.m_cells[i]));

  // A number above 256 gives a cell whose click does nothing; the click moved the focus to
  // the cell with the cursor inside, so the picker stays open.
  Click(*m_picker.FindCell(300));
  EXPECT_TRUE(m_owner.m_faces.empty());
  EXPECT_TRUE(m_picker.IsWindowVisible());

  // Both cells of face 7 hide the picker before they hand 7 to the owner.
  for (int i = 0; i < 4; ++i)
    if (m_picker.m_cells[i].GetDlgCtrlID() == 7) {
      m_picker.ShowWindow(SW_SHOW);
      Click(m_picker.m_cells[i]);
      EXPECT_FALSE(m_picker.IsWindowVisible());
    }
  EXPECT_EQ((std::vector<int>{7, 7}), m_owner.m_faces);
  EXPECT_TRUE(m_owner.m_bPickerHiddenFirst);
}

TEST_F(FacePickerWine, FocusLeavingClosesUnlessTheCursorIsInside) {
  AddFile("1.bmp", 1);
  CreatePicker(m_strDir.c_str());
  RECT rc;
  m_picker.GetWindowRect(&rc);

  ::SetCursorPos(rc.left + 5, rc.top + 5);
  m_picker.SetFocus();
  m_owner.SetFocus();
  Pump(50);
  EXPECT_TRUE(m_picker.IsWindowVisible());

  ::SetCursorPos(rc.right + 50, rc.bottom + 50);
  m_picker.SetFocus();
  m_owner.SetFocus();
  Pump(50);
  EXPECT_FALSE(m_picker.IsWindowVisible());
  EXPECT_TRUE(m_owner.m_faces.empty());
  ::SetCursorPos(0, 0);
}

TEST_F(FacePickerWine, MissingFolderGivesNoCells) {
  CreatePicker((m_strDir + "absent\\").c_str());
  EXPECT_EQ(0, m_picker.m_nFaceCount);
  int nWidth = 0, nHeight = -1;
  m_picker.GetSize(&nWidth, &nHeight);
  EXPECT_EQ(240, nWidth);
  EXPECT_EQ(0, nHeight);
}

TEST_F(FacePickerWine, ShippedFacesWithTheirRemarks) {
  const char* pszSource = getenv("VORN_SOURCE_DIR");
  ASSERT_NE(nullptr, pszSource);
  std::string strFolder = std::string("Z:") + pszSource + "/share/Image/face/";
  std::replace(strFolder.begin(), strFolder.end(), '/', '\\');
  CreatePicker(strFolder.c_str());
  EXPECT_EQ(16, m_picker.m_nFaceCount);
  int nWidth = 0, nHeight = 0;
  m_picker.GetSize(&nWidth, &nHeight);
  EXPECT_EQ(48, nHeight);
  ASSERT_NE(nullptr, m_picker.FindCell(1));
  EXPECT_EQ("微笑", CellTip(*m_picker.FindCell(1)));
  EXPECT_EQ("大笑", CellTip(*m_picker.FindCell(2)));
}

// The shipped pictures are 256-colour files. Hovered, a cell's back turns black around the
// face, and the face itself stays as it was drawn on white.
TEST_F(FacePickerWine, AHoveredShippedFaceKeepsItsPicture) {
  const char* pszSource = getenv("VORN_SOURCE_DIR");
  ASSERT_NE(nullptr, pszSource);
  std::string strFolder = std::string("Z:") + pszSource + "/share/Image/face/";
  std::replace(strFolder.begin(), strFolder.end(), '/', '\\');
  CreatePicker(strFolder.c_str());
  CIconButton* pCell = m_picker.FindCell(1);
  ASSERT_NE(nullptr, pCell);
  pCell->UpdateWindow();
  Pump(80);
  COLORREF crFace = ScreenPixel(pCell->m_hWnd, 12, 12);  // picture pixel (10, 10): yellow
  EXPECT_GT(GetRValue(crFace), 200);
  EXPECT_LT(GetBValue(crFace), 100);
  EXPECT_EQ(RGB(255, 255, 255), ScreenPixel(pCell->m_hWnd, 1, 1));
  Hover(*pCell);
  EXPECT_EQ(RGB(0, 0, 0), ScreenPixel(pCell->m_hWnd, 1, 1));
  EXPECT_EQ(RGB(0, 0, 0), ScreenPixel(pCell->m_hWnd, 2, 2));  // the picture's white corner
  EXPECT_EQ(crFace, ScreenPixel(pCell->m_hWnd, 12, 12));
  ::SetCursorPos(0, 0);
}

}  // namespace
