// Framing and assembly of received packets: messages, replies, faults and caps.
#include "net/PacketAssembler.h"

#include "net/Fragments.h"
#include "net/MessageRecord.h"
#include "net/PacketCodec.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {
typedef std::vector<BYTE> Bytes;

struct Piece {
  int nType;
  int nId;
  int nFragment;
  int nLast;
  std::string strData;
};

Bytes Packet(const Piece& p, BOOL bCrc = TRUE, int nExtra = 0) {
  PacketHeader header = {};
  header.dwWord[PKT_WORD_TYPE] = p.nType;
  header.dwWord[PKT_WORD_SEQUENCE] = 1;
  header.dwWord[PKT_WORD_REQUEST_ID] = p.nId;
  header.dwWord[PKT_WORD_FRAGMENT] = p.nFragment;
  header.dwWord[PKT_WORD_LAST_FRAGMENT] = p.nLast;
  header.dwWord[PKT_WORD_EXTRA] = nExtra;
  CByteBuffer out;
  int n = BuildPacket((const BYTE*)p.strData.data(), (int)p.strData.size(), header, bCrc, out);
  return Bytes(out.GetPointer(), out.GetPointer() + n);
}

Bytes Stream(const std::vector<Piece>& pieces) {
  Bytes out;
  for (const Piece& p : pieces) {
    Bytes b = Packet(p);
    out.insert(out.end(), b.begin(), b.end());
  }
  return out;
}

Bytes Cat(Bytes a, const Bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The piece bytes of an assembly, joined, after its ReceiveInfo.
std::string Joined(CByteBuffer& assembly) {
  CByteBuffer list, joined;
  list.Append(assembly.GetPointer(RECEIVE_INFO_SIZE), assembly.GetSize() - RECEIVE_INFO_SIZE);
  if (JoinFragments(list, joined, PACKET_MAX_PIECE) == 0) return "<bad>";
  return std::string((const char*)joined.GetPointer(), joined.GetSize());
}

class CRecordingSink : public IPacketSink {
public:
  void OnGreeting(const BYTE* p, int n) override { m_greetings.push_back(std::string((const char*)p, n)); }
  void OnAssembledMessage(CByteBuffer& m) override {
    m_messages.push_back(Joined(m));
    m_info.assign(m.GetPointer(), m.GetPointer() + RECEIVE_INFO_SIZE);
  }
  void OnAssembledReply(CByteBuffer& r, int nId) override {
    m_replies.push_back(Joined(r));
    m_replyIds.push_back(nId);
  }
  std::vector<std::string> m_greetings, m_messages, m_replies;
  std::vector<int> m_replyIds;
  Bytes m_info;
};

BOOL Feed(CPacketAssembler& a, CRecordingSink& sink, const Bytes& bytes) {
  a.AppendReceived(bytes.data(), (int)bytes.size());
  return a.Process(sink, 7, 3);
}
}  // namespace

