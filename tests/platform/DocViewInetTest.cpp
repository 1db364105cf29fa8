// Fetching addresses from a loopback HTTP server that the test's runner starts.
#include "afx/AfxInet.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

// Each test writes a file into the HTTP server's root through Serve and fetches it over loopback
// with a CInternetSession. SetUp takes the root and two ports from the environment and fails the
// test if one is unset. The tests share that root, so each uses its own file names.
class DocViewInetTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    const char* pszRoot = getenv("VORN_HTTP_ROOT");
    const char* pszPort = getenv("VORN_HTTP_PORT");
    const char* pszClosed = getenv("VORN_HTTP_CLOSED_PORT");
    ASSERT_TRUE(pszRoot && pszPort && pszClosed) << "run through DocViewHttpServer.sh";
    m_strRoot = CString("Z:") + pszRoot + "\\";
    m_strRoot.Replace('/', '\\');
    m_strBase.Format("http://127.0.0.1:%s/", pszPort);
    m_strClosed.Format("http://127.0.0.1:%s/x.txt", pszClosed);
  }

  // A failed ASSERT here returns from Serve only; the calling test goes on.
  void Serve(LPCSTR pszName, const std::string& data)
  {
    CFile f;
    ASSERT_TRUE(f.Open(m_strRoot + pszName, CFile::modeCreate | CFile::modeWrite));
    ASSERT_TRUE(f.Write(data.data(), (UINT)data.size()));
  }

  CString m_strRoot, m_strBase, m_strClosed;
};

TEST_F(DocViewInetTest, FetchesAFileInPieces)
{
  // 1023 bytes: one piece of the notice reader's size, then an empty read ends the download.
  std::string data = "<notify>公告\r\n";
  // The padding is counted from the bytes already there, so the total is 1023 however many bytes
  // the Chinese text takes.
  data += std::string(1023 - data.size(), 'x');
  Serve("notify.txt", data);

  CInternetSession session;
  ASSERT_TRUE(session.IsOpen());
  CStdioFile* pFile = session.OpenURL(m_strBase + "notify.txt", 1, INTERNET_FLAG_TRANSFER_BINARY |
                                                                      INTERNET_FLAG_RELOAD);
  ASSERT_NE(nullptr, pFile);
  // The status code belongs to CInternetFile, hence the cast from the CStdioFile that OpenURL
  // returns.
  EXPECT_EQ(200u, static_cast<CInternetFile*>(pFile)->GetStatusCode());
  std::string got;
  char buf[1023];
  UINT n;
  int nReads = 0;
  while ((n = pFile->Read(buf, sizeof(buf))) > 0) {
    got.append(buf, n);
    ++nReads;
  }
  EXPECT_EQ(data, got);
  EXPECT_LE(nReads, 2);   // the server may split the body, but never past its length
  EXPECT_EQ(1023, pFile->GetPosition());
  pFile->Close();
  // Reading after Close must give 0 bytes; the object itself lives until the delete.
  EXPECT_EQ(0u, pFile->Read(buf, sizeof(buf)));
  delete pFile;
}

TEST_F(DocViewInetTest, ReadsLinesOfAResponse)
{
  // The last line has no line end: it must still be returned once before ReadString reports the
  // end.
  Serve("lines.txt", "one\r\ntwo\nthree");
  CInternetSession session;
  CStdioFile* pFile = session.OpenURL(m_strBase + "lines.txt", 1, INTERNET_FLAG_TRANSFER_BINARY);
  ASSERT_NE(nullptr, pFile);
  CString line;
  ASSERT_TRUE(pFile->ReadString(line));
  EXPECT_STREQ("one\r", line);   // binary transfer keeps the CR
  ASSERT_TRUE(pFile->ReadString(line));
  EXPECT_STREQ("two", line);
  ASSERT_TRUE(pFile->ReadString(line));
  EXPECT_STREQ("three", line);
  EXPECT_FALSE(pFile->ReadString(line));
  // A response can be neither rewound nor written to.
  EXPECT_EQ(-1, pFile->Seek(0, CFile::begin));
  EXPECT_FALSE(pFile->Write("x", 1));
  delete pFile;   // closes the response
}

TEST_F(DocViewInetTest, FailuresAnswerNull)
{
  CInternetSession session;
  struct Case {
    const char* pszName;
    CString strUrl;
  } cases[] = {
    {"missing file", m_strBase + "no-such-file.txt"},
    {"refused connection", m_strClosed},
    {"empty address", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pszName);
    // A missing file must also give null, not a file object with an error status.
    EXPECT_EQ(nullptr, session.OpenURL(c.strUrl, 1, INTERNET_FLAG_TRANSFER_BINARY));
  }
  // The session stays usable after the failures.
  Serve("after.txt", "ok");
  CStdioFile* pFile = session.OpenURL(m_strBase + "after.txt", 1, INTERNET_FLAG_TRANSFER_BINARY);
  ASSERT_NE(nullptr, pFile);
  delete pFile;
  session.Close();
  // This address was fetched just above, so the null comes from the closed session.
  EXPECT_EQ(nullptr, session.OpenURL(m_strBase + "after.txt"));
}

}  // namespace
