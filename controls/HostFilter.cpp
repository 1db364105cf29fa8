// The browser view's host filter: reading the enciphered domain list and checking hosts.
#include "controls/HostFilter.h"
#include "net/PacketCodec.h"

#include <cstdio>
#include <cstring>

namespace {

int HexDigit(char ch)
{
  if (ch >= '0' && ch <= '9') return ch - '0';
  if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
  if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
  return -1;
}

// Clears a buffer that held key material; volatile so the stores are not dropped.
void WipeBytes(void* p, size_t n)
{
  volatile BYTE* pb = static_cast<volatile BYTE*>(p);
  while (n--)
    *pb++ = 0;
}

BOOL ListHolds(const CStringList& list, const CString& str)
{
  for (POSITION pos = list.GetHeadPosition(); pos != NULL;)
    if (list.GetNext(pos) == str)
      return TRUE;
  return FALSE;
}

}  // namespace

BOOL CHostFilter::LoadDomainListKey(LPCSTR pszKeyFile, BYTE* pKey)
{
  memset(pKey, 0, DOMAIN_KEY_BYTES);
  if (pszKeyFile == NULL || *pszKeyFile == '\0')
    return FALSE;
  char szHex[2 * DOMAIN_KEY_BYTES + 8] = {};
  GetPrivateProfileStringA("Keys", "DomainList", "", szHex, sizeof(szHex), pszKeyFile);
  BOOL bOk = strlen(szHex) == 2 * DOMAIN_KEY_BYTES;
  for (int i = 0; bOk && i < DOMAIN_KEY_BYTES; ++i) {
    int nHigh = HexDigit(szHex[2 * i]), nLow = HexDigit(szHex[2 * i + 1]);
    if (nHigh < 0 || nLow < 0)
      bOk = FALSE;
    else
      pKey[i] = (BYTE)(nHigh * 16 + nLow);
  }
  WipeBytes(szHex, sizeof(szHex));
  if (!bOk)
    WipeBytes(pKey, DOMAIN_KEY_BYTES);
  return bOk;
}

int CHostFilter::LoadDomainList(LPCSTR pszListFile, const BYTE* pKey, CStringList& list)
{
  if (pszListFile == NULL || *pszListFile == '\0')
    return list.GetCount();
  FILE* pFile = fopen(pszListFile, "rb");
  if (pFile == NULL)
    return list.GetCount();
  BYTE abRecord[DOMAIN_RECORD_BYTES];
  while (fread(abRecord, 1, sizeof(abRecord), pFile) == sizeof(abRecord)) {
    // One record deciphers into a zeroed buffer one byte longer, so the text always ends.
    char szHost[DOMAIN_RECORD_BYTES + 1] = {};
    int nOutput = DOMAIN_RECORD_BYTES;
    CCipherStage cipher;
    if (!cipher.Transform(pKey, DOMAIN_KEY_BITS, abRecord, DOMAIN_RECORD_BYTES, (BYTE*)szHost,
                          &nOutput, CODEC_AES | CODEC_DECODE))
      break;
    CString strHost(szHost);
    strHost.MakeLower();
    list.AddTail(strHost);
  }
  fclose(pFile);
  return list.GetCount();
}

BOOL CHostFilter::MakeDomainRecord(LPCSTR pszHost, const BYTE* pKey, BYTE* pRecord)
{
  // The cipher stage pads its input's last partial block: 63 bytes of text and zero fill
  // encipher to exactly one 64-byte record whose last byte deciphers to 0.
  BYTE abPlain[DOMAIN_RECORD_BYTES - 1] = {};
  size_t nLength = pszHost ? strlen(pszHost) : 0;
  if (nLength > sizeof(abPlain))
    return FALSE;
  memcpy(abPlain, pszHost, nLength);
  int nOutput = 0;
  CCipherStage cipher;
  if (!cipher.Transform(pKey, DOMAIN_KEY_BITS, abPlain, sizeof(abPlain), NULL, &nOutput,
                        CODEC_AES | CODEC_ENCODE) || nOutput != DOMAIN_RECORD_BYTES)
    return FALSE;
  return cipher.Transform(pKey, DOMAIN_KEY_BITS, abPlain, sizeof(abPlain), pRecord, &nOutput,
                          CODEC_AES | CODEC_ENCODE);
}

CString CHostFilter::HostOfUrl(LPCSTR lpszURL)
{
  CString strHost(lpszURL ? lpszURL : "");
  if (strHost.Left(7).CompareNoCase("http://") == 0)
    strHost = strHost.Mid(7);
  // The host part ends at the path, and also at a query, a fragment or a backslash (which
  // the browser reads as a path): "evil.com?.example.com" must not look like example.com.
  int nEnd = strHost.GetLength();
  LPCSTR psz = strHost;
  for (int i = 0, nLength = strHost.GetLength(); i < nLength;) {
    int nSize = AfxGbkCharSize(psz, i, nLength);
    char ch = psz[i];
    if (nSize == 1 && (ch == '/' || ch == '?' || ch == '#' || ch == '\\')) {
      nEnd = i;
      break;
    }
    i += nSize;
  }
  strHost = strHost.Left(nEnd);
  // A user-info part ("name@") names no host; what follows the last "@" is the host.
  if (!IsScriptUrl(strHost)) {
    int nAt = strHost.ReverseFind('@');
    if (nAt >= 0)
      strHost = strHost.Mid(nAt + 1);
  }
  return strHost;
}

BOOL CHostFilter::IsScriptUrl(const CString& strHost)
{
  return strHost.Left(11).CompareNoCase("javascript:") == 0;
}

BOOL CHostFilter::IsHostListed(const CString& strHostIn, const CStringList& list)
{
  if (strHostIn.IsEmpty() || list.IsEmpty())
    return FALSE;
  CString strHost(strHostIn);
  strHost.MakeLower();
  if (ListHolds(list, strHost))
    return TRUE;
  int nFirstDot = strHost.Find('.');
  if (nFirstDot < 0)
    return FALSE;
  if (ListHolds(list, strHost.Mid(nFirstDot + 1)))
    return TRUE;
  // The last two labels: what follows the second-to-last "." (a dot is never a GBK trail byte).
  int nLastDot = strHost.ReverseFind('.');
  int nSecondLast = -1;
  for (int i = nLastDot - 1; i >= 0; --i)
    if (strHost[i] == '.') {
      nSecondLast = i;
      break;
    }
  if (nSecondLast < 0)
    return FALSE;
  return ListHolds(list, strHost.Mid(nSecondLast + 1));
}

BOOL CHostFilter::IsUrlAllowed(LPCSTR lpszURL, LPCSTR pszListFile, LPCSTR pszKeyFile)
{
  CString strHost = HostOfUrl(lpszURL);
  if (strHost.IsEmpty())
    return FALSE;
  if (IsScriptUrl(strHost))
    return TRUE;
  BYTE abKey[DOMAIN_KEY_BYTES];
  CStringList list;
  if (LoadDomainListKey(pszKeyFile, abKey))
    LoadDomainList(pszListFile, abKey, list);
  WipeBytes(abKey, sizeof(abKey));
  return IsHostListed(strHost, list);
}