TEST(PacketAssembler, PieceSequences) {
  struct Case {
    const char* pszName;
    int nAwaited;
    std::vector<Piece> pieces;
    BOOL bResult;
    std::vector<std::string> messages;
    std::vector<std::string> replies;
    int nAwaitedAfter;
  };
  const Case kCases[] = {
      {"message in three pieces", 0,
       {{1, 5, 1, 0, "ab"}, {1, 5, 2, 0, "cd"}, {1, 5, 3, 1, "e"}}, TRUE, {"abcde"}, {}, 0},
      {"reply with a duplicate piece is stored once", 9,
       {{2, 9, 1, 0, "ab"}, {2, 9, 2, 0, "cd"}, {2, 9, 2, 0, "cd"}, {2, 9, 3, 1, "e"}}, TRUE, {},
       {"abcde"}, 0},
      {"reply gap is an error", 9, {{2, 9, 1, 0, "ab"}, {2, 9, 3, 1, "e"}}, FALSE, {}, {}, 0},
      {"late reply ignored", 9, {{2, 8, 1, 1, "old"}}, TRUE, {}, {}, 9},
      {"late replies after the awaited one was answered are ignored", 9,
       {{2, 9, 1, 1, "r"}, {2, 8, 1, 1, "old"}, {2, 9, 1, 1, "again"}}, TRUE, {}, {"r"}, 0},
      {"reply to an id never awaited after an answer is an error", 9,
       {{2, 9, 1, 1, "r"}, {2, 10, 1, 1, "new"}}, FALSE, {}, {"r"}, 0},
      {"reply of a newer request is an error", 9, {{2, 10, 1, 1, "new"}}, FALSE, {}, {}, 0},
      {"reply with none awaited is an error", 0, {{2, 4, 1, 1, "x"}}, FALSE, {}, {}, 0},
      {"stray second piece ignored", 0, {{1, 5, 2, 1, "x"}}, TRUE, {}, {}, 0},
      {"new first piece restarts the assembly", 0,
       {{1, 5, 1, 0, "half"}, {1, 6, 1, 0, "wh"}, {1, 6, 2, 1, "ole"}}, TRUE, {"whole"}, {}, 0},
      {"bad type, then the next packet still handled", 0,
       {{3, 5, 1, 1, "x"}, {1, 6, 1, 1, "next"}}, FALSE, {"next"}, {}, 0},
      {"messages and a reply interleaved", 2,
       {{1, 5, 1, 1, "n1"}, {2, 2, 1, 0, "r"}, {1, 6, 1, 1, "n2"}, {2, 2, 2, 1, "s"}}, TRUE,
       {"n1", "n2"}, {"rs"}, 0},
  };
  for (const Case& c : kCases) {
    CPacketAssembler a(PACKET_MAX_PIECE, FALSE);
    a.SetAwaitedReply(c.nAwaited);
    CRecordingSink sink;
    EXPECT_EQ(c.bResult, Feed(a, sink, Stream(c.pieces))) << c.pszName;
    EXPECT_EQ(c.messages, sink.m_messages) << c.pszName;
    EXPECT_EQ(c.replies, sink.m_replies) << c.pszName;
    int nAwaited = -1;
    a.GetAwaitedReply(&nAwaited, nullptr);
    EXPECT_EQ(c.nAwaitedAfter, nAwaited) << c.pszName;
    EXPECT_EQ(0, a.GetBufferedSize()) << c.pszName;
  }
}

TEST(PacketAssembler, BytesArrivingOneAtATimeGiveTheSameResult) {
  Bytes stream = Stream({{1, 5, 1, 0, std::string(4000, 'a')}, {1, 5, 2, 1, "tail"}});
  CPacketAssembler a(PACKET_MAX_PIECE, FALSE);
  CRecordingSink sink;
  for (BYTE b : stream) ASSERT_TRUE(Feed(a, sink, Bytes(1, b)));
  ASSERT_EQ(1u, sink.m_messages.size());
  EXPECT_EQ(std::string(4000, 'a') + "tail", sink.m_messages[0]);
}

