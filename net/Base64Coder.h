// Base64 encoder and decoder with the standard alphabet; used for the HTTP proxy login.
#pragma once

#include "compat/Win32Compat.h"

#include <string>
#include <vector>

class CBase64Coder {
public:
  CBase64Coder();
  // Fills the decoder table: 255 invalid, 254 white space that is skipped, else the value.
  virtual void BuildDecodeTable();
  virtual ~CBase64Coder();
  // Decodes a text; FALSE with an empty output on an invalid character or a cut group.
  virtual BOOL Decode(const std::string& strText, std::vector<BYTE>& out);
  virtual BOOL Decode(const std::vector<BYTE>& text, std::vector<BYTE>& out);
  // Encodes with a CR LF after every 72 characters of a line.
  virtual BOOL Encode(const std::vector<BYTE>& data, std::string& strOut);
  // Encodes on one line, without line breaks.
  virtual BOOL Encode(const std::vector<BYTE>& data, std::vector<BYTE>& out);

private:
  BOOL DecodeBytes(const BYTE* pText, size_t nLength, std::vector<BYTE>& out);
  void EncodeBytes(const BYTE* pData, size_t nLength, std::string& strOut, BOOL bLineBreaks);

  BYTE m_byDecode[256];
};
