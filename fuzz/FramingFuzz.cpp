// Fuzz target: arbitrary bytes as the received stream of one connection, through the packet
// assembler in client mode (the client's socket) and in server mode (the stand-in server, with
// the greeting frame first). The input is cut into reads at points it chooses itself, so
// packets and greetings arrive split at any byte.
#include "FuzzInput.h"

#include "net/ByteBuffer.h"
#include "net/PacketAssembler.h"


namespace {

// Reads whatever the assembler hands over, so ASan sees every byte it claims to hold.
class CReadingSink : public IPacketSink {
public:
  void OnGreeting(const BYTE* p, int n) override {
    Check(n >= 0 && n <= GREETING_MAX_LENGTH);
    Touch(p, n);
  }
  void OnAssembledMessage(CByteBuffer& m) override {
    Check(m.GetSize() >= RECEIVE_INFO_SIZE && m.GetSize() <= RECEIVE_INFO_SIZE + ASSEMBLY_MAX_BYTES);
    Touch(m.GetPointer(), m.GetSize());
  }
  void OnAssembledReply(CByteBuffer& r, int nRequestId) override {
    Check(r.GetSize() >= RECEIVE_INFO_SIZE && r.GetSize() <= RECEIVE_INFO_SIZE + ASSEMBLY_MAX_BYTES);
    Touch(r.GetPointer(), r.GetSize());
  }
};

// Header byte: bit 0 server mode, bits 1-3 the read size's scale, bits 4-7 an awaited reply id.
void Run(const BYTE* p, int n) {
  if (n < 1)
    return;
  const BOOL bServer = p[0] & 1;
  const int nChunk = 1 + ((p[0] >> 1) & 7) * 97;
  const int nAwaited = p[0] >> 4;
  CPacketAssembler assembler(PACKET_MAX_PIECE, bServer);
  CReadingSink sink;
  if (nAwaited)
    assembler.SetAwaitedReply(nAwaited);
  for (int i = 1; i < n; i += nChunk) {
    const int nRead = n - i < nChunk ? n - i : nChunk;
    assembler.AppendReceived(p + i, nRead);
    assembler.Process(sink, 7, 1);
    Check(assembler.GetBufferedSize() >= 0);
    if (assembler.IsDropped())
      Check(assembler.GetBufferedSize() == 0);
  }
  int nId = 0, nFragments = 0;
  assembler.GetAwaitedReply(&nId, &nFragments);
  Check(nFragments >= 0 && nFragments <= ASSEMBLY_MAX_FRAGMENTS);
  assembler.Reset();
  Check(assembler.GetBufferedSize() == 0 && !assembler.IsDropped());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize) {
  if (nSize > 256 * 1024)
    return 0;
  const BYTE* p = pData;
  const int n = static_cast<int>(nSize);
  Run(p, n);
  return 0;
}