// What counts as a message still arriving: the socket's read deadline runs only then.
TEST(PacketAssembler, IncompleteMessageWhileBytesOrPiecesAreStillToCome) {
  const Bytes whole = Packet({1, 5, 1, 1, "whole"});
  struct Case {
    const char* pszName;
    int nAwaited;
    Bytes stream;
    BOOL bIncomplete;
  };
  const Case kCases[] = {
      {"nothing received", 0, {}, FALSE},
      {"a whole message", 0, whole, FALSE},
      {"part of a length word", 0, Bytes(whole.begin(), whole.begin() + 2), TRUE},
      {"half a packet", 0, Bytes(whole.begin(), whole.begin() + whole.size() / 2), TRUE},
      {"a whole packet and the start of the next", 0,
       Cat(whole, Bytes(whole.begin(), whole.begin() + 10)), TRUE},
      {"first piece of a message", 0, Packet({1, 5, 1, 0, "ab"}), TRUE},
      {"a stray second piece is no message", 0, Packet({1, 5, 2, 1, "x"}), FALSE},
      {"first piece of the awaited reply", 9, Packet({2, 9, 1, 0, "ab"}), TRUE},
      {"the whole awaited reply", 9, Stream({{2, 9, 1, 0, "ab"}, {2, 9, 2, 1, "c"}}), FALSE},
      {"a late reply is no message", 9, Packet({2, 8, 1, 0, "old"}), FALSE},
  };
  for (const Case& c : kCases) {
    CPacketAssembler a(PACKET_MAX_PIECE, FALSE);
    a.SetAwaitedReply(c.nAwaited);
    CRecordingSink sink;
    Feed(a, sink, c.stream);
    EXPECT_EQ(c.bIncomplete, a.HasIncompleteMessage()) << c.pszName;
  }
}

TEST(PacketAssembler, ReceiveInfoOfTheFirstPiece) {
  CPacketAssembler a(PACKET_MAX_PIECE, FALSE);
  CRecordingSink sink;
  ASSERT_TRUE(Feed(a, sink, Packet({1, 211011, 1, 1, "x"}, TRUE, 0x55)));
  ASSERT_EQ(24u, sink.m_info.size());
  EXPECT_EQ(7u, ReadLe32(&sink.m_info[0]));        // socket
  EXPECT_EQ(211011u, ReadLe32(&sink.m_info[4]));   // request id
  EXPECT_EQ(0x55u, ReadLe32(&sink.m_info[8]));     // extra word
  EXPECT_EQ(3u, ReadLe32(&sink.m_info[12]));       // connection id
}

// A length word out of range is one error and drops the stream: nothing waits for it, and
// nothing after it is read as a packet.
TEST(PacketAssembler, LengthOutOfRangeDropsTheStream) {
  const int kLengths[] = {0, -1, 56, 4057, 0x7FFFFFFF};
  for (int nLength : kLengths) {
    CPacketAssembler a(PACKET_MAX_PIECE, FALSE);
    CRecordingSink sink;
    Bytes bad(8, 0);
    WriteLe32(bad.data(), (uint32_t)nLength);
    EXPECT_FALSE(Feed(a, sink, bad)) << nLength;
    EXPECT_TRUE(a.IsDropped()) << nLength;
    EXPECT_EQ(0, a.GetBufferedSize()) << nLength;
    EXPECT_TRUE(Feed(a, sink, Packet({1, 5, 1, 1, "x"}))) << nLength;
    EXPECT_TRUE(sink.m_messages.empty()) << nLength;
    EXPECT_EQ(0, a.GetBufferedSize()) << nLength;
  }
  CPacketAssembler small(100, FALSE);  // the range follows the socket's largest piece
  CRecordingSink sink;
  EXPECT_FALSE(Feed(small, sink, Packet({1, 5, 1, 1, std::string(101, 'x')})));
}

TEST(PacketAssembler, CorruptPacketIsConsumedAndTheNextOneHandled) {
  Bytes stream = Packet({1, 5, 1, 1, "first"});
  stream[61] ^= 0x01;  // a piece byte
  Bytes next = Packet({1, 6, 1, 1, "second"});
  stream.insert(stream.end(), next.begin(), next.end());
  CPacketAssembler a(PACKET_MAX_PIECE, FALSE);
  CRecordingSink sink;
  EXPECT_FALSE(Feed(a, sink, stream));
  EXPECT_EQ(std::vector<std::string>{"second"}, sink.m_messages);
  EXPECT_FALSE(a.IsDropped());
}

