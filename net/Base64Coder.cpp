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

BOOL CBase64Coder::Decode(const CString& strText, CByteArray& out) {
  return DecodeBytes((const BYTE*)(LPCSTR)strText, strText.GetLength(), out);
}

BOOL CBase64Coder::Decode(const CByteArray& text, CByteArray& out) {
  return DecodeBytes(text.GetData(), text.GetSize(), out);
}

BOOL CBase64Coder::DecodeBytes(const BYTE* pText, size_t nLength, CByteArray& out) {
  if (m_byDecode[0] == 0)
    BuildDecodeTable();
  out.RemoveAll();
  BYTE group[4];
  int nInGroup = 0;
  for (size_t i = 0; i < nLength; ++i) {
    BYTE ch = pText[i];
    if (ch == '=') {
      // Padding: in place 1 or 2 ends the data, in place 3 leaves one byte, in place 4 two.
      if (nInGroup == 2)
        out.Add((BYTE)((group[0] << 2) | (group[1] >> 4)));
      else if (nInGroup == 3) {
        out.Add((BYTE)((group[0] << 2) | (group[1] >> 4)));
        out.Add((BYTE)((group[1] << 4) | (group[2] >> 2)));
      }
      return TRUE;
    }
    BYTE v = m_byDecode[ch];
    if (v == kSkip)
      continue;
    if (v == kInvalid) {
      out.RemoveAll();
      return FALSE;
    }
    group[nInGroup++] = v;
    if (nInGroup == 4) {
      out.Add((BYTE)((group[0] << 2) | (group[1] >> 4)));
      out.Add((BYTE)((group[1] << 4) | (group[2] >> 2)));
      out.Add((BYTE)((group[2] << 6) | group[3]));
      nInGroup = 0;
    }
  }
  if (nInGroup != 0) {
    out.RemoveAll();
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

BOOL CBase64Coder::Encode(const CByteArray& data, CString& strOut) {
  std::string strText;
  EncodeBytes(data.GetData(), data.GetSize(), strText, TRUE);
  strOut = CString(strText.data(), (int)strText.size());
  return TRUE;
}

BOOL CBase64Coder::Encode(const CByteArray& data, CByteArray& out) {
  std::string strText = EncodeLine(data.GetData(), data.GetSize());
  out.SetSize((int)strText.size());
  if (!strText.empty())
    memcpy(out.GetData(), strText.data(), strText.size());
  return TRUE;
}

std::string CBase64Coder::EncodeLine(const BYTE* pData, size_t nLength) {
  std::string strText;
  EncodeBytes(pData, nLength, strText, FALSE);
  return strText;
}
