// Texts of the player details and the look-at-cards menu item.
#include "game/UserInfoTexts.h"

#include <cstring>

#include "framework/FrameworkHelpers.h"

// A fixed text field of the record, read up to its terminator or its end.
static CString FieldText(const char* pszField, int nBytes)
{
  // A field filled to its last byte has no terminator, so the length is bounded here instead of
  // letting CString search for the end.
  return CString(pszField, (int)strnlen(pszField, nBytes));
}

// Two decimals and a percent sign: 12.5 gives "12.50%".
static CString Percent(double dValue)
{
  CString str;
  str.Format("%.2f%%", dValue);
  return str;
}

void GetUserInfoTexts(const SeatRecord& r, UserInfoField a[USERINFO_FIELDS])
{
  // Counters from outside may be anything: add them in 64 bits and divide in floating point.
  long long nGames = (long long)r.nWins + r.nLosses + r.nDraws;
  char szWealth[64];
  GetWealthTitle(r.nSilver, szWealth, sizeof(szWealth));
  CString strSilver, strDisconnects, strWinRate;
  strSilver.Format("%d两", r.nSilver);
  // Without games nothing is divided: disconnects show "0.00%" and the win rate "100%". With 3
  // wins, 1 loss, no draws and 1 disconnect, nGames is 4 and the texts are "25.00%" and "75.00%".
  strDisconnects = nGames == 0 ? CString("0.00%") : Percent(r.nDisconnects * 100.0 / nGames);
  strWinRate = nGames == 0 ? CString("100%") : Percent(r.nWins * 100.0 / nGames);
  // The entries below must fill all USERINFO_FIELDS places, since ShowRecord walks the whole
  // array.
  int i = 0;
  a[i++] = {IDC_USERINFO_NAME, FieldText(r.szName, sizeof(r.szName))};
  a[i++] = {IDC_USERINFO_NICKNAME, FieldText(r.szNickName, sizeof(r.szNickName))};
  a[i++] = {IDC_USERINFO_WEALTH, CString(szWealth)};
  a[i++] = {IDC_USERINFO_SILVER, strSilver};
  a[i++] = {IDC_USERINFO_LEVEL, FieldText(r.szLevelTitle, sizeof(r.szLevelTitle))};
  a[i++] = {IDC_USERINFO_SCORE, IntToString(r.nScore)};
  a[i++] = {IDC_USERINFO_EXPERIENCE, IntToString(r.nExperience)};
  a[i++] = {IDC_USERINFO_DISCONNECTS, strDisconnects};
  a[i++] = {IDC_USERINFO_NETSPEED, IntToString(r.nNetSpeed)};
  a[i++] = {IDC_USERINFO_WINS, IntToString(r.nWins)};
  a[i++] = {IDC_USERINFO_LOSSES, IntToString(r.nLosses)};
  a[i++] = {IDC_USERINFO_DRAWS, IntToString(r.nDraws)};
  a[i++] = {IDC_USERINFO_WINRATE, strWinRate};
  a[i++] = {IDC_USERINFO_FRIEND, CString(r.nFriendMark ? "是" : "")};
  a[i++] = {IDC_USERINFO_UNWELCOME, CString(r.nUnwelcomeMark ? "是" : "")};
  a[i++] = {IDC_USERINFO_LOOKON, FieldText(r.szLookOnText, sizeof(r.szLookOnText))};
}

CString GetPortraitBitmapPath(LPCSTR pszPortraitDir, int nPortrait)
{
  CString str;
  // Folder and number are joined as they are, so the folder must bring its own trailing separator.
  str.Format("%s%d_0.bmp", pszPortraitDir, nPortrait);
  return str;
}

LookOnItemState GetLookOnItemState(BOOL bLookerOn, BOOL bOwnLookOn, int nOwnCards,
                                   int nLookerChair, int nOwnChair, BOOL bAllowed,
                                   LPCSTR pszName)
{
  LookOnItemState s;
  // The caption needs these three conditions, the enabled state also the same chair. A looker-on
  // at another chair therefore gets a named but disabled item.
  BOOL bFirstThree = bLookerOn && !bOwnLookOn && nOwnCards > 0;
  s.bEnabled = bFirstThree && nLookerChair == nOwnChair;
  s.bSetCaption = bFirstThree;
  // The caption offers the opposite of the present state: an allowed looker-on gets the wording
  // that forbids.
  if (bFirstThree)
    s.strCaption.Format(bAllowed ? "禁止%s看牌" : "允许%s看牌", pszName);
  return s;
}