// Both caps of one assembly hold on their own: the total size with fewer pieces than the
// count cap, and the count with pieces far below the size cap.
TEST(PacketAssembler, AssemblySizeIsCapped) {
  const int nPieces = ASSEMBLY_MAX_BYTES / (4 + PACKET_MAX_PIECE) + 1;
  ASSERT_LT(nPieces, ASSEMBLY_MAX_FRAGMENTS);
  for (int nAwaited : {0, 9}) {
    std::vector<Piece> pieces;
    for (int i = 1; i <= nPieces; ++i)
      pieces.push_back({nAwaited ? 2 : 1, 9, i, i == nPieces, std::string(PACKET_MAX_PIECE, 'b')});
    CPacketAssembler a(PACKET_MAX_PIECE, FALSE);
    a.SetAwaitedReply(nAwaited);
    CRecordingSink sink;
    EXPECT_FALSE(Feed(a, sink, Stream(pieces))) << nAwaited;
    EXPECT_TRUE(sink.m_messages.empty());
    EXPECT_TRUE(sink.m_replies.empty());
    // One piece fewer fits.
    pieces.pop_back();
    pieces.back().nLast = 1;
    CPacketAssembler b(PACKET_MAX_PIECE, FALSE);
    b.SetAwaitedReply(nAwaited);
    EXPECT_TRUE(Feed(b, sink, Stream(pieces))) << nAwaited;
    EXPECT_EQ(1u, sink.m_messages.size() + sink.m_replies.size()) << nAwaited;
  }
}

TEST(PacketAssembler, FragmentCountIsCapped) {
  for (int nAwaited : {0, 9}) {
    std::vector<Piece> pieces;
    for (int i = 1; i <= ASSEMBLY_MAX_FRAGMENTS + 1; ++i)
      pieces.push_back({nAwaited ? 2 : 1, 9, i, i == ASSEMBLY_MAX_FRAGMENTS + 1, "z"});
    CPacketAssembler a(PACKET_MAX_PIECE, FALSE);
    a.SetAwaitedReply(nAwaited);
    CRecordingSink sink;
    EXPECT_FALSE(Feed(a, sink, Stream(pieces))) << nAwaited;
    EXPECT_TRUE(sink.m_messages.empty());
    EXPECT_TRUE(sink.m_replies.empty());
  }
}

TEST(PacketAssembler, ServerModeReadsTheGreetingAndKeepsWhatFollows) {
  Bytes stream(4, 0);
  WriteLe32(stream.data(), 14);
  const char kHello[] = "Hello! Dovra.";
  stream.insert(stream.end(), kHello, kHello + 14);
  Bytes p = Packet({1, 1, 1, 1, "req"});
  stream.insert(stream.end(), p.begin(), p.end());
  CPacketAssembler a(PACKET_MAX_PIECE, TRUE);
  CRecordingSink sink;
  ASSERT_TRUE(Feed(a, sink, Bytes(stream.begin(), stream.begin() + 9)));
  EXPECT_TRUE(sink.m_greetings.empty());
  ASSERT_TRUE(Feed(a, sink, Bytes(stream.begin() + 9, stream.end())));
  EXPECT_EQ(std::vector<std::string>{std::string(kHello, 14)}, sink.m_greetings);
  EXPECT_EQ(std::vector<std::string>{"req"}, sink.m_messages);

  for (uint32_t nBad : {0u, (uint32_t)GREETING_MAX_LENGTH + 1}) {
    CPacketAssembler b(PACKET_MAX_PIECE, TRUE);
    Bytes bad(8, 0);
    WriteLe32(bad.data(), nBad);
    EXPECT_FALSE(Feed(b, sink, bad));
    EXPECT_TRUE(b.IsDropped());
  }
}

