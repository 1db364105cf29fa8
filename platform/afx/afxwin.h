// The window layer of our MFC-compatible classes: include this one header.
//
// How the layer behaves where code relies on it:
// - Message-map entries name handlers as in the class (ON_COMMAND(IDOK, OnOK)); a handler's
//   signature is checked against its entry at compile time. ON_COMMAND runs for code 0 only
//   (menus, accelerators, BN_CLICKED); ON_CONTROL names another code.
// - A control's WM_COMMAND notification, WM_NOTIFY, WM_CTLCOLOR*, WM_DRAWITEM and
//   WM_MEASUREITEM go to the control's own object first (ON_CONTROL_REFLECT, ON_NOTIFY_REFLECT,
//   ON_WM_CTLCOLOR_REFLECT, the DrawItem/MeasureItem of the control class); _EX entries that
//   answer FALSE pass the notification on to the parent. Owner-drawn menu items go to the
//   CMenu object attached to the (sub)menu that holds them.
// - PreTranslateMessage runs from the window of the message up its parents to the thread's
//   main window, in CWinThread::Run and in every modal loop of ours (dialogs, RunModalLoop).
// - PostNcDestroy runs once the window is gone and no handler of its object is running any
//   more, so "delete this" there is safe even when a handler destroyed the window. A
//   creation that fails before a window exists does not call it. An object deleted while one
//   of its handlers runs (a control deleted with the pane that owns it) is not touched again
//   by the window procedure, and a PostNcDestroy it still waited for is not called.
// - FromHandle of an unknown handle answers a temporary object that the thread's outermost
//   message loop frees when idle; keep permanent objects (members, new) for anything longer.
#pragma once

#include "afx/AfxString.h"
#include "afx/AfxColl.h"
#include "afx/AfxObject.h"
#include "afx/AfxTypes.h"
#include "afx/AfxMsgMap.h"
#include "afx/AfxGdi.h"
#include "afx/AfxWnd.h"
#include "afx/AfxMenu.h"
#include "afx/AfxApp.h"
#include "afx/AfxDialog.h"
#include "afx/AfxControls.h"
