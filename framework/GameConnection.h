// CGameConnection: the framework's connection to the game server. A message socket with CRC
// on every packet and pieces of at most 4000 bytes, the lobby's proxy settings and a proxy
// connector, the codec set-up with the connection key, and the one blocking request call
// through which every request of the framework and of the game goes.
#pragma once

#include "afx/AfxString.h"
#include "framework/ConnectionKey.h"
#include "framework/FrameworkRequestBodies.h"
#include "framework/ProxySettings.h"
#include "net/PacketSocket.h"
#include "net/ProxyConnectSocket.h"

// What the requests read of the application: the player, room, table and chair of the lobby's
// command line. The application object implements it (GetApp finds it there); only what the
// requests need is here.
class IGameConnectionApp {
public:
  virtual int GetUserId() = 0;
  virtual int GetRoomId() = 0;
  virtual int GetTableNo() = 0;
  virtual int GetChair() = 0;

protected:
  ~IGameConnectionApp() {}
};

class CGameConnection : public CPacketSocket {
public:
  // The game passes no key and no flags and calls SetupCodec before connecting.
  CGameConnection(const BYTE* pKey = NULL, int nKeyBits = 0, DWORD dwCipherFlags = 0,
                  DWORD dwZipFlags = 0);
  ~CGameConnection() override;  // closes the proxy connector, then the message socket

  // The deployment's key file that holds the connection key ([Keys] Connection).
  void SetKeyFile(LPCSTR pszKeyFile) { m_strKeyFile = pszKeyFile; }

  // Reads the connection key and enciphers every request with AES under its first 16 bytes,
  // uncompressed. FALSE (and a log line) when the key file gives no valid key.
  virtual BOOL SetupCodec();
  // Closes the proxy connector, then the message socket; a handle is closed once.
  virtual void Disconnect();
  // Connects to host:port, through the proxy when the settings ask for one, and sends the
  // greeting. *pnProxyFailed (set to 0 by the caller) becomes 1 only when the proxy failed.
  virtual BOOL Connect(LPCSTR pszServerName, LPCSTR pszHost, int nPort, int* pnProxyFailed);
  virtual CString GetProxyHost();
  // The thread that receives WM_SOCKET_MESSAGE from the next Connect.
  virtual void SetNotifyThread(DWORD dwThreadId);
  // Section PROXY of the lobby's INI file.
  virtual void LoadProxySettings(LPCSTR pszIniPath);

  // Sends a request and, with bWait, blocks up to GetRequestTimeout seconds for its reply.
  // *pnLength is the body length on entry and the reply payload's length on return; the reply
  // payload (new[], the caller deletes it) and the reply code are handed back. FALSE when it
  // could not be sent (code 1031 when not connected), when no reply came in time (1030), or
  // when the reply was an error text (60031: the text, no payload); otherwise TRUE with the
  // code's text in strText, which stays as it was for a code without one.
  virtual BOOL Request(CString& strText, DWORD dwRequestId, int* pnLength, void* pBody,
                       int* pnReplyCode, void** ppReplyPayload, BOOL bWait);
  virtual int GetRequestTimeout(DWORD dwRequestId);
  virtual void GetReplyText(CString& strText, int nReplyCode);
  // The application object's view for the requests; null when it offers none.
  virtual IGameConnectionApp* GetApp();

  // ---- the framework's requests (GameConnectionRequests.cpp). They need the application
  // to offer IFrameworkRequestApp; without it they send nothing and answer FALSE. ----
  virtual BOOL IsGameRunning();   // TRUE for reply 210030: a game runs at the table
  virtual BOOL FetchGameData();   // the running game's state into the game's buffer
  virtual BOOL CheckVersion(CString& strText, int* pnRequiredMajor, int* pnRequiredMinor);
  virtual BOOL EnterGame(CString& strText);
  virtual BOOL SendReady();
  virtual BOOL LeaveSeat(int nUserId, int nChair);
  // TRUE when leaving is refused; strText says why.
  virtual BOOL AskLeave(CString& strText, int nUserId, int nChair);
  virtual BOOL SendChat(LPCSTR pszText);       // the sender shows its own echo line
  virtual BOOL SendChatQuiet(LPCSTR pszText);  // shown to everyone by the server
  virtual BOOL CallPlayer(int nUserId);
  virtual BOOL Send201180(int nValue);
  virtual BOOL ReportNetStats();  // sends the round-trip statistics and starts them afresh
  virtual BOOL BuildEnterBlock(EnterGameBlock* pBlock);
  virtual BOOL BuildOwnPlayerRecord(LobbyPlayerRecord* pRecord);
  // Copies the running game's state into the game's buffer; FALSE (logged, nothing stored)
  // when the buffer cannot hold it or the game refuses its values (AcceptGameData).
  virtual BOOL StoreGameData(const void* pData, int nLength);
  // Whether the game takes a state from the server; TRUE here, the game checks its values.
  virtual BOOL AcceptGameData(const void* pData, int nLength) { return TRUE; }
  virtual BOOL ReadyWithSilverCheck(CString& strText);
  virtual BOOL ChangeTable(CString& strText);
  virtual BOOL RandomTable(CString& strText);
  virtual BOOL QuerySafeBox(CString& strText, BYTE* pOut32);
  virtual BOOL DepositToSafeBox(CString& strText, int* pnAmount, int* pnReplyCode);
  virtual BOOL WithdrawFromSafeBox(CString& strText, int nAmount, int nCheckValue);
  virtual BOOL QuerySafeBox2(CString& strText, BYTE* pOut24, int* pnReplyCode);

  virtual void GetServiceErrorText(CString& strText, int nCode);
  virtual void GetAccountErrorText(CString& strText, int nCode);

  // Round trips of the requests that waited, for the network statistics.
  DWORD GetRoundTripTotal() const { return m_dwRoundTripTotal; }
  DWORD GetRoundTripCount() const { return m_dwRoundTripCount; }
  DWORD GetLongestRoundTrip() const { return m_dwLongestRoundTrip; }

protected:
  using CPacketSocket::Connect;  // the socket's own connect step stays reachable

private:
  ProxySettings m_proxy;
  BOOL m_bProxyUsable;  // the settings passed their checks
  DWORD m_dwNotifyThread;
  CProxyConnectSocket m_proxyConnector;
  DWORD m_dwRoundTripTotal;
  DWORD m_dwRoundTripCount;
  DWORD m_dwLongestRoundTrip;
  CString m_strKeyFile;
  BYTE m_abKey[CONNECTION_KEY_SIZE];  // the socket keeps a pointer to it
};