// A whole request through the sender's steps (body, codec, pieces, packets) comes back out of
// the assembler as the same record.
TEST(PacketAssembler, EncodedMessageRoundTripsThroughDecodeMessage) {
  static const BYTE kKey[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
  std::string strPayload(9000, '\0');
  for (size_t i = 0; i < strPayload.size(); ++i) strPayload[i] = (char)(i * 7);
  MessageRecord record = {};
  record.head[1] = 200110;
  record.length = (int32_t)strPayload.size();
  record.payload = (BYTE*)&strPayload[0];
  CByteBuffer body, list;
  ASSERT_TRUE(WriteMessageBody(record, body));
  CPacketCodec codec(kKey, 128, CODEC_AES, CODEC_ZLIB);
  ASSERT_TRUE(codec.Process(body, CODEC_ENCODE));
  int nPieces = SplitFragments(body, list, 1000);
  ASSERT_GT(nPieces, 0);
  Bytes stream;
  int nOffset = 0;
  for (int i = 1; i <= nPieces; ++i) {
    int n = (int)ReadLe32(list.GetPointer(nOffset));
    std::string strPiece((const char*)list.GetPointer(nOffset + 4), n);
    Bytes b = Packet({1, 42, i, i == nPieces, strPiece});
    stream.insert(stream.end(), b.begin(), b.end());
    nOffset += 4 + n;
  }
  class CDecodingSink : public CRecordingSink {
  public:
    void OnAssembledMessage(CByteBuffer& m) override {
      m_bDecoded = DecodeMessage(m.GetPointer(), m.GetSize(), &m_pInfo, &m_pRecord, kKey, 128,
                                 CODEC_AES, CODEC_ZLIB, 1000);
    }
    BOOL m_bDecoded = FALSE;
    ReceiveInfo* m_pInfo = nullptr;
    MessageRecord* m_pRecord = nullptr;
  } sink;
  CPacketAssembler a(1000, FALSE);
  ASSERT_TRUE(Feed(a, sink, stream));
  ASSERT_TRUE(sink.m_bDecoded);
  EXPECT_EQ(42u, sink.m_pInfo->dwRequestId);
  EXPECT_EQ(200110u, sink.m_pRecord->head[1]);
  ASSERT_EQ(record.length, sink.m_pRecord->length);
  EXPECT_EQ(0, memcmp(strPayload.data(), sink.m_pRecord->payload, strPayload.size()));
  ReleaseSocketMessage(sink.m_pInfo, sink.m_pRecord);
}

// Damaged streams in random pieces: nothing overruns (the native build runs under ASan), and
// the assembler never holds more than one packet of bytes it cannot yet frame.
TEST(PacketAssembler, DamagedStreamsStayBounded) {
  Bytes clean = Stream({{1, 5, 1, 0, std::string(300, 'a')}, {1, 5, 2, 1, "b"},
                        {2, 9, 1, 0, "r1"}, {2, 9, 2, 1, "r2"}, {1, 6, 1, 1, "c"}});
  uint32_t nSeed = 12345;
  auto Next = [&nSeed] { nSeed = nSeed * 1103515245u + 12345u; return nSeed >> 8; };
  for (int nRound = 0; nRound < 3000; ++nRound) {
    Bytes stream = clean;
    for (int i = 0, n = 1 + Next() % 4; i < n; ++i)
      stream[Next() % stream.size()] ^= (BYTE)(1 + Next() % 255);
    CPacketAssembler a(500, nRound % 2 == 1);
    a.SetAwaitedReply(9);
    CRecordingSink sink;
    size_t nPos = 0;
    while (nPos < stream.size()) {
      size_t n = std::min<size_t>(1 + Next() % 97, stream.size() - nPos);
      a.AppendReceived(&stream[nPos], (int)n);
      a.Process(sink, 1, 1);
      // Short of a whole packet (or, in server mode, of the greeting) plus one piece.
      const int nFrame = nRound % 2 == 1 ? GREETING_MAX_LENGTH + 4 : 500 + PACKET_PREFIX_SIZE;
      ASSERT_LE(a.GetBufferedSize(), nFrame + 97) << nRound;
      nPos += n;
    }
  }
}
