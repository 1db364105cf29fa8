// Proxy handshakes (SOCKS4, SOCKS4A, SOCKS5, HTTP CONNECT) as pure request builders and a
// reply state machine; the socket shell sends what it builds and feeds it what it reads.
#pragma once

#include "compat/Win32Compat.h"

#include <string>
#include <vector>

// Proxy types, as the proxy setting holds them.
enum {
  PROXY_NONE = 0,
  PROXY_SOCKS4 = 1,
  PROXY_SOCKS4A = 2,
  PROXY_SOCKS5 = 3,
  PROXY_HTTP = 4,
};

// The connector's last error (0 = none).
enum {
  PROXYERR_CONNECT = 1,    // the connection to the proxy could not be started
  PROXYERR_REFUSED = 2,    // refused, unreadable answer, or a failed send or receive
  PROXYERR_VERSION = 3,    // SOCKS5 method reply not version 5, or no acceptable method
  PROXYERR_METHOD = 4,     // SOCKS5 method neither none nor user/password
  PROXYERR_LOGIN = 5,      // SOCKS5 login refused or its reply unreadable
  PROXYERR_NEEDLOGIN = 6,  // the SOCKS5 proxy wants a login and none is set
  PROXYERR_RESOLVE = 7,    // SOCKS4 and the target name does not resolve locally
};

// Pending proxy operation.
enum {
  PROXYOP_NONE = 0,
  PROXYOP_CONNECT = 1,
  PROXYOP_LISTEN = 2,  // BIND: the proxy listens for a connection from the peer
};

// What the shell does after feeding bytes.
enum {
  PROXYSTEP_MORE = 0,      // keep reading
  PROXYSTEP_SEND = 1,      // send GetOutput(), then keep reading
  PROXYSTEP_READY = 2,     // connected through the proxy; the handshake is over
  PROXYSTEP_BOUND = 3,     // BIND: the proxy's listening address is known; keep reading
  PROXYSTEP_ACCEPTED = 4,  // BIND: the peer has connected; the handshake is over
  PROXYSTEP_FAILED = 5,    // GetError() and GetFailureText() say why
};

// Longest text a one-byte length field can carry (SOCKS5 names, user and password).
const int PROXY_MAX_FIELD = 255;
// Cap on the HTTP reply header, so a proxy cannot make the reply text grow without bound.
const int PROXY_MAX_HTTP_REPLY = 8192;

class CProxyHandshake {
public:
  CProxyHandshake();

  // Request builders. Addresses are IPv4 in network byte order (0 = not resolved locally),
  // ports in host byte order. Each FALSE means a field does not fit its length byte.
  static void BuildSocks4Request(int nCommand, DWORD dwAddress, WORD wPort,
                                 const std::string& strHost, std::vector<BYTE>& out);
  static void BuildSocks5Greeting(BOOL bLogin, std::vector<BYTE>& out);
  static BOOL BuildSocks5Login(const std::string& strUser, const std::string& strPassword,
                               std::vector<BYTE>& out);
  static BOOL BuildSocks5Request(int nCommand, DWORD dwAddress, WORD wPort,
                                 const std::string& strHost, std::vector<BYTE>& out);
  static void BuildHttpConnect(DWORD dwAddress, WORD wPort, const std::string& strHost,
                               BOOL bLogin, const std::string& strUser,
                               const std::string& strPassword, std::vector<BYTE>& out);
  static std::string FormatAddress(DWORD dwAddress);

  // Starts an operation and builds its first request (GetOutput); step 1. FALSE on a field
  // that cannot be sent (failure text set; error PROXYERR_REFUSED).
  BOOL Start(int nType, int nOperation, DWORD dwAddress, WORD wPort, const std::string& strHost,
             BOOL bLogin, const std::string& strUser, const std::string& strPassword);
  void Reset();

  // Bytes the current reply still needs (HTTP: one at a time, so nothing after its header is
  // taken from the socket). 0 when no reply is awaited.
  int GetWanted() const;
  // Takes at most GetWanted() bytes; answers one of PROXYSTEP_*.
  int Feed(const BYTE* pData, int nLength);
  // The error to report when the receive itself fails at this step.
  int GetReceiveError() const;

  const std::vector<BYTE>& GetOutput() const { return m_output; }
  int GetError() const { return m_nError; }
  const std::string& GetFailureText() const { return m_strFailure; }
  int GetStep() const { return m_nStep; }
  int GetOperation() const { return m_nOperation; }
  DWORD GetBoundAddress() const { return m_dwBoundAddress; }  // network order
  WORD GetBoundPort() const { return m_wBoundPort; }          // host order

private:
  int Fail(int nError, const char* pszText);
  int Finish(int nResult);
  int OnSocks4Reply();
  int OnSocks5Reply();
  int OnHttpByte(BYTE ch);

  int m_nType;
  int m_nOperation;
  int m_nStep;
  DWORD m_dwAddress;
  WORD m_wPort;
  std::string m_strHost;
  BOOL m_bLogin;
  std::string m_strUser;
  std::string m_strPassword;

  std::vector<BYTE> m_reply;  // bytes of the current reply
  int m_nExpected;            // length of the current reply
  std::string m_strHttp;      // HTTP reply header read so far
  std::vector<BYTE> m_output;
  int m_nError;
  std::string m_strFailure;
  DWORD m_dwBoundAddress;
  WORD m_wBoundPort;
};
