// Files, line reading and folder searches against a scratch folder of the test's own.
#include "afx/AfxFile.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// Checks opening, reading, writing, cutting and searching against real files on disk. Each test
// gets a scratch folder that is made before it and removed with its contents afterwards. Most
// tests put known bytes there with WriteBytes, then open the file again through the class being
// checked and compare content, position or length. Paths are built by plain joining, so folder
// strings must end in a backslash.
class DocViewFileTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    char szTemp[MAX_PATH];
    ::GetTempPathA(MAX_PATH, szTemp);
    // The process id keeps test programs running at the same time out of each other's folders.
    m_strDir.Format("%svorn_docview_%lu\\", szTemp, (unsigned long)::GetCurrentProcessId());
    ::CreateDirectoryA(m_strDir, NULL);
  }
  void TearDown() override { RemoveTree(m_strDir); }

  // Works from the inside out, because RemoveDirectoryA only removes an empty folder.
  static void RemoveTree(const CString& strDir)
  {
    CFileFind ff;
    BOOL bMore = ff.FindFile(strDir + "*.*");
    while (bMore) {
      // Loads the next entry and answers whether another one follows. The entry must therefore be
      // handled even when this gives FALSE, or the last one would be missed.
      bMore = ff.FindNextFile();
      // Following "." or ".." would recurse into the same folder or climb out of the scratch
      // folder.
      if (ff.IsDots())
        continue;
      if (ff.IsDirectory())
        RemoveTree(ff.GetFilePath() + "\\");
      else
        CFile::Remove(ff.GetFilePath());
    }
    // An open search keeps a handle on the folder, which would hinder its removal.
    ff.Close();
    ::RemoveDirectoryA(strDir);
  }

  CString Path(LPCSTR pszName) const { return m_strDir + pszName; }

  void WriteBytes(LPCSTR pszName, const std::string& data)
  {
    CFile f;
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_TRUE(f.Open(Path(pszName), CFile::modeCreate | CFile::modeWrite));
    ASSERT_TRUE(f.Write(data.data(), (UINT)data.size()));
  }

  CString m_strDir;
};

TEST_F(DocViewFileTest, MissingFileFailsAndClosedFileReadsNothing)
{
  CFile f;
  EXPECT_FALSE(f.Open(Path("absent.bin"), CFile::modeRead | CFile::shareDenyWrite));
  EXPECT_FALSE(f.IsOpen());
  char buf[4];
  // Without an open file the calls report failure through their results: 0 bytes, FALSE or a
  // length of -1.
  EXPECT_EQ(0u, f.Read(buf, sizeof(buf)));
  EXPECT_FALSE(f.Write("x", 1));
  EXPECT_EQ(-1, f.GetLength());
  CStdioFile sf;
  EXPECT_FALSE(sf.Open(Path("absent.txt"), CFile::modeRead));
  CString line;
  EXPECT_FALSE(sf.ReadString(line));
}

// The notice download's pattern: open for reading and writing without truncating, overwrite
// the start, then cut the file where the writing ended.
TEST_F(DocViewFileTest, NoTruncateKeepsContentUntilCut)
{
  WriteBytes("n.txt", "0123456789");
  CFile f;
  ASSERT_TRUE(f.Open(Path("n.txt"), CFile::modeCreate | CFile::modeNoTruncate |
                                      CFile::modeReadWrite));
  EXPECT_EQ(10, f.GetLength());
  // Overwrites only the first three of ten bytes, leaving "abc3456789" until SetLength cuts at
  // position 3.
  ASSERT_TRUE(f.Write("abc", 3));
  EXPECT_EQ(3, f.GetPosition());
  ASSERT_TRUE(f.SetLength(f.GetPosition()));
  EXPECT_EQ(3, f.GetLength());
  EXPECT_EQ(3, f.GetPosition());
  f.SeekToBegin();
  char buf[8] = {0};
  EXPECT_EQ(3u, f.Read(buf, sizeof(buf)));
  EXPECT_STREQ("abc", buf);
  EXPECT_EQ(0u, f.Read(buf, sizeof(buf)));
  f.Close();

  // modeCreate alone empties the file.
  ASSERT_TRUE(f.Open(Path("n.txt"), CFile::modeCreate | CFile::modeReadWrite));
  EXPECT_EQ(0, f.GetLength());
  EXPECT_STREQ("n.txt", f.GetFileName());
}

