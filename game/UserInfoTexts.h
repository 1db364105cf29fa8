// What the player details dialog and the player pane's look-at-cards menu item show, worked
// out from the seat records without a window.
#pragma once

#include "afx/AfxString.h"
#include "compat/Win32Compat.h"
#include "framework/SeatRecords.h"

enum {
  IDC_USERINFO_CLOSE = 1034,
  IDC_USERINFO_REFRESH = 1035,
  IDC_USERINFO_NAME = 1040,
  IDC_USERINFO_NICKNAME = 1042,
  IDC_USERINFO_WEALTH = 1043,
  IDC_USERINFO_SILVER = 1044,
  IDC_USERINFO_EXPERIENCE = 1045,
  IDC_USERINFO_NETSPEED = 1046,
  IDC_USERINFO_LEVEL = 1047,
  IDC_USERINFO_DISCONNECTS = 1048,
  IDC_USERINFO_SCORE = 1049,
  IDC_USERINFO_WINS = 1050,
  IDC_USERINFO_LOSSES = 1051,
  IDC_USERINFO_DRAWS = 1052,
  IDC_USERINFO_WINRATE = 1053,
  IDC_USERINFO_FRIEND = 1054,
  IDC_USERINFO_UNWELCOME = 1055,
  IDC_USERINFO_LOOKON = 1056,
  USERINFO_FIELDS = 16,
};

struct UserInfoField {
  int nControlId;
  CString strText;
};

// The sixteen edit texts of a record, in the dialog's order.
void GetUserInfoTexts(const SeatRecord& record, UserInfoField aFields[USERINFO_FIELDS]);
// "%s%d_0.bmp": the portrait bitmap of a portrait number under the portrait folder.
CString GetPortraitBitmapPath(LPCSTR pszPortraitDir, int nPortrait);

// The look-at-cards item of a row's context menu.
struct LookOnItemState {
  BOOL bEnabled;
  BOOL bSetCaption;   // the caption names the looker-on; otherwise the template's stays
  CString strCaption;
};
// bLookerOn: the clicked user is a looker-on; bOwnLookOn: this client looks on; nOwnCards: the
// own hand's card count; nLookerChair: the chair the looker-on watches; bAllowed: the looker-on
// is in the permission map; pszName: the row's name.
LookOnItemState GetLookOnItemState(BOOL bLookerOn, BOOL bOwnLookOn, int nOwnCards,
                                   int nLookerChair, int nOwnChair, BOOL bAllowed,
                                   LPCSTR pszName);
