// Notice downloads under Wine against a small HTTP server on 127.0.0.1: the marker in any
// case, a response of exactly one piece, an error page left unwritten, a frame gone first.
#include "tests/framework/PaneWineFixture.h"

#include "framework/NoticeDownload.h"

#include <gtest/gtest.h>

#include <winsock2.h>

#include <cstdio>
#include <string>
#include <thread>

namespace {

// Answers every connection with the same body, then closes it.
class CTinyHttpServer {
public:
  // The socket listens before the constructor returns, so a client may connect at once, even
  // before the thread reaches accept.
  explicit CTinyHttpServer(const std::string& strBody) : m_strBody(strBody) {
    WSADATA wsa;
    WSAStartup(MAKEWORD(2, 2), &wsa);
    m_listen = ::socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    sockaddr_in addr = {};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port, which getsockname reads back below. Test runs thus
    // never fight over a fixed one.
    addr.sin_port = 0;
    ::bind(m_listen, (sockaddr*)&addr, sizeof(addr));
    int nLen = sizeof(addr);
    ::getsockname(m_listen, (sockaddr*)&addr, &nLen);
    m_nPort = ntohs(addr.sin_port);
    ::listen(m_listen, 4);
    m_thread = std::thread([this] { Serve(); });
  }
  // The socket has to be closed before the join, since Serve leaves its loop only when accept
  // fails. Without the join, destroying a running std::thread would end the program.
  ~CTinyHttpServer() {
    ::closesocket(m_listen);  // ends accept
    m_thread.join();
  }
  int Port() const { return m_nPort; }
  int Requests() const { return m_nRequests; }

private:
  void Serve() {
    for (;;) {
      SOCKET s = ::accept(m_listen, NULL, NULL);
      if (s == INVALID_SOCKET) return;
      char buf[2048];
      std::string strRequest;
      // A request may arrive in several pieces, so reading goes on until the blank line that ends
      // the header, or until the peer closes or fails.
      while (strRequest.find("\r\n\r\n") == std::string::npos) {
        int n = ::recv(s, buf, sizeof(buf), 0);
        if (n <= 0) break;
        strRequest.append(buf, n);
      }
      // Counted before the reply goes out: a count above 0 means that a request came in, not that
      // the client has its answer.
      ++m_nRequests;
      char szHead[128];
      // The status is 200 for every body, so a client can tell an error page only by its missing
      // marker.
      snprintf(szHead, sizeof(szHead), "HTTP/1.0 200 OK\r\nContent-Length: %u\r\nConnection: close\r\n\r\n",
               (unsigned)m_strBody.size());
      std::string strReply = szHead + m_strBody;
      ::send(s, strReply.data(), (int)strReply.size(), 0);
      ::shutdown(s, SD_SEND);
      ::closesocket(s);
    }
  }
  std::string m_strBody;
  SOCKET m_listen;
  int m_nPort = 0;
  volatile int m_nRequests = 0;
  std::thread m_thread;
};

std::string TempDir() {
  char szDir[MAX_PATH];
  ::GetTempPathA(sizeof(szDir), szDir);
  return szDir;
}

std::string ReadFile(const std::string& strPath) {
  FILE* f = fopen(strPath.c_str(), "rb");
  // A missing file reads as this text, which keeps it apart from an empty file.
  if (f == NULL) return "<none>";
  std::string s;
  char buf[512];
  size_t n;
  while ((n = fread(buf, 1, sizeof(buf), f)) > 0) s.append(buf, n);
  fclose(f);
  return s;
}

void WriteFile(const std::string& strPath, const std::string& strText) {
  FILE* f = fopen(strPath.c_str(), "wb");
  ASSERT_NE(nullptr, f);
  fwrite(strText.data(), 1, strText.size(), f);
  fclose(f);
}

// The recorder window writes into log, so TearDown destroys the window while log still exists.
class NoticeDownload : public ::testing::Test {
protected:
  void SetUp() override { hFrame = CreateRecorderWindow(&log); }
  void TearDown() override { ::DestroyWindow(hFrame); }
  // Starts a download from the server and waits for the worker's message.
  NoticeRequest* Download(CTinyHttpServer& server, int nGameId) {
    char szBase[64];
    snprintf(szBase, sizeof(szBase), "127.0.0.1:%d/n", server.Port());
    NoticeRequest* pRequest = BeginNoticeDownload(hFrame, szBase, nGameId, TempDir().c_str(), 9);
    EXPECT_NE(nullptr, pRequest);
    if (pRequest == nullptr) return nullptr;
    // The message reaches the window only while this thread pumps, so a plain sleep would not do.
    EXPECT_TRUE(PumpUntil([&] { return !log.empty(); }, 20000));
    if (!log.empty()) {
      EXPECT_EQ((UINT)WM_NOTICE_READY, log[0].nMsg);
      EXPECT_EQ((WPARAM)pRequest, log[0].wParam);
    }
    return pRequest;
  }
  std::vector<PostedMessage> log;
  HWND hFrame = NULL;
};

TEST_F(NoticeDownload, NoticeInCapitalsIsShownAndItsFileDeleted) {
  CTinyHttpServer server("<NOTIFY><c=255>今晚维护\r\n");
  NoticeRequest* pRequest = Download(server, 41);
  ASSERT_NE(nullptr, pRequest);
  EXPECT_TRUE(pRequest->bDone);
  std::string strFile = pRequest->szLocalFile;
  EXPECT_EQ(TempDir() + "9_41.txt", strFile);
  CString strText;
  ASSERT_TRUE(TakeNoticeText(pRequest, &strText));
  EXPECT_STREQ("<NOTIFY><c=255>今晚维护\r\n", (LPCSTR)strText);
  // Taking the text also deletes the local file. The path was copied above so it can still be
  // checked.
  EXPECT_EQ("<none>", ReadFile(strFile));
  FreeNoticeRequest(pRequest);
}

TEST_F(NoticeDownload, ExactlyOnePieceIsWrittenWholeOverOlderContent) {
  // The marker's 8 bytes and 1015 more make 1023, the size of one piece. A loop that treats a full
  // piece as a sign of more data must still end correctly here.
  std::string strBody = "<notify>" + std::string(1023 - 8, 'n');
  std::string strFile = TempDir() + "9_42.txt";
  // The body is shorter than these 3000 bytes, so any tail left from the old content would break
  // the comparison below.
  WriteFile(strFile, std::string(3000, 'o'));  // longer old content is cut away
  CTinyHttpServer server(strBody);
  NoticeRequest* pRequest = Download(server, 42);
  ASSERT_NE(nullptr, pRequest);
  EXPECT_TRUE(pRequest->bDone);
  EXPECT_EQ(strBody, ReadFile(strFile));
  CString strText;
  ASSERT_TRUE(TakeNoticeText(pRequest, &strText));
  EXPECT_EQ(1023, strText.GetLength());
  FreeNoticeRequest(pRequest);
}

TEST_F(NoticeDownload, AnErrorPageIsNeitherWrittenNorShown) {
  std::string strFile = TempDir() + "9_43.txt";
  WriteFile(strFile, "old notice");
  CTinyHttpServer server("<html>not found</html>");
  NoticeRequest* pRequest = Download(server, 43);
  ASSERT_NE(nullptr, pRequest);
  // The worker posts its message for a failed download too, which Download has already checked;
  // bDone tells the two outcomes apart.
  EXPECT_FALSE(pRequest->bDone);
  CString strText;
  EXPECT_FALSE(TakeNoticeText(pRequest, &strText));
  // The old file survives, so the marker is checked before the file is opened for writing.
  EXPECT_EQ("old notice", ReadFile(strFile));
  remove(strFile.c_str());
  FreeNoticeRequest(pRequest);
}

TEST_F(NoticeDownload, AFrameGoneFirstGetsNothingAndFreesItsRequestSafely) {
  CTinyHttpServer server("<notify>late");
  char szBase[64];
  snprintf(szBase, sizeof(szBase), "127.0.0.1:%d", server.Port());
  // This window shares log with the fixture's own, so a message recorded by either would show up
  // in the check at the end.
  HWND hGone = CreateRecorderWindow(&log);
  NoticeRequest* pRequest = BeginNoticeDownload(hGone, szBase, 44, TempDir().c_str(), 9);
  ASSERT_NE(nullptr, pRequest);
  // The frame lets go at once, as its destructor does, while the worker still runs.
  ::DestroyWindow(hGone);
  // The pointer must not be used from here on, whether or not the worker has finished.
  FreeNoticeRequest(pRequest);
  EXPECT_TRUE(PumpUntil([&] { return server.Requests() > 0; }, 20000));
  // The request count rises before the reply is sent, so the worker needs this extra time to
  // finish and post, if it were going to.
  Pump(500);
  EXPECT_TRUE(log.empty());
  remove((TempDir() + "9_44.txt").c_str());
}

TEST_F(NoticeDownload, TheFrameShowsOnlyItsOwnFinishedRequests) {
  CTestFrame* pFrame = TestFrame();
  CTestChatView* pChat = pFrame->m_pChat;
  // The pane is shared by way of TestFrame, so older text is cleared before searching its log.
  pChat->SendMessage(WM_CHAT_CLEAR);
  CTinyHttpServer server("<notify>框架公告");
  // The worker's message goes to the recorder window and not to the test frame, so the frame sees
  // this request only through the direct calls below.
  NoticeRequest* pRequest = Download(server, 45);
  ASSERT_NE(nullptr, pRequest);
  OnNoticeReady(pFrame, pRequest);  // not in the frame's list: ignored
  EXPECT_EQ(std::string::npos, ChatLogText().find("框架公告"));
  // The list entry is all that differs between the two OnNoticeReady calls, so it alone decides
  // whether the notice is shown.
  pFrame->AddNoticeRequest(pRequest);
  OnNoticeReady(pFrame, pRequest);
  EXPECT_NE(std::string::npos, ChatLogText().find("框架公告"));  // the marker reads as a tag
}

}  // namespace
