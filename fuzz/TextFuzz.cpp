// Fuzz target: arbitrary bytes as a chat markup line (pieces and their tags), as the column
// string of a report list, and as a browser address with the host filter's domain list: the
// bytes after the first newline are enciphered record by record into a list file, so the
// deciphered names are the fuzzer's own (a record without its NUL among them).
#include "FuzzInput.h"

#include "controls/ColumnString.h"
#include "controls/HostFilter.h"
#include "controls/MarkupParser.h"
#include "net/AesCipher.h"

#include <string>

namespace {

const BYTE kListKey[DOMAIN_KEY_BYTES] = {0x10, 0x21, 0x32, 0x43, 0x54, 0x65, 0x76, 0x87,
                                         0x98, 0xA9, 0xBA, 0xCB, 0xDC, 0xED, 0xFE, 0x0F};

void FuzzMarkup(const std::string& strLine, BYTE bySettings) {
  const char* pszBegin = strLine.c_str();
  const char* pszEnd = pszBegin + strLine.size();
  const char* pszPos = pszBegin;
  const int nSizeCap = 1 + bySettings * 16;
  const BOOL bLinks = (bySettings & 1) != 0;
  ChatPiece piece;
  int nPieces = 0;
  while (GetNextChatPiece(&pszPos, &piece)) {
    Check(piece.pszStart >= pszBegin && piece.nLength >= 0 && piece.pszStart + piece.nLength <= pszEnd);
    Check(piece.nTagLen >= 0 && piece.nTagLen <= piece.nLength);
    Check(pszPos > pszBegin && pszPos <= pszEnd);
    Check(++nPieces <= static_cast<int>(strLine.size()) + 1);
    if (piece.nTagLen > 0) {
      ChatTag tag;
      std::memset(&tag, 0x5A, sizeof(tag));
      // The tag alone in a block of its own size, so a read past its ">" is seen.
      char* pszTag = static_cast<char*>(std::malloc(piece.nTagLen));
      std::memcpy(pszTag, piece.pszStart, piece.nTagLen);
      ParseChatTagText(pszTag, piece.nTagLen, nSizeCap, bLinks, &tag);
      std::free(pszTag);
      Check(std::memchr(tag.szFace, 0, sizeof(tag.szFace)) != nullptr);
      Check(std::memchr(tag.szLinkTarget, 0, sizeof(tag.szLinkTarget)) != nullptr);
      Check(tag.nHeight <= nSizeCap);
      Check(bLinks || !(tag.dwEffects & CHAT_EFFECT_LINK));
    }
  }
}

void FuzzColumns(const std::string& strColumns) {
  std::string strCopy(strColumns);
  static char* apszFields[COLUMN_STRING_MAX_FIELDS];
  const int nTriples = SplitColumnString(&strCopy[0], apszFields);
  Check(nTriples >= 0 && nTriples * 3 <= COLUMN_STRING_MAX_FIELDS);
  const char* pszBegin = strCopy.c_str();
  for (int i = 0; i < nTriples * 3; ++i) {
    Check(apszFields[i] >= pszBegin && apszFields[i] <= pszBegin + strCopy.size());
    ColumnStringNumber(apszFields[i]);
  }
  const int nFound = FindColumnInString(strColumns.c_str(), nTriples > 0 ? apszFields[0] : "x");
  Check(nFound >= -1 && nFound < COLUMN_STRING_MAX_FIELDS / 3);
  if (nTriples > 0)
    Check(nFound == 0);
}

// The list file, written afresh for each input.
const std::string& ListPath() {
  static const std::string s_strPath = ScratchFolder() + "domains.dat";
  return s_strPath;
}

void FuzzHostFilter(const BYTE* p, int n) {
  const BYTE* pNewline = static_cast<const BYTE*>(std::memchr(p, '\n', n));
  const int nUrl = pNewline ? static_cast<int>(pNewline - p) : n;
  const std::string strUrl(reinterpret_cast<const char*>(p), nUrl);
  const BYTE* pList = pNewline ? pNewline + 1 : p + n;
  const int nList = static_cast<int>(p + n - pList);

  CAesCipher cipher;
  Check(cipher.SetKey(kListKey, DOMAIN_KEY_BITS));
  FILE* pFile = std::fopen(ListPath().c_str(), "wb");
  Check(pFile != nullptr);
  for (int i = 0; i < nList; i += 16) {
    BYTE abPlain[16] = {}, abRecord[16];
    std::memcpy(abPlain, pList + i, nList - i < 16 ? nList - i : 16);
    cipher.EncryptBlock(abPlain, abRecord);
    // A list of no whole number of records ends in a cut one, which the reader leaves out.
    std::fwrite(abRecord, 1, sizeof(abRecord), pFile);
  }
  std::fclose(pFile);

  CStringList list;
  const int nCount = CHostFilter::LoadDomainList(ListPath().c_str(), kListKey, list);
  Check(nCount == list.GetCount() && nCount == (nList + 15) / 16 * 16 / DOMAIN_RECORD_BYTES);
  POSITION pos = list.GetHeadPosition();
  while (pos) {
    const CString& strName = list.GetNext(pos);
    Check(strName.GetLength() < DOMAIN_RECORD_BYTES + 1);
  }
  const CString strHost = CHostFilter::HostOfUrl(strUrl.c_str());
  Check(strHost.GetLength() <= static_cast<int>(std::strlen(strUrl.c_str())));
  CHostFilter::IsScriptUrl(strHost);
  CHostFilter::IsHostListed(strHost, list);
  BYTE abRecord[DOMAIN_RECORD_BYTES];
  if (CHostFilter::MakeDomainRecord(strHost, kListKey, abRecord)) {
    pFile = std::fopen(ListPath().c_str(), "wb");
    Check(pFile != nullptr);
    std::fwrite(abRecord, 1, sizeof(abRecord), pFile);
    std::fclose(pFile);
    CStringList own;
    Check(CHostFilter::LoadDomainList(ListPath().c_str(), kListKey, own) == 1);
    CString strLower(strHost);
    strLower.MakeLower();
    Check(strHost.IsEmpty() || std::strlen(strHost) != static_cast<size_t>(strHost.GetLength()) ||
          CHostFilter::IsHostListed(strLower, own));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize) {
  if (nSize < 1 || nSize > 64 * 1024)
    return 0;
  const BYTE* p = pData;
  const int n = static_cast<int>(nSize);
  // The texts end at their first NUL, as the callers' strings do.
  const std::string strText(reinterpret_cast<const char*>(p + 1),
                            strnlen(reinterpret_cast<const char*>(p + 1), n - 1));
  FuzzMarkup(strText, p[0]);
  FuzzColumns(strText);
  FuzzHostFilter(p + 1, n - 1);
  return 0;
}
