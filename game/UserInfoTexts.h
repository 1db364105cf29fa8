// What the player details dialog and the player pane's look-at-cards menu item show, worked
// out from the seat records without a window.
#pragma once

#include "afx/AfxString.h"
#include "compat/Win32Compat.h"
#include "net/SeatRecords.h"
#include "res/dialogs/GamePanesResource.h"

enum { USERINFO_FIELDS = 16 };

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
