// Base64 encoder and decoder with the standard alphabet; used for the HTTP proxy login.
#pragma once

#include "afx/AfxColl.h"
#include "afx/AfxString.h"

#include <string>

class CBase64Coder {
public:
  CBase64Coder();
  // Fills the decoder table: 255 invalid, 254 white space that is skipped, else the value.
  virtual void BuildDecodeTable();
  virtual ~CBase64Coder();
  // Decodes a text; FALSE with an empty output on an invalid character or a cut group.
  virtual BOOL Decode(const CString& strText, CByteArray& out);
  virtual BOOL Decode(const CByteArray& text, CByteArray& out);
  // Encodes with a CR LF after every 72 characters of a line.
  virtual BOOL Encode(const CByteArray& data, CString& strOut);
  // Encodes on one line, without line breaks.
  virtual BOOL Encode(const CByteArray& data, CByteArray& out);

  // The one-line form over plain bytes.
  static std::string EncodeLine(const BYTE* pData, size_t nLength);

private:
  BOOL DecodeBytes(const BYTE* pText, size_t nLength, CByteArray& out);
  static void EncodeBytes(const BYTE* pData, size_t nLength, std::string& strOut,
                          BOOL bLineBreaks);

  BYTE m_byDecode[256];
};
