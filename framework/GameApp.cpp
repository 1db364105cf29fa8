// CGameApp: construction, destruction, the virtual slots' framework behaviour and the getters
// that read the room block.
#include "framework/GameApp.h"

#include "framework/FrameworkHelpers.h"
#include "framework/GameConnection.h"
#include "framework/GameAppCore.h"
#include "framework/GameFrameWnd.h"
#include "net/DailyLog.h"

#include <cstring>

// Ties the application object to its seat table, portrait lists and parsed command line. Reply
// handlers hand the payload to m_seats along with the own user id, chair or look-on state; a seat
// or table change gets pointers into m_line, where GetChair and GetTableNo read. The enter reply
// goes further: after the seats and portraits it may fill the game's own state buffer, reached
// through the virtual slots.
CGameCommThread* CGameApp::s_pCommThread = NULL;

CGameApp* GetGameApp() { return dynamic_cast<CGameApp*>(AfxGetApp()); }

CGameApp::CGameApp(LPCSTR pszAppName, int nDefaultPort, int nVersionMajor, int nVersionMinor)
    : CWinApp(NULL),
      m_bSmallScreen(IsSmallScreenHeight(GetSystemMetrics(SM_CYSCREEN))),
      m_bRelaunchOnExit(FALSE),
      m_nRequiredMajor(0),
      m_nRequiredMinor(0),
      m_nVersionMajor(nVersionMajor),
      m_nVersionMinor(nVersionMinor),
      m_nDefaultPort(nDefaultPort),
      m_strAppName(pszAppName != NULL ? pszAppName : ""),
      m_bGameWasRunning(FALSE),
      m_bRejoining(FALSE) {
  InitLobbyCommandLine(&m_line);
  m_portraits.Create();
  memset(m_szAdvertUrl, 0, sizeof(m_szAdvertUrl));
  memset(m_abLobbyKey, 0, sizeof(m_abLobbyKey));
}

// The body runs while the members are still alive, so Relaunch can use them. A virtual call from a
// destructor stops at this class, so a game's override of Relaunch is not reached here.
CGameApp::~CGameApp() {
  // The pending sign requests are freed by their list's destructor after this body.
  if (m_bRelaunchOnExit) Relaunch();
  // SecureZeroMemory is used since a plain memset of a dying object may be optimised away, leaving
  // the key in memory.
  SecureZeroMemory(m_abLobbyKey, sizeof(m_abLobbyKey));
}

// From here to GetMaxChairs stand the answers for a game that overrides nothing. Callers must
// therefore expect a null connection or buffer, as OnEnterSeatList does.
CGameNotifyHandler* CGameApp::GetNotifyHandler() { return NULL; }
CGameSkin* CGameApp::GetSkin() { return NULL; }
CGameConnection* CGameApp::GetConnection() { return NULL; }
int CGameApp::GetEnterValue() { return 0; }
void* CGameApp::GetGameData() { return NULL; }
int CGameApp::GetGameDataSize() { return 0; }
void CGameApp::PlayGameSound(UINT nSoundId, DWORD dwFlags) {}
void* CGameApp::GetReserved() { return NULL; }
int CGameApp::GetMaxChairs() { return SEAT_COUNT; }

BOOL CGameApp::CanUseSafeBox() { return m_seats.CanUseSafeBox(IsLookOn()); }

void CGameApp::SetOptionWord1(DWORD dwWord) { m_seats.GetRoomBlock().nOptionWord1 = (int32_t)dwWord; }

int CGameApp::GetRoomEnterValue() { return m_seats.GetRoomBlock().nEnterValue; }

// The room block's texts are terminated within their fields before they are read.
static CString FieldText(const char* psz, size_t nSize) { return CString(psz, (int)strnlen(psz, nSize)); }

CString CGameApp::GetNoticeBase() const {
  const RoomInfoBlock& room = m_seats.GetRoomBlock();
  // A text that fills its whole field has no NUL; the field size then ends the read.
  return FieldText(room.szNoticeBase, sizeof(room.szNoticeBase));
}

int CGameApp::GetNoticeFileNumber() const { return m_seats.GetRoomBlock().nNoticeNumber; }

CString CGameApp::GetWelcomeName() const {
  const RoomInfoBlock& room = m_seats.GetRoomBlock();
  return FieldText(room.szWelcomeName, sizeof(room.szWelcomeName));
}

