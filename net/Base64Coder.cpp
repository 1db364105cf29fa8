// Base64 of RFC 4648: encode with or without line breaks, decode skipping white space.
#include "net/Base64Coder.h"

#include <cstring>

namespace {
const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
const BYTE kInvalid = 255;
const BYTE kSkip = 254;
const size_t kLineLength = 72;
}  // namespace

CBase64Coder::CBase64Coder() {
  // Entry 0 stays 0 until the table is built on first use.
  memset(m_byDecode, 0, sizeof(m_byDecode));
}

CBase64Coder::~CBase64Coder() {}

void CBase64Coder::BuildDecodeTable() {
  memset(m_byDecode, kInvalid, sizeof(m_byDecode));
  for (int i = 0; i < 64; ++i)
    m_byDecode[(BYTE)kAlphabet[i]] = (BYTE)i;
  m_byDecode[(BYTE)'\t'] = kSkip;
  m_byDecode[(BYTE)'\n'] = kSkip;
  m_byDecode[(BYTE)'\r'] = kSkip;
  m_byDecode[(BYTE)' '] = kSkip;
}

BOOL CBase64Coder::Decode(const std::string& strText, std::vector<BYTE>& out) {
  return DecodeBytes((const BYTE*)strText.data(), strText.size(), out);
}

BOOL CBase64Coder::Decode(const std::vector<BYTE>& text, std::vector<BYTE>& out) {
  return DecodeBytes(text.data(), text.size(), out);
}

BOOL CBase64Coder::DecodeBytes(const BYTE* pText, size_t nLength, std::vector<BYTE>& out) {
  if (m_byDecode[0] == 0)
    BuildDecodeTable();
  out.clear();
  BYTE group[4];
  int nInGroup = 0;
  for (size_t i = 0; i < nLength; ++i) {
    BYTE ch = pText[i];
    if (ch == '=') {
      // Padding: in place 1 or 2 ends the data, in place 3 leaves one byte, in place 4 two.
      if (nInGroup == 2)
        out.push_back((BYTE)((group[0] << 2) | (group[1] >> 4)));
      else if (nInGroup == 3) {
        out.push_back((BYTE)((group[0] << 2) | (group[1] >> 4)));
        out.push_back((BYTE)((group[1] << 4) | (group[2] >> 2)));
      }
      return TRUE;
    }
    BYTE v = m_byDecode[ch];
    if (v == kSkip)
      continue;
    if (v == kInvalid) {
      out.clear();
      return FALSE;
    }
    group[nInGroup++] = v;
    if (nInGroup == 4) {
      out.push_back((BYTE)((group[0] << 2) | (group[1] >> 4)));
      out.push_back((BYTE)((group[1] << 4) | (group[2] >> 2)));
      out.push_back((BYTE)((group[2] << 6) | group[3]));
      nInGroup = 0;
    }
  }
  if (nInGroup != 0) {
    out.clear();
    return FALSE;
  }
  return TRUE;
}

void CBase64Coder::EncodeBytes(const BYTE* pData, size_t nLength, std::string& strOut,
                               BOOL bLineBreaks) {
  strOut.clear();
  strOut.reserve((nLength + 2) / 3 * 4 + (nLength / 54 + 1) * 2);
  size_t nLine = 0;  // characters on the current line
  size_t i = 0;
  for (; i + 3 <= nLength; i += 3) {
    DWORD v = ((DWORD)pData[i] << 16) | ((DWORD)pData[i + 1] << 8) | pData[i + 2];
    strOut += kAlphabet[(v >> 18) & 63];
    strOut += kAlphabet[(v >> 12) & 63];
    strOut += kAlphabet[(v >> 6) & 63];
    strOut += kAlphabet[v & 63];
    nLine += 4;
    // Counted per line, so every line but the last holds exactly 72 characters.
    if (bLineBreaks && nLine == kLineLength) {
      strOut += "\r\n";
      nLine = 0;
    }
  }
  size_t nRest = nLength - i;
  if (nRest == 1) {
    DWORD v = (DWORD)pData[i] << 16;
    strOut += kAlphabet[(v >> 18) & 63];
    strOut += kAlphabet[(v >> 12) & 63];
    strOut += "==";
  } else if (nRest == 2) {
    DWORD v = ((DWORD)pData[i] << 16) | ((DWORD)pData[i + 1] << 8);
    strOut += kAlphabet[(v >> 18) & 63];
    strOut += kAlphabet[(v >> 12) & 63];
    strOut += kAlphabet[(v >> 6) & 63];
    strOut += '=';
  }
}

BOOL CBase64Coder::Encode(const std::vector<BYTE>& data, std::string& strOut) {
  EncodeBytes(data.data(), data.size(), strOut, TRUE);
  return TRUE;
}

BOOL CBase64Coder::Encode(const std::vector<BYTE>& data, std::vector<BYTE>& out) {
  std::string strText;
  EncodeBytes(data.data(), data.size(), strText, FALSE);
  out.assign(strText.begin(), strText.end());
  return TRUE;
}
