// The loopback peer transport (server side) against the client's own framing, over a socket
// pair: greeting, a fragmented request in, a fragmented reply and a notification out.
#include "standin/peer/PeerConnection.h"

#include "net/Fragments.h"
#include "net/PacketCodec.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <sys/socket.h>
#include <unistd.h>

namespace {
const BYTE kKey[16] = {9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 1, 2, 3, 4, 5, 6};
const int kLargest = 1000;

// Writes a client request: greeting frame, then the encoded body as type-1 packets.
void WriteRequest(int fd, DWORD dwId, int nRequestId, const std::string& strPayload) {
  CByteBuffer frame;
  const char kHello[] = "Hello! Dovra.";
  ASSERT_TRUE(BuildGreetingFrame(kHello, sizeof(kHello), frame));
  ASSERT_EQ(frame.GetSize(), (int)write(fd, frame.GetPointer(), frame.GetSize()));
  MessageRecord record = {};
  record.head[1] = dwId;
  record.length = (int32_t)strPayload.size();
  record.payload = (BYTE*)strPayload.data();
  CByteBuffer body, list, packet;
  ASSERT_TRUE(WriteMessageBody(record, body));
  CPacketCodec codec(kKey, 128, CODEC_AES, CODEC_ZLIB);
  ASSERT_TRUE(codec.Process(body, CODEC_ENCODE));
  int nPieces = SplitFragments(body, list, kLargest);
  PacketHeader header = {};
  header.dwWord[PKT_WORD_TYPE] = PACKET_MESSAGE;
  header.dwWord[PKT_WORD_REQUEST_ID] = nRequestId;
  header.dwWord[PKT_WORD_REPLY_WANTED] = 1;
  int nOffset = 0;
  for (int i = 1; i <= nPieces; ++i) {
    int n = (int)ReadLe32(list.GetPointer(nOffset));
    header.dwWord[PKT_WORD_SEQUENCE] = i;
    header.dwWord[PKT_WORD_FRAGMENT] = i;
    header.dwWord[PKT_WORD_LAST_FRAGMENT] = i == nPieces;
    int nBytes = BuildPacket(list.GetPointer(nOffset + 4), n, header, TRUE, packet);
    ASSERT_EQ(nBytes, (int)write(fd, packet.GetPointer(), nBytes));
    nOffset += 4 + n;
  }
}

// The client's receive side: decodes what the peer sends.
class CClientSink : public IPacketSink {
public:
  void OnGreeting(const BYTE*, int) override {}
  void OnAssembledMessage(CByteBuffer& m) override { Decode(m, &m_strNotification, &m_dwNote); }
  void OnAssembledReply(CByteBuffer& r, int nId) override {
    m_nReplyId = nId;
    Decode(r, &m_strReply, &m_dwReply);
  }
  static void Decode(CByteBuffer& m, std::string* pText, DWORD* pdwId) {
    ReceiveInfo* pInfo = NULL;
    MessageRecord* pRecord = NULL;
    if (!DecodeMessage(m.GetPointer(), m.GetSize(), &pInfo, &pRecord, kKey, 128, CODEC_AES, 0,
                       kLargest))
      return;
    *pdwId = pRecord->head[1];
    pText->assign((const char*)pRecord->payload, pRecord->length);
    ReleaseSocketMessage(pInfo, pRecord);
  }
  std::string m_strReply, m_strNotification;
  DWORD m_dwReply = 0, m_dwNote = 0;
  int m_nReplyId = 0;
};
}  // namespace

TEST(PeerConnection, ServesAFragmentedRequestAndAnswersIt) {
  int fds[2];
  ASSERT_EQ(0, socketpair(AF_UNIX, SOCK_STREAM, 0, fds));
  std::string strPayload(5000, 'r');
  WriteRequest(fds[1], 200110, 7, strPayload);

  PeerCodec codec = {kKey, 128, CODEC_AES, 0, kLargest};
  CPeerConnection conn(fds[0], codec);
  PeerMessage m;
  ASSERT_EQ(1, conn.ReadMessage(m, 2000));
  EXPECT_EQ(std::string("Hello! Dovra.", 14), conn.GetGreeting());
  EXPECT_EQ(7, m.nRequestId);
  EXPECT_TRUE(m.bReplyWanted);
  EXPECT_EQ(200110u, m.record.head[1]);
  EXPECT_EQ(strPayload, std::string((const char*)m.record.payload, m.record.length));
  FreeMessageRecord(&m.record);

  std::string strReply(2500, 'a');
  MessageRecord reply = {};
  reply.head[1] = 10;
  reply.length = (int32_t)strReply.size();
  reply.payload = (BYTE*)strReply.data();
  ASSERT_TRUE(conn.SendNotification(reply, 0));
  ASSERT_TRUE(conn.SendReply(7, reply));

  CPacketAssembler client(kLargest, FALSE);
  client.SetAwaitedReply(7);
  CClientSink sink;
  BYTE buffer[4096];
  while (sink.m_nReplyId == 0) {
    ssize_t n = read(fds[1], buffer, sizeof(buffer));
    ASSERT_GT(n, 0);
    client.AppendReceived(buffer, (int)n);
    ASSERT_TRUE(client.Process(sink, 1, 1));
  }
  EXPECT_EQ(7, sink.m_nReplyId);
  EXPECT_EQ(10u, sink.m_dwReply);
  EXPECT_EQ(strReply, sink.m_strReply);
  EXPECT_EQ(strReply, sink.m_strNotification);

  close(fds[1]);
  EXPECT_EQ(-1, conn.ReadMessage(m, 2000));  // the client went away
}
