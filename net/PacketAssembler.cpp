// Framing of the received byte stream into packets and assembly of pieces into messages.
#include "net/PacketAssembler.h"

#include "net/DailyLog.h"

#include <cstring>

CPacketAssembler::CPacketAssembler(int nLargestPiece, BOOL bServerMode)
    : m_nLargestPiece(nLargestPiece > PACKET_MAX_PIECE ? PACKET_MAX_PIECE : nLargestPiece),
      m_bServerMode(bServerMode) {
  Reset();
}

void CPacketAssembler::Reset() {
  m_bGreetingDone = !m_bServerMode;
  m_bDropped = FALSE;
  m_receive.Clear();
  m_message.Clear();
  m_nMessageId = 0;
  m_nMessageLast = 0;
  m_nLastAwaited = 0;
  SetAwaitedReply(0);
}

void CPacketAssembler::AppendReceived(const BYTE* pData, int nLength) {
  if (m_bDropped || nLength <= 0)
    return;
  m_receive.Append(pData, nLength);
}

void CPacketAssembler::DropStream(const char* pszWhy, int nValue) {
  LogPrintf("socket stream dropped: %s (%d)", pszWhy, nValue);
  m_bDropped = TRUE;
  m_receive.Clear();
  m_message.Clear();
  m_nMessageId = 0;
  m_nMessageLast = 0;
}

// Greeting frame: [u32 n][n bytes], n of 1 .. GREETING_MAX_LENGTH. Bytes after it stay.
BOOL CPacketAssembler::ProcessGreeting(IPacketSink& sink) {
  if (m_receive.GetSize() < 4)
    return TRUE;
  const int32_t nLength = static_cast<int32_t>(ReadLe32(m_receive.GetPointer()));
  if (nLength < 1 || nLength > GREETING_MAX_LENGTH) {
    DropStream("greeting length out of range", nLength);
    return FALSE;
  }
  if (m_receive.GetSize() < nLength + 4)
    return TRUE;
  sink.OnGreeting(m_receive.GetPointer(4), nLength);
  m_receive.Consume(nLength + 4);
  m_bGreetingDone = TRUE;
  return TRUE;
}

BOOL CPacketAssembler::Process(IPacketSink& sink, DWORD dwSocket, DWORD dwConnectionId) {
  BOOL bOk = TRUE;
  if (m_bDropped)
    return TRUE;
  if (!m_bGreetingDone) {
    if (!ProcessGreeting(sink))
      return FALSE;
    if (!m_bGreetingDone)
      return TRUE;
  }
  while (m_receive.GetSize() > 4) {
    const BYTE* p = m_receive.GetPointer();
    const int32_t nLength = static_cast<int32_t>(ReadLe32(p));
    // Checked as soon as it is read: nothing out of range is ever waited for.
    if (nLength < PACKET_MIN_LENGTH || nLength > m_nLargestPiece + PACKET_FIXED_LENGTH) {
      DropStream("packet length out of range", nLength);
      return FALSE;
    }
    if (m_receive.GetSize() < nLength + 4)
      break;
    if (!HandlePacket(sink, p, nLength + 4, dwSocket, dwConnectionId))
      bOk = FALSE;
    m_receive.Consume(nLength + 4);
  }
  return bOk;
}

BOOL CPacketAssembler::HandlePacket(IPacketSink& sink, const BYTE* pWire, int nWire,
                                    DWORD dwSocket, DWORD dwConnectionId) {
  if (!ValidatePacket(pWire, nWire, m_nLargestPiece)) {
    LogPrintf("socket packet dropped: CRC error, %d bytes", nWire);
    return FALSE;
  }
  PacketHeader header;
  const BYTE* pPiece = nullptr;
  int nPiece = 0;
  if (!ReadPacketHeader(pWire, nWire, &header, &pPiece, &nPiece)) {
    LogPrintf("socket packet dropped: bad header (type %u, id %d, fragment %d)",
              ReadLe32(pWire + 4), (int)ReadLe32(pWire + 28), (int)ReadLe32(pWire + 32));
    return FALSE;
  }
  if (header.dwWord[PKT_WORD_TYPE] == PACKET_MESSAGE)
    return HandleMessagePiece(sink, header, pPiece, nPiece, dwSocket, dwConnectionId);
  return HandleReplyPiece(sink, header, pPiece, nPiece, dwSocket, dwConnectionId);
}

BOOL CPacketAssembler::AppendFragment(CByteBuffer& assembly, const PacketHeader& header,
                                      const BYTE* pPiece, int nPiece, DWORD dwSocket,
                                      DWORD dwConnectionId) {
  if (header.dwWord[PKT_WORD_FRAGMENT] == 1) {
    assembly.Clear();
    BYTE info[RECEIVE_INFO_SIZE];
    WriteLe32(info, dwSocket);
    WriteLe32(info + 4, header.dwWord[PKT_WORD_REQUEST_ID]);
    WriteLe32(info + 8, header.dwWord[PKT_WORD_EXTRA]);
    WriteLe32(info + 12, dwConnectionId);
    WriteLe32(info + 16, header.dwWord[PKT_WORD_REPLY_WANTED]);
    WriteLe32(info + 20, 0);
    if (!assembly.Append(info, sizeof(info)))
      return FALSE;
  }
  if (header.dwWord[PKT_WORD_FRAGMENT] > ASSEMBLY_MAX_FRAGMENTS ||
      assembly.GetSize() + 4 + nPiece > ASSEMBLY_MAX_BYTES) {
    LogPrintf("socket message dropped: more than %d fragments or %d bytes",
              (int)ASSEMBLY_MAX_FRAGMENTS, (int)ASSEMBLY_MAX_BYTES);
    return FALSE;
  }
  BYTE len[4];
  WriteLe32(len, static_cast<uint32_t>(nPiece));
  return assembly.Append(len, 4) && assembly.Append(pPiece, nPiece);
}