CString CGameApp::GetPositionName() const {
  const RoomInfoBlock& room = m_seats.GetRoomBlock();
  return FieldText(room.szPositionName, sizeof(room.szPositionName));
}

int CGameApp::GetNoticePeriod() const { return m_seats.GetRoomBlock().nNoticePeriod; }

// Null leaves the address empty. The buffer is cleared before the argument is read, so the pointer
// from GetAdvertAddress must not be passed back in.
void CGameApp::SetAdvertAddress(LPCSTR pszAddress) {
  memset(m_szAdvertUrl, 0, sizeof(m_szAdvertUrl));
  if (pszAddress == NULL) return;
  // At most 255 bytes, never half a double-byte character.
  int n = 0;
  while (pszAddress[n] != '\0') {
    // A byte from 0x81 up takes the next one with it, unless that is the NUL. With 254 single
    // bytes before a double-byte character, 254 + 2 exceeds 255 and the copy ends at 254.
    int nStep = ((BYTE)pszAddress[n] >= 0x81 && pszAddress[n + 1] != '\0') ? 2 : 1;
    if (n + nStep > APP_ADVERT_URL_SIZE - 1) break;
    n += nStep;
  }
  // No NUL is copied; the memset above supplies it, as n is at most 255.
  memcpy(m_szAdvertUrl, pszAddress, n);
}

BOOL CGameApp::ApplyLobbySnapshot(const BYTE* pData, int nLength) {
  return m_seats.ApplyLobbySnapshot(pData, nLength, GetUserId(), GetChair(), IsLookOn());
}

int CGameApp::LoadPortrait(int nPortrait) {
  return m_portraits.LoadPortrait(GetLobbyDir(), nPortrait, LoadIcon(APP_PORTRAIT_ICON));
}

void CGameApp::LoadSeatPortraits() {
  m_portraits.LoadSeatPortraits(m_seats, GetLobbyDir(), LoadIcon(APP_PORTRAIT_ICON));
}

// The chair and table are passed by address so that the command-line fields can follow the new
// seat; requests built from GetChair and GetTableNo then name it.
BOOL CGameApp::OnRandomSeated(const BYTE* pData, int nLength) {
  return m_seats.OnRandomSeated(pData, nLength, GetUserId(), &m_line.nChair, &m_line.nTableNo);
}

BOOL CGameApp::OnMovedTable(const BYTE* pData, int nLength) {
  return m_seats.OnMovedTable(pData, nLength, &m_line.nChair, &m_line.nTableNo);
}

BOOL CGameApp::UpdateSeatNames(const BYTE* pData, int nLength) {
  return m_seats.UpdateSeatNames(pData, nLength);
}

void CGameApp::OnEnterSeatList(const BYTE* pData, int nLength) {
  const BYTE* pGameData = NULL;
  int nGameData = m_seats.OnEnterSeatList(pData, nLength, GetUserId(), &pGameData);
  // Comes before the early return because a seat list without game data still needs its portraits.
  LoadSeatPortraits();
  if (nGameData <= 0) return;
  // A looker-on is never rejoining. The flag is set before AcceptGameData runs, so IsRejoining
  // already answers for this reply during that call, and it stays set when there is no buffer.
  m_bRejoining = !IsLookOn();
  void* pBuffer = GetGameData();
  int nSize = GetGameDataSize();
  if (pBuffer == NULL || nSize <= 0) {
    LogPrintf("enter reply: %d bytes of game data and no buffer for them", nGameData);
    return;
  }
  if (nGameData > nSize) {
    LogPrintf("enter reply: %d bytes of game data for a buffer of %d; the rest is dropped",
              nGameData, nSize);
    // Clipping comes before the connection is asked, so it judges exactly the bytes that would be
    // copied: 500 bytes for a buffer of 300 are offered as 300.
    nGameData = nSize;
  }
  CGameConnection* pConnection = GetConnection();
  // Without a connection the data counts as accepted. A refusal takes the rejoining flag back and
  // skips the copy below.
  if (pConnection != NULL && !pConnection->AcceptGameData(pGameData, nGameData)) {
    m_bRejoining = FALSE;
    return;
  }
  memcpy(pBuffer, pGameData, nGameData);
}
