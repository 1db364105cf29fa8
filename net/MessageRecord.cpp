// Message records: free, copy, body writing, decoding of assembled messages.
#include "net/MessageRecord.h"

#include "net/Fragments.h"
#include "net/Packet.h"
#include "net/PacketCodec.h"

#include <cstring>
#include <new>

void FreeMessageRecord(MessageRecord* pRecord) {
  if (pRecord == nullptr)
    return;
  delete[] pRecord->payload;
  pRecord->payload = nullptr;
}

int CopyMessageRecord(MessageRecord* pDest, const MessageRecord* pSource) {
  if (pDest == nullptr || pSource == nullptr || pDest == pSource)
    return 0;
  std::memcpy(pDest->head, pSource->head, sizeof(pDest->head));
  pDest->length = 0;
  pDest->payload = nullptr;
  if (pSource->length <= 0 || pSource->payload == nullptr)
    return 0;
  BYTE* p = new (std::nothrow) BYTE[pSource->length];
  if (p == nullptr)
    return 0;
  std::memcpy(p, pSource->payload, static_cast<size_t>(pSource->length));
  pDest->length = pSource->length;
  pDest->payload = p;
  return pDest->length;
}

BOOL WriteMessageBody(const MessageRecord& record, CByteBuffer& out) {
  out.Clear();
  if (record.length < 0 || (record.length > 0 && record.payload == nullptr))
    return FALSE;
  BYTE fixed[MESSAGE_BODY_FIXED];
  for (int i = 0; i < MESSAGE_HEAD_WORDS; ++i)
    WriteLe32(fixed + 4 * i, record.head[i]);
  WriteLe32(fixed + 24, static_cast<uint32_t>(record.length));
  return out.Reserve(MESSAGE_BODY_FIXED + record.length) &&
         out.Append(fixed, MESSAGE_BODY_FIXED) && out.Append(record.payload, record.length);
}

BOOL DecodeMessage(const BYTE* pData, int nLength, ReceiveInfo** ppInfo, MessageRecord** ppRecord,
                   const BYTE* pKey, int nKeyBits, DWORD dwCipherFlags, DWORD dwZipFlags,
                   int nLargestPiece) {
  if (ppInfo == nullptr || ppRecord == nullptr)
    return FALSE;
  *ppInfo = nullptr;
  *ppRecord = nullptr;
  if (pData == nullptr || nLength < static_cast<int>(sizeof(ReceiveInfo)))
    return FALSE;

  ReceiveInfo info;
  const BYTE* p = pData;
  info.dwSocket = ReadLe32(p);
  info.dwRequestId = ReadLe32(p + 4);
  info.dwExtra = ReadLe32(p + 8);
  info.dwConnectionId = ReadLe32(p + 12);
  info.dwReserved[0] = ReadLe32(p + 16);
  info.dwReserved[1] = ReadLe32(p + 20);

  CByteBuffer pieces;
  CByteBuffer body;
  if (!pieces.Append(pData + sizeof(ReceiveInfo), nLength - static_cast<int>(sizeof(ReceiveInfo))))
    return FALSE;
  if (JoinFragments(pieces, body, nLargestPiece) <= 0)
    return FALSE;
  CPacketCodec codec(pKey, nKeyBits, dwCipherFlags, dwZipFlags);
  if (!codec.Process(body, CODEC_DECODE))
    return FALSE;

  // The decoded body must hold the head and the length, and the payload it declares.
  const int nBody = body.GetSize();
  if (nBody < MESSAGE_BODY_FIXED)
    return FALSE;
  const BYTE* b = body.GetPointer();
  const int32_t nPayload = static_cast<int32_t>(ReadLe32(b + 24));
  if (nPayload < 0 || nPayload > nBody - MESSAGE_BODY_FIXED)
    return FALSE;

  MessageRecord* pRecord = new (std::nothrow) MessageRecord;
  ReceiveInfo* pInfo = new (std::nothrow) ReceiveInfo(info);
  if (pRecord == nullptr || pInfo == nullptr) {
    delete pRecord;
    delete pInfo;
    return FALSE;
  }
  std::memset(pRecord, 0, sizeof(*pRecord));
  for (int i = 0; i < MESSAGE_HEAD_WORDS; ++i)
    pRecord->head[i] = ReadLe32(b + 4 * i);
  if (nPayload > 0) {
    pRecord->payload = new (std::nothrow) BYTE[nPayload];
    if (pRecord->payload == nullptr) {
      delete pRecord;
      delete pInfo;
      return FALSE;
    }
    std::memcpy(pRecord->payload, b + MESSAGE_BODY_FIXED, static_cast<size_t>(nPayload));
    pRecord->length = nPayload;
  }
  *ppInfo = pInfo;
  *ppRecord = pRecord;
  return TRUE;
}

void ReleaseSocketMessage(ReceiveInfo* pInfo, MessageRecord* pRecord) {
  FreeMessageRecord(pRecord);
  delete pRecord;
  delete pInfo;
}
