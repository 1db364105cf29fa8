// Fuzz target: arbitrary bytes as what a proxy answers (SOCKS4, SOCKS4A, SOCKS5 with and
// without a login, HTTP CONNECT; connect and bind), fed to the handshake in reads of the
// size it asks for or cut shorter, and as a Base64 text for the decoder, whose output must
// survive an encode round trip.
#include "FuzzInput.h"

#include "net/Base64Coder.h"
#include "net/ProxyHandshake.h"


namespace {

// Header byte: bits 0-1 the proxy type - 1, bit 2 bind, bit 3 login, bits 4-7 a read cut.
void FuzzHandshake(const BYTE* p, int n) {
  if (n < 1)
    return;
  const int nType = PROXY_SOCKS4 + (p[0] & 3);
  const int nOperation = (p[0] & 4) ? PROXYOP_LISTEN : PROXYOP_CONNECT;
  const BOOL bLogin = (p[0] & 8) != 0;
  const int nCut = p[0] >> 4;
  CProxyHandshake handshake;
  if (!handshake.Start(nType, nOperation, 0x0100007F, 31385, "game.example.net", bLogin,
                       "player", "secret")) {
    return;
  }
  int i = 1;
  while (i < n) {
    const int nWanted = handshake.GetWanted();
    if (nWanted <= 0)
      break;
    int nRead = nWanted;
    if (nCut && nRead > nCut)
      nRead = nCut;
    if (nRead > n - i)
      nRead = n - i;
    const int nStep = handshake.Feed(p + i, nRead);
    i += nRead;
    Check(nStep >= PROXYSTEP_MORE && nStep <= PROXYSTEP_FAILED);
    if (nStep == PROXYSTEP_FAILED) {
      Check(handshake.GetError() != 0);
      break;
    }
    if (nStep == PROXYSTEP_READY || nStep == PROXYSTEP_ACCEPTED)
      break;
  }
  Check(handshake.GetFailureText().size() <= PROXY_MAX_HTTP_REPLY + 256);
  handshake.GetReceiveError();
}

void FuzzBase64(const BYTE* p, int n) {
  CBase64Coder coder;
  CByteArray text, out, again;
  text.SetSize(n);
  if (n)
    std::memcpy(text.GetData(), p, n);
  const BOOL bBytes = coder.Decode(text, out);
  if (!bBytes)
    Check(out.GetSize() == 0);
  // The same bytes through the text form.
  CString strText(reinterpret_cast<const char*>(p), n);
  CByteArray outText;
  const BOOL bText = coder.Decode(strText, outText);
  if (!bText)
    Check(outText.GetSize() == 0);
  if (!bBytes)
    return;
  Check(out.GetSize() <= n);
  CByteArray encoded;
  Check(coder.Encode(out, encoded));
  Check(coder.Decode(encoded, again));
  Check(again.GetSize() == out.GetSize() &&
        (out.GetSize() == 0 || std::memcmp(again.GetData(), out.GetData(), out.GetSize()) == 0));
  CString strLines;
  Check(coder.Encode(out, strLines));
  const std::string strLine = CBase64Coder::EncodeLine(out.GetData(), out.GetSize());
  Check(strLine.size() == static_cast<size_t>(encoded.GetSize()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize) {
  if (nSize > 64 * 1024)
    return 0;
  const BYTE* p = pData;
  const int n = static_cast<int>(nSize);
  FuzzHandshake(p, n);
  FuzzBase64(p, n);
  return 0;
}
