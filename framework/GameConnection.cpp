// The server connection: codec set-up, connecting directly or through the proxy, and the
// blocking request call with its time-outs, statistics and reply texts.
#include "framework/GameConnection.h"

#include "afx/afxwin.h"
#include "framework/ConnectionTimeouts.h"
#include "framework/ReplyTexts.h"
#include "net/DailyLog.h"
#include "net/PacketCodec.h"

#include <cstring>

namespace {

const char kGreeting[] = "Hello! Dovra.";  // sent with its NUL
const int kLargestPiece = 4000;
const int kConnectTimeout = 10;        // seconds, direct connection and proxy handshake
const int kAttachTimeout = 5;          // seconds, not used on a connected handle
const DWORD kGreetingWait = 10000;     // milliseconds

}  // namespace

CGameConnection::CGameConnection(const BYTE* pKey, int nKeyBits, DWORD dwCipherFlags,
                                 DWORD dwZipFlags)
    : CPacketSocket(pKey, nKeyBits, dwCipherFlags, dwZipFlags, TRUE, kLargestPiece),
      m_bProxyUsable(TRUE), m_dwNotifyThread(0), m_dwRoundTripTotal(0), m_dwRoundTripCount(0),
      m_dwLongestRoundTrip(0) {
  ClearProxySettings(m_proxy);
  memset(m_abKey, 0, sizeof(m_abKey));
}

CGameConnection::~CGameConnection() {
  Disconnect();
  ClearProxySettings(m_proxy);
  SecureZeroMemory(m_abKey, sizeof(m_abKey));
}

BOOL CGameConnection::SetupCodec() {
  int nFault = KEY_FAULT_NONE;
  if (!ReadConnectionKey(m_strKeyFile, m_abKey, &nFault)) {
    // The player is told that the server cannot be reached; the log names the real cause.
    LogPrintf("connection: no connection key: the key file \"%s\" %s; the server is not "
              "asked", (LPCSTR)m_strKeyFile, DescribeConnectionKeyFault(nFault));
    return FALSE;
  }
  return SetCodec(m_abKey, 128, CODEC_AES, 0);
}

void CGameConnection::Disconnect() {
  // After a proxy connect the handle was handed to the message socket, so the connector
  // holds none and only the message socket closes it.
  m_proxyConnector.Close();
  Close();
}

BOOL CGameConnection::Connect(LPCSTR pszServerName, LPCSTR pszHost, int nPort,
                              int* pnProxyFailed) {
  CWaitCursor wait;
  Close();
  if (pszHost == NULL)
    pszHost = "";
  if (m_proxy.nNeed == 0)
    return Open(pszHost, nPort, kConnectTimeout, NULL, m_dwNotifyThread, FALSE, kGreeting,
                sizeof(kGreeting), kGreetingWait, 0);

  // The login is always passed, so SOCKS5 and HTTP proxies are offered it when one is set.
  if (!m_bProxyUsable ||
      !m_proxyConnector.ConnectThroughProxy(pszHost, (UINT)nPort, m_proxy.nType, m_proxy.szHost,
                                            (UINT)m_proxy.nPort, m_proxy.szUser,
                                            m_proxy.szPassword, kConnectTimeout)) {
    LogPrintf("connection: no connection to %s:%d through the proxy %s:%d (type %d)", pszHost,
              nPort, m_proxy.szHost, m_proxy.nPort, m_proxy.nType);
    if (pnProxyFailed != NULL)
      *pnProxyFailed = 1;
    return FALSE;
  }
  SOCKET hSocket = m_proxyConnector.Detach();
  return Attach(hSocket, NULL, m_dwNotifyThread, FALSE, kGreeting, sizeof(kGreeting),
                kGreetingWait, NULL, 0, kAttachTimeout);
}

CString CGameConnection::GetProxyHost() { return CString(m_proxy.szHost); }

void CGameConnection::SetNotifyThread(DWORD dwThreadId) { m_dwNotifyThread = dwThreadId; }

void CGameConnection::LoadProxySettings(LPCSTR pszIniPath) {
  m_bProxyUsable = ReadProxySettings(pszIniPath, m_proxy);
}

BOOL CGameConnection::Request(CString& strText, DWORD dwRequestId, int* pnLength, void* pBody,
                              int* pnReplyCode, void** ppReplyPayload, BOOL bWait) {
  int nDummyCode = 0;
  if (pnReplyCode == NULL)
    pnReplyCode = &nDummyCode;
  int nBodyLength = pnLength != NULL ? *pnLength : 0;
  if (ppReplyPayload != NULL)
    *ppReplyPayload = NULL;
  if (!IsConnected()) {
    *pnReplyCode = REPLY_NOT_CONNECTED;
    strText = "与服务器连接断开。";
    return FALSE;
  }

  // The body is not copied: the socket encodes it during the call.
  MessageRecord request = {};
  request.head[1] = dwRequestId;
  request.length = nBodyLength;
  request.payload = nBodyLength > 0 ? static_cast<BYTE*>(pBody) : NULL;
  ReceiveInfo options = {};
  options.dwSocket = (uint32_t)GetSocket();
  options.dwExtra = bWait ? 1 : 0;
  MessageRecord reply = {};
  BOOL bTimedOut = FALSE;

  CWaitCursor wait;
  DWORD dwTimeout = (DWORD)GetRequestTimeout(dwRequestId) * 1000;
  DWORD dwStart = GetTickCount();
  if (!SendRequest(&options, &request, &reply, &bTimedOut, dwTimeout, 0, 0, TRUE, NULL, 0)) {
    if (bTimedOut) {
      *pnReplyCode = REPLY_TIMED_OUT;
      strText = "请求处理超时。";
    } else {
      strText = "请求发送失败。";
    }
    return FALSE;
  }
  if (!bWait) {
    if (pnLength != NULL)
      *pnLength = 0;
    *pnReplyCode = 0;
    return TRUE;
  }

  DWORD dwElapsed = GetTickCount() - dwStart;
  m_dwRoundTripTotal += dwElapsed;
  ++m_dwRoundTripCount;
  if (dwElapsed > m_dwLongestRoundTrip)
    m_dwLongestRoundTrip = dwElapsed;

  *pnReplyCode = (int)reply.head[1];
  if (*pnReplyCode == REPLY_ERROR_TEXT) {
    ReplyPayloadText(reply.payload, reply.length, strText);
    FreeMessageRecord(&reply);
    if (pnLength != NULL)
      *pnLength = 0;
    return FALSE;
  }
  if (pnLength != NULL)
    *pnLength = reply.length;
  if (ppReplyPayload != NULL)
    *ppReplyPayload = reply.payload;
  else
    FreeMessageRecord(&reply);  // nobody to hand it to
  GetReplyText(strText, *pnReplyCode);
  return TRUE;
}

int CGameConnection::GetRequestTimeout(DWORD dwRequestId) {
  return GetDefaultRequestTimeout(dwRequestId);
}

void CGameConnection::GetReplyText(CString& strText, int nReplyCode) {
  LookupReplyText(nReplyCode, strText);
}

IGameConnectionApp* CGameConnection::GetApp() {
  return dynamic_cast<IGameConnectionApp*>(AfxGetApp());
}

void CGameConnection::GetServiceErrorText(CString& strText, int nCode) {
  MakeServiceErrorText(nCode, strText);
}

void CGameConnection::GetAccountErrorText(CString& strText, int nCode) {
  LookupAccountErrorText(nCode, strText);
}
