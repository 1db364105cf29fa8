// Face picker grid, face numbers from file names and face.ini remarks.
#include "framework/FaceWndLayout.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>
#ifdef _WIN32
#include <direct.h>
#include <process.h>
#define MakeDir(p) _mkdir(p)
#define ProcessId() _getpid()
#else
#include <sys/stat.h>
#include <unistd.h>
#define MakeDir(p) mkdir(p, 0700)
#define ProcessId() getpid()
#endif

namespace {

TEST(FacePickerLayout, CellsRunInRowsOfTen) {
  struct Case { int nCell, nLeft, nTop; } cases[] = {
      {0, 0, 0}, {1, 24, 0}, {9, 216, 0}, {10, 0, 24}, {11, 24, 24}, {255, 120, 600}};
  for (const Case& c : cases) {
    FaceRect rc = FaceCellRect(c.nCell);
    EXPECT_EQ(c.nLeft, rc.nLeft) << c.nCell;
    EXPECT_EQ(c.nTop, rc.nTop) << c.nCell;
    EXPECT_EQ(c.nLeft + 24, rc.nRight) << c.nCell;
    EXPECT_EQ(c.nTop + 24, rc.nBottom) << c.nCell;
  }
}

TEST(FacePickerLayout, SizeCountsPartialRows) {
  struct Case { int nFaces, nHeight; } cases[] = {{0, 0}, {-3, 0}, {1, 24}, {10, 24}, {11, 48}, {12, 48}, {256, 624}};
  for (const Case& c : cases) {
    int nWidth = -1, nHeight = -1;
    FaceGridSize(c.nFaces, &nWidth, &nHeight);
    EXPECT_EQ(240, nWidth) << c.nFaces;
    EXPECT_EQ(c.nHeight, nHeight) << c.nFaces;
  }
}

TEST(FacePickerLayout, FaceNumbersFromEntries) {
  struct Case { const char* pszName; DWORD dwAttributes; int nFace; } cases[] = {
      {"12.bmp", 0, 12},        {"12a.bmp", 0, 12},   {"07.bmp", 0, 7},
      {"300.bmp", 0, 300},      {" 5.bmp", 0, 5},      {"+6.bmp", 0, 6},
      {"0.bmp", 0, 0},          {"-4.bmp", 0, 0},      {"abc.bmp", 0, 0},
      {".bmp", 0, 0},           {"65535.bmp", 0, 65535},
      // A control id keeps 16 bits in a command: 65537 would click as face 1.
      {"65537.bmp", 0, 0},      {"99999999999999999999.bmp", 0, 0},
      {"3.bmp", FILE_ATTRIBUTE_READONLY, 0}, {"4.bmp", FILE_ATTRIBUTE_DIRECTORY, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(c.nFace, FaceEntryNumber(c.pszName, c.dwAttributes)) << c.pszName;
  EXPECT_EQ(INT_MAX, FaceNumberFromName("99999999999999999999"));
  EXPECT_EQ(INT_MIN, FaceNumberFromName("-99999999999999999999"));
}

TEST(FacePickerLayout, OnlyCommandsOneTo256PickAFace) {
  EXPECT_FALSE(IsFaceCommand(0));
  EXPECT_TRUE(IsFaceCommand(1));
  EXPECT_TRUE(IsFaceCommand(256));
  EXPECT_FALSE(IsFaceCommand(257));
  EXPECT_FALSE(IsFaceCommand(300));
}

TEST(FacePickerLayout, PathsStayInTheFolder) {
  struct Case { const char* pszName; BOOL bMade; } cases[] = {
      {"1.bmp", TRUE}, {"..\\1.bmp", FALSE}, {"a/1.bmp", FALSE}, {"C:1.bmp", FALSE}, {"..", FALSE}, {"", FALSE}};
  for (const Case& c : cases) {
    CString strPath;
    EXPECT_EQ(c.bMade, MakeFaceFilePath("D:\\lobby\\Share\\Image\\face\\", c.pszName, &strPath)) << c.pszName;
    if (c.bMade) {
      EXPECT_STREQ("D:\\lobby\\Share\\Image\\face\\1.bmp", (LPCSTR)strPath);
    }
  }
  CString strPath;
  std::string strLong(MAX_PATH - 5, 'x');
  EXPECT_FALSE(MakeFaceFilePath((strLong + "\\").c_str(), "12.bmp", &strPath));
}

class FaceRemarks : public ::testing::Test {
protected:
  void SetUp() override {
    std::string strDir = "facetest" + std::to_string(ProcessId());
    ASSERT_EQ(0, MakeDir(strDir.c_str()));
    m_strDir = strDir + "/";
  }
  void TearDown() override {
    std::remove((m_strDir + "face.ini").c_str());
    rmdir(m_strDir.c_str());
  }
  void WriteIni(const std::string& strText) {
    FILE* pFile = fopen((m_strDir + "face.ini").c_str(), "wb");
    ASSERT_NE(nullptr, pFile);
    fwrite(strText.data(), 1, strText.size(), pFile);
    fclose(pFile);
  }
  std::string m_strDir;
};

TEST_F(FaceRemarks, GbkRemarksMissingKeysAndLongValues) {
  // 126 double-byte characters and one more: 254 bytes, so the last one does not fit whole.
  std::string strLong;
  for (int i = 0; i < 127; ++i) strLong += "笑";
  std::string strOdd = "a" + strLong;  // 255 bytes: the cut falls after a lead byte
  WriteIni("[Other]\r\n1=wrong\r\n[Remark]\r\n1=微笑\r\n2=\r\n3=" + strLong + "\r\n4=" + strOdd + "\r\n");
  struct Case { int nFace; std::string strRemark; } cases[] = {
      {1, "微笑"}, {2, ""}, {9, ""}, {0, ""}, {3, strLong.substr(0, 252)}, {4, strOdd.substr(0, 253)}};
  for (const Case& c : cases) EXPECT_EQ(c.strRemark, std::string(ReadFaceRemark(m_strDir.c_str(), c.nFace))) << c.nFace;
}

TEST_F(FaceRemarks, MissingOrShortFileGivesEmptyTips) {
  EXPECT_EQ("", std::string(ReadFaceRemark(m_strDir.c_str(), 1)));
  WriteIni("[Remark]\r\n1=");  // cut off after the key
  EXPECT_EQ("", std::string(ReadFaceRemark(m_strDir.c_str(), 1)));
  WriteIni("[Remark");
  EXPECT_EQ("", std::string(ReadFaceRemark(m_strDir.c_str(), 1)));
}

}  // namespace