// Pieces of a message in order open, continue and complete one assembly; anything out of
// order discards it, and a new first piece starts over.
BOOL CPacketAssembler::HandleMessagePiece(IPacketSink& sink, const PacketHeader& header,
                                          const BYTE* pPiece, int nPiece, DWORD dwSocket,
                                          DWORD dwConnectionId) {
  const int nId = static_cast<int>(header.dwWord[PKT_WORD_REQUEST_ID]);
  const int nFragment = static_cast<int>(header.dwWord[PKT_WORD_FRAGMENT]);
  if (m_nMessageId != 0 && !(nId == m_nMessageId && nFragment == m_nMessageLast + 1)) {
    m_message.Clear();
    m_nMessageId = 0;
    m_nMessageLast = 0;
  }
  if (m_nMessageId == 0) {
    if (nFragment != 1)
      return TRUE;
    m_nMessageId = nId;
  }
  m_nMessageLast = nFragment;
  if (!AppendFragment(m_message, header, pPiece, nPiece, dwSocket, dwConnectionId)) {
    m_message.Clear();
    m_nMessageId = 0;
    m_nMessageLast = 0;
    return FALSE;
  }
  if (header.dwWord[PKT_WORD_LAST_FRAGMENT] != 0) {
    sink.OnAssembledMessage(m_message);
    m_message.Clear();
    m_nMessageId = 0;
    m_nMessageLast = 0;
  }
  return TRUE;
}

// Reply pieces are accepted only for the awaited request id, in order. The id check and the
// append happen under one lock, and a complete reply is moved out before the lock is left, so
// the requesting thread can never see it half built or replaced.
BOOL CPacketAssembler::HandleReplyPiece(IPacketSink& sink, const PacketHeader& header,
                                        const BYTE* pPiece, int nPiece, DWORD dwSocket,
                                        DWORD dwConnectionId) {
  const int nId = static_cast<int>(header.dwWord[PKT_WORD_REQUEST_ID]);
  const int nFragment = static_cast<int>(header.dwWord[PKT_WORD_FRAGMENT]);
  CByteBuffer complete;
  {
    CSyncSectionLock lock(m_awaitLock);
    // A late reply of an earlier request (one that timed out, even when the requests after it
    // have been answered) is dropped quietly: it must neither reach a caller nor end the link.
    if ((m_nAwaitedId == 0 || nId < m_nAwaitedId) && nId <= m_nLastAwaited)
      return TRUE;
    if (m_nAwaitedId == 0) {
      LogPrintf("socket reply %d dropped: no request awaits a reply", nId);
      return FALSE;
    }
    if (nId > m_nAwaitedId) {
      LogPrintf("socket reply %d dropped: awaited %d", nId, m_nAwaitedId);
      m_reply.Clear();
      m_nAwaitedId = 0;
      m_nReplyFragments = 0;
      return FALSE;
    }
    if (nFragment < m_nReplyFragments + 1)
      return TRUE;  // a duplicate piece
    if (nFragment > m_nReplyFragments + 1 ||
        !AppendFragment(m_reply, header, pPiece, nPiece, dwSocket, dwConnectionId)) {
      LogPrintf("socket reply %d dropped at fragment %d after %d", nId, nFragment,
                m_nReplyFragments);
      m_reply.Clear();
      m_nAwaitedId = 0;
      m_nReplyFragments = 0;
      return FALSE;
    }
    ++m_nReplyFragments;
    if (header.dwWord[PKT_WORD_LAST_FRAGMENT] == 0)
      return TRUE;
    complete.Swap(m_reply);
    m_reply.Clear();
    m_nAwaitedId = 0;
    m_nReplyFragments = 0;
  }
  sink.OnAssembledReply(complete, nId);
  return TRUE;
}

void CPacketAssembler::SetAwaitedReply(int nRequestId) {
  CSyncSectionLock lock(m_awaitLock);
  m_reply.Clear();
  m_nAwaitedId = nRequestId;
  if (nRequestId > m_nLastAwaited)
    m_nLastAwaited = nRequestId;
  m_nReplyFragments = 0;
}

BOOL CPacketAssembler::HasIncompleteMessage() {
  if (m_receive.GetSize() > 0 || m_nMessageId != 0)
    return TRUE;
  CSyncSectionLock lock(m_awaitLock);
  return m_nReplyFragments > 0;
}

void CPacketAssembler::GetAwaitedReply(int* pnRequestId, int* pnFragments) {
  CSyncSectionLock lock(m_awaitLock);
  if (pnRequestId)
    *pnRequestId = m_nAwaitedId;
  if (pnFragments)
    *pnFragments = m_nReplyFragments;
}