TEST_F(DocViewFileTest, ReadStringSplitsLines)
{
  // A last line without a line end still counts, while a line end at the very end adds no empty
  // line: "\n" gives one empty line and an empty file none. The 5000-character row makes a line
  // outgrow a read buffer.
  struct Case {
    const char* pszName;
    std::string data;
    UINT nMode;
    std::vector<std::string> lines;
  } cases[] = {
    {"crlf in text mode", "a\r\nb\r\n\r\nc", CFile::typeText, {"a", "b", "", "c"}},
    {"crlf in binary mode", "a\r\nb\n", CFile::typeBinary, {"a\r", "b"}},
    {"no line end at the end", "one\ntwo", 0, {"one", "two"}},
    {"empty file", "", 0, {}},
    {"only a line end", "\n", 0, {""}},
    {"bare cr stays", "x\ry\n", 0, {"x\ry"}},
    {"gbk text", "中文\\行\r\n第二", 0, {"中文\\行", "第二"}},
    {"line across the read buffer", std::string(5000, 'q') + "\nend", 0,
     {std::string(5000, 'q'), "end"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pszName);
    WriteBytes("lines.txt", c.data);
    CStdioFile f;
    ASSERT_TRUE(f.Open(Path("lines.txt"), CFile::modeRead | CFile::shareDenyWrite | c.nMode));
    std::vector<std::string> got;
    CString line;
    while (f.ReadString(line))
      got.push_back(std::string(line, line.GetLength()));
    EXPECT_EQ(c.lines, got);
    // Reading again after the end must keep failing.
    EXPECT_FALSE(f.ReadString(line));
  }
}

TEST_F(DocViewFileTest, BufferedReadsKeepThePosition)
{
  WriteBytes("mix.txt", "first\nsecond\nthird\n");
  CStdioFile f;
  ASSERT_TRUE(f.Open(Path("mix.txt"), CFile::modeReadWrite | CFile::typeBinary));
  CString line;
  ASSERT_TRUE(f.ReadString(line));
  // Counts what the caller has consumed, the 6 bytes of "first\n", not what was read ahead. The
  // next read takes bytes 6 to 11, so the write replaces the line end at 12 and joins
  // "second|third".
  EXPECT_EQ(6, f.GetPosition());
  char buf[7] = {0};
  EXPECT_EQ(6u, f.Read(buf, 6));
  EXPECT_STREQ("second", buf);
  // A write after buffered reading lands where the reader stood, not past the read-ahead.
  ASSERT_TRUE(f.Write("|", 1));
  f.SeekToBegin();
  char small[8];
  ASSERT_NE(nullptr, f.ReadString(small, sizeof(small)));
  EXPECT_STREQ("first\n", small);
  ASSERT_NE(nullptr, f.ReadString(small, 4));
  EXPECT_STREQ("sec", small);
  ASSERT_TRUE(f.ReadString(line));
  EXPECT_STREQ("ond|third", line);
}

// A buffer of 4 leaves room for 3 bytes. After "ab" a two-byte character no longer fits, so the
// piece ends there; "中" stops at 2 bytes rather than take half of "文", and "文\\" fills all 3.
TEST_F(DocViewFileTest, ReadStringIntoABufferKeepsDoubleByteCharactersWhole)
{
  WriteBytes("gbk.txt", "ab中文\\\n");
  CStdioFile f;
  ASSERT_TRUE(f.Open(Path("gbk.txt"), CFile::modeRead));
  char buf[4];
  std::vector<std::string> pieces;
  while (f.ReadString(buf, sizeof(buf)) != NULL)
    pieces.push_back(buf);
  EXPECT_EQ((std::vector<std::string>{"ab", "中", "文\\", "\n"}), pieces);
}

TEST_F(DocViewFileTest, WriteStringUsesTextLineEnds)
{
  CStdioFile f;
  ASSERT_TRUE(f.Open(Path("w.txt"), CFile::modeCreate | CFile::modeWrite));
  ASSERT_TRUE(f.WriteString("a\nb\n"));
  f.Close();
  // Binary mode shows the bytes as stored: 4 characters written became 6, with a carriage return
  // before each line end.
  ASSERT_TRUE(f.Open(Path("w.txt"), CFile::modeRead | CFile::typeBinary));
  char buf[16] = {0};
  EXPECT_EQ(6u, f.Read(buf, sizeof(buf)));
  EXPECT_STREQ("a\r\nb\r\n", buf);
}

TEST_F(DocViewFileTest, FindWalksEveryEntryOnce)
{
  WriteBytes("0one.txt", "1");
  WriteBytes("1two.txt", "22");
  ASSERT_TRUE(::CreateDirectoryA(Path("0sub"), NULL));
  ASSERT_TRUE(::CreateDirectoryA(Path("1sub"), NULL));

  std::set<std::string> files, dirs;
  int nDots = 0;
  CFileFind ff;
  BOOL bMore = ff.FindFile(m_strDir + "*.*");
  ASSERT_TRUE(bMore);
  while (bMore) {
    bMore = ff.FindNextFile();
    if (ff.IsDots()) {
      ++nDots;
      continue;
    }
    std::string name(ff.GetFileName());
    EXPECT_STREQ(m_strDir + name.c_str(), ff.GetFilePath());
    if (ff.IsDirectory()) {
      // The second member is false for a name already in the set, so an entry visited twice fails
      // here. Sets also keep the test independent of the listing order.
      EXPECT_TRUE(dirs.insert(name).second);
    } else {
      EXPECT_TRUE(files.insert(name).second);
    }
    if (name == "1two.txt") {
      EXPECT_EQ(2, ff.GetLength());
    }
  }
  EXPECT_EQ(2, nDots);
  EXPECT_EQ((std::set<std::string>{"0one.txt", "1two.txt"}), files);
  EXPECT_EQ((std::set<std::string>{"0sub", "1sub"}), dirs);
  EXPECT_FALSE(ff.FindNextFile());

  EXPECT_FALSE(ff.FindFile(m_strDir + "nothing*.zzz"));
  EXPECT_FALSE(ff.FindNextFile());
  // A failed search must not leave the name of an entry from the search before.
  EXPECT_STREQ("", ff.GetFileName());
}

}  // namespace
