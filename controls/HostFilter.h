// The browser view's host filter: the enciphered list of allowed domains and the host check.
#pragma once

#include "compat/Win32Compat.h"
#include "afx/AfxString.h"
#include "afx/AfxColl.h"

// Domain list file: records of exactly 64 bytes, no header. Each record is AES-128/ECB
// enciphered on its own (cipher stage, no stage prefix); deciphered it holds one domain or
// host name, NUL-terminated. A trailing piece shorter than 64 bytes is ignored.
//
//   offset  size  field
//        0    64  AES-128-ECB( host name, NUL, zero fill )
//
// The 128-bit key is a deployment setting shared with the list's writer, kept in a key file:
//   [Keys]
//   DomainList=<32 hexadecimal digits>
enum {
  DOMAIN_RECORD_BYTES = 64,
  DOMAIN_KEY_BYTES = 16,
  DOMAIN_KEY_BITS = 128,
};

class CHostFilter
{
public:
  // Reads the list key from the key file; FALSE (and a zeroed key) when the file, the entry
  // or its digits are missing or malformed.
  static BOOL LoadDomainListKey(LPCSTR pszKeyFile, BYTE* pKey);
  // Appends every full record of the list file, deciphered and lower-cased; answers the
  // list's count (0 when the file cannot be opened).
  static int LoadDomainList(LPCSTR pszListFile, const BYTE* pKey, CStringList& list);
  // Enciphers one host name of at most 63 bytes into a 64-byte record (the list writer's side).
  static BOOL MakeDomainRecord(LPCSTR pszHost, const BYTE* pKey, BYTE* pRecord);

  // The text the list is checked against: the address without a leading "http://" (any
  // case), cut where the host part ends, without a user-info part; the port stays.
  static CString HostOfUrl(LPCSTR lpszURL);
  // TRUE for a "javascript:" address (any case) without reading anything.
  static BOOL IsScriptUrl(const CString& strHost);
  // Whether the list holds the host itself, the part after its first ".", or its last two
  // labels. Matching is by whole labels, so "evil-example.com" never passes for "example.com".
  static BOOL IsHostListed(const CString& strHost, const CStringList& list);
  // The whole check: host of the address, then the list read from the file with the key
  // from the key file (read again on every call; nothing is cached).
  static BOOL IsUrlAllowed(LPCSTR lpszURL, LPCSTR pszListFile, LPCSTR pszKeyFile);
};
