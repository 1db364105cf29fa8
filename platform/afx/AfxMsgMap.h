// Message maps: static tables of (message, code, id range, handler signature, handler) that
// CCmdTarget/CWnd/CWinThread walk from the most derived class to CCmdTarget.
#pragma once

#include "compat/Win32Compat.h"

#include <cstring>

class CCmdTarget;
class CWnd;
class CWinThread;
class CDC;
class CPoint;

#define afx_msg

// Handlers are stored as this type and turned back into their own signature on dispatch.
typedef void (CCmdTarget::*AFX_PMSG)();

// Member-function pointers of one class family share one representation; the bits are moved
// as they are (a cast would be the same conversion, but draws a warning for every entry).
template <typename F>
inline AFX_PMSG AfxMsgToPMSG(F pfn)
{
  static_assert(sizeof(F) == sizeof(AFX_PMSG), "handler pointer of another shape");
  AFX_PMSG pmsg;
  memcpy(&pmsg, &pfn, sizeof(pmsg));
  return pmsg;
}
template <typename F>
inline F AfxMsgFromPMSG(AFX_PMSG pmsg)
{
  static_assert(sizeof(F) == sizeof(AFX_PMSG), "handler pointer of another shape");
  F pfn;
  memcpy(&pfn, &pmsg, sizeof(pfn));
  return pfn;
}

struct AFX_MSGMAP_ENTRY
{
  UINT nMessage;  // window message, WM_COMMAND or WM_NOTIFY (plus WM_REFLECT_BASE when reflected)
  UINT nCode;     // notification code of WM_COMMAND/WM_NOTIFY entries; 0 otherwise
  UINT nID;       // first control or command id
  UINT nLastID;   // last id of a range (== nID for one id)
  UINT_PTR nSig;  // AfxSig: the handler's signature
  AFX_PMSG pfn;
};

struct AFX_MSGMAP
{
  const AFX_MSGMAP* (*pfnGetBaseMap)();
  const AFX_MSGMAP_ENTRY* lpEntries;
};

// Control notifications come back to the control's own map with this offset added.
#define WM_REFLECT_BASE 0xBC00
// The pseudo message that stands for every WM_CTLCOLORxxx in a map.
#ifndef WM_CTLCOLOR
#define WM_CTLCOLOR 0x0019
#endif
// OnCmdMsg code of a plain command (menu item, accelerator, button click).
#define CN_COMMAND 0

// Carried in pExtra of OnCmdMsg for WM_NOTIFY.
struct AFX_NOTIFY
{
  LRESULT* pResult;
  NMHDR* pNMHDR;
};

// Passed to OnCmdMsg to ask whether a handler exists without running it.
struct AFX_CMDHANDLERINFO
{
  CCmdTarget* pTarget;
  AFX_PMSG pmf;
};

enum AfxSig : UINT_PTR
{
  AfxSig_end = 0,
  // window messages
  AfxSig_lwl,      // LRESULT (WPARAM, LPARAM)         ON_MESSAGE
  AfxSig_vv,       // void ()
  AfxSig_is,       // int (LPCREATESTRUCT)             ON_WM_CREATE
  AfxSig_vwii,     // void (UINT, int, int)            ON_WM_SIZE
  AfxSig_vt,       // void (UINT_PTR)                  ON_WM_TIMER
  AfxSig_vw,       // void (UINT)                      ON_WM_TIMER (older handlers)
  AfxSig_bD,       // BOOL (CDC*)                      ON_WM_ERASEBKGND
  AfxSig_hDWw,     // HBRUSH (CDC*, CWnd*, UINT)       ON_WM_CTLCOLOR
  AfxSig_hDw,      // HBRUSH (CDC*, UINT)              ON_WM_CTLCOLOR_REFLECT
  AfxSig_vwp,      // void (UINT, CPoint)              mouse buttons and moves
  AfxSig_bWww,     // BOOL (CWnd*, UINT, UINT)         ON_WM_SETCURSOR
  AfxSig_vW,       // void (CWnd*)                     ON_WM_KILLFOCUS, ON_WM_SETFOCUS
  AfxSig_vWp,      // void (CWnd*, CPoint)             ON_WM_CONTEXTMENU
  AfxSig_vbw,      // void (BOOL, UINT)                ON_WM_SHOWWINDOW
  AfxSig_vPOS,     // void (WINDOWPOS*)                ON_WM_WINDOWPOSCHANGING
  AfxSig_lp,       // LRESULT (CPoint)                 ON_WM_NCHITTEST
  AfxSig_wp,       // UINT (CPoint)                    ON_WM_NCHITTEST (older handlers)
  AfxSig_iWww,     // int (CWnd*, UINT, UINT)          ON_WM_MOUSEACTIVATE
  AfxSig_bWCDS,    // BOOL (CWnd*, COPYDATASTRUCT*)    ON_WM_COPYDATA
  AfxSig_wv,       // UINT ()                          ON_WM_GETDLGCODE
  AfxSig_vb,       // void (BOOL)                      ON_WM_ENABLE
  AfxSig_vwWb,     // void (UINT, CWnd*, BOOL)         ON_WM_ACTIVATE
  AfxSig_vMIS,     // void (int, LPMEASUREITEMSTRUCT)  ON_WM_MEASUREITEM
  AfxSig_vDIS,     // void (int, LPDRAWITEMSTRUCT)     ON_WM_DRAWITEM
  AfxSig_vwww,     // void (UINT, UINT, UINT)          ON_WM_KEYDOWN
  // commands and notifications (dispatched through OnCmdMsg)
  AfxSigCmd_v,     // void ()                          ON_COMMAND, ON_CONTROL, ON_CONTROL_REFLECT
  AfxSigCmd_b,     // BOOL ()                          ON_CONTROL_REFLECT_EX
  AfxSigCmd_RANGE, // void (UINT)                      ON_COMMAND_RANGE, ON_CONTROL_RANGE
  AfxSigNotify_v,  // void (NMHDR*, LRESULT*)          ON_NOTIFY, ON_NOTIFY_REFLECT
  AfxSigNotify_b,  // BOOL (NMHDR*, LRESULT*)          ON_NOTIFY_REFLECT_EX
  // thread messages
  AfxSig_vwl,      // void (WPARAM, LPARAM)            ON_THREAD_MESSAGE
};

#define DECLARE_MESSAGE_MAP() \
protected: \
  static const AFX_MSGMAP* GetThisMessageMap(); \
  const AFX_MSGMAP* GetMessageMap() const override;

#define BEGIN_MESSAGE_MAP(theClass, baseClass) \
  const AFX_MSGMAP* theClass::GetMessageMap() const { return GetThisMessageMap(); } \
  const AFX_MSGMAP* theClass::GetThisMessageMap() \
  { \
    typedef theClass ThisClass; \
    typedef baseClass TheBaseClass; \
    (void)sizeof(ThisClass*); \
    static const AFX_MSGMAP_ENTRY _messageEntries[] = {

#define END_MESSAGE_MAP() \
      {0, 0, 0, 0, AfxSig_end, (AFX_PMSG)0}}; \
    static const AFX_MSGMAP messageMap = {&TheBaseClass::GetThisMessageMap, &_messageEntries[0]}; \
    return &messageMap; \
  }

// Handlers are named as in the class (ON_COMMAND(IDOK, OnOK)), inherited ones included.
// The handler is first converted to the base-class signature (which checks it), then stored.
#define AFX_MSG_FN(type, fn) AfxMsgToPMSG<type>(static_cast<type>(fn))
#define AFX_WM_ENTRY(msg, sig, type, fn) {msg, 0, 0, 0, sig, AFX_MSG_FN(type, &ThisClass::fn)},

#define ON_MESSAGE(message, memberFxn) \
  {message, 0, 0, 0, AfxSig_lwl, AFX_MSG_FN(LRESULT (CWnd::*)(WPARAM, LPARAM), &ThisClass::memberFxn)},
#define ON_THREAD_MESSAGE(message, memberFxn) \
  {message, 0, 0, 0, AfxSig_vwl, AFX_MSG_FN(void (CWinThread::*)(WPARAM, LPARAM), &ThisClass::memberFxn)},

#define ON_COMMAND(id, memberFxn) \
  {WM_COMMAND, CN_COMMAND, (UINT)(id), (UINT)(id), AfxSigCmd_v, \
   AFX_MSG_FN(void (CCmdTarget::*)(), &ThisClass::memberFxn)},
#define ON_COMMAND_RANGE(id, idLast, memberFxn) \
  {WM_COMMAND, CN_COMMAND, (UINT)(id), (UINT)(idLast), AfxSigCmd_RANGE, \
   AFX_MSG_FN(void (CCmdTarget::*)(UINT), &ThisClass::memberFxn)},
#define ON_CONTROL(wNotifyCode, id, memberFxn) \
  {WM_COMMAND, (UINT)(WORD)(wNotifyCode), (UINT)(id), (UINT)(id), AfxSigCmd_v, \
   AFX_MSG_FN(void (CCmdTarget::*)(), &ThisClass::memberFxn)},
#define ON_CONTROL_RANGE(wNotifyCode, id, idLast, memberFxn) \
  {WM_COMMAND, (UINT)(WORD)(wNotifyCode), (UINT)(id), (UINT)(idLast), AfxSigCmd_RANGE, \
   AFX_MSG_FN(void (CCmdTarget::*)(UINT), &ThisClass::memberFxn)},
#define ON_NOTIFY(wNotifyCode, id, memberFxn) \
  {WM_NOTIFY, (UINT)(WORD)(wNotifyCode), (UINT)(id), (UINT)(id), AfxSigNotify_v, \
   AFX_MSG_FN(void (CCmdTarget::*)(NMHDR*, LRESULT*), &ThisClass::memberFxn)},

// Handled by the control itself when its parent receives the notification.
#define ON_CONTROL_REFLECT(wNotifyCode, memberFxn) \
  {WM_COMMAND + WM_REFLECT_BASE, (UINT)(WORD)(wNotifyCode), 0, 0, AfxSigCmd_v, \
   AFX_MSG_FN(void (CCmdTarget::*)(), &ThisClass::memberFxn)},
// As above; a FALSE answer lets the parent handle the notification as well.
#define ON_CONTROL_REFLECT_EX(wNotifyCode, memberFxn) \
  {WM_COMMAND + WM_REFLECT_BASE, (UINT)(WORD)(wNotifyCode), 0, 0, AfxSigCmd_b, \
   AFX_MSG_FN(BOOL (CCmdTarget::*)(), &ThisClass::memberFxn)},
#define ON_NOTIFY_REFLECT(wNotifyCode, memberFxn) \
  {WM_NOTIFY + WM_REFLECT_BASE, (UINT)(WORD)(wNotifyCode), 0, 0, AfxSigNotify_v, \
   AFX_MSG_FN(void (CCmdTarget::*)(NMHDR*, LRESULT*), &ThisClass::memberFxn)},
#define ON_NOTIFY_REFLECT_EX(wNotifyCode, memberFxn) \
  {WM_NOTIFY + WM_REFLECT_BASE, (UINT)(WORD)(wNotifyCode), 0, 0, AfxSigNotify_b, \
   AFX_MSG_FN(BOOL (CCmdTarget::*)(NMHDR*, LRESULT*), &ThisClass::memberFxn)},
// HBRUSH CtlColor(CDC*, UINT nCtlColor): a NULL brush leaves the colours to the parent.
#define ON_WM_CTLCOLOR_REFLECT() \
  AFX_WM_ENTRY(WM_CTLCOLOR + WM_REFLECT_BASE, AfxSig_hDw, HBRUSH (CWnd::*)(CDC*, UINT), CtlColor)

#define ON_BN_CLICKED(id, memberFxn) ON_CONTROL(BN_CLICKED, id, memberFxn)
#define ON_BN_DOUBLECLICKED(id, memberFxn) ON_CONTROL(BN_DOUBLECLICKED, id, memberFxn)
#define ON_STN_CLICKED(id, memberFxn) ON_CONTROL(STN_CLICKED, id, memberFxn)
#define ON_EN_CHANGE(id, memberFxn) ON_CONTROL(EN_CHANGE, id, memberFxn)
#define ON_CBN_SELCHANGE(id, memberFxn) ON_CONTROL(CBN_SELCHANGE, id, memberFxn)

#define ON_WM_CREATE() AFX_WM_ENTRY(WM_CREATE, AfxSig_is, int (CWnd::*)(LPCREATESTRUCT), OnCreate)
#define ON_WM_DESTROY() AFX_WM_ENTRY(WM_DESTROY, AfxSig_vv, void (CWnd::*)(), OnDestroy)
#define ON_WM_SIZE() AFX_WM_ENTRY(WM_SIZE, AfxSig_vwii, void (CWnd::*)(UINT, int, int), OnSize)
// OnTimer takes the timer id as UINT_PTR or, as older code writes it, as UINT.
template <typename T>
inline AFX_MSGMAP_ENTRY AfxTimerEntry(void (T::*pfn)(UINT_PTR))
{
  return {WM_TIMER, 0, 0, 0, AfxSig_vt, AfxMsgToPMSG(static_cast<void (CWnd::*)(UINT_PTR)>(pfn))};
}
template <typename T>
inline AFX_MSGMAP_ENTRY AfxTimerEntry(void (T::*pfn)(UINT))
{
  return {WM_TIMER, 0, 0, 0, AfxSig_vw, AfxMsgToPMSG(static_cast<void (CWnd::*)(UINT)>(pfn))};
}
#define ON_WM_TIMER() AfxTimerEntry(&ThisClass::OnTimer),
#define ON_WM_PAINT() AFX_WM_ENTRY(WM_PAINT, AfxSig_vv, void (CWnd::*)(), OnPaint)
#define ON_WM_ERASEBKGND() AFX_WM_ENTRY(WM_ERASEBKGND, AfxSig_bD, BOOL (CWnd::*)(CDC*), OnEraseBkgnd)
#define ON_WM_CTLCOLOR() \
  AFX_WM_ENTRY(WM_CTLCOLOR, AfxSig_hDWw, HBRUSH (CWnd::*)(CDC*, CWnd*, UINT), OnCtlColor)
#define ON_WM_MOUSEMOVE() AFX_WM_ENTRY(WM_MOUSEMOVE, AfxSig_vwp, void (CWnd::*)(UINT, CPoint), OnMouseMove)
#define ON_WM_LBUTTONDOWN() \
  AFX_WM_ENTRY(WM_LBUTTONDOWN, AfxSig_vwp, void (CWnd::*)(UINT, CPoint), OnLButtonDown)
#define ON_WM_LBUTTONUP() AFX_WM_ENTRY(WM_LBUTTONUP, AfxSig_vwp, void (CWnd::*)(UINT, CPoint), OnLButtonUp)
#define ON_WM_RBUTTONDOWN() \
  AFX_WM_ENTRY(WM_RBUTTONDOWN, AfxSig_vwp, void (CWnd::*)(UINT, CPoint), OnRButtonDown)
#define ON_WM_SETCURSOR() \
  AFX_WM_ENTRY(WM_SETCURSOR, AfxSig_bWww, BOOL (CWnd::*)(CWnd*, UINT, UINT), OnSetCursor)
#define ON_WM_KILLFOCUS() AFX_WM_ENTRY(WM_KILLFOCUS, AfxSig_vW, void (CWnd::*)(CWnd*), OnKillFocus)
#define ON_WM_SETFOCUS() AFX_WM_ENTRY(WM_SETFOCUS, AfxSig_vW, void (CWnd::*)(CWnd*), OnSetFocus)
#define ON_WM_CONTEXTMENU() \
  AFX_WM_ENTRY(WM_CONTEXTMENU, AfxSig_vWp, void (CWnd::*)(CWnd*, CPoint), OnContextMenu)
#define ON_WM_SHOWWINDOW() AFX_WM_ENTRY(WM_SHOWWINDOW, AfxSig_vbw, void (CWnd::*)(BOOL, UINT), OnShowWindow)
#define ON_WM_WINDOWPOSCHANGING() \
  AFX_WM_ENTRY(WM_WINDOWPOSCHANGING, AfxSig_vPOS, void (CWnd::*)(WINDOWPOS*), OnWindowPosChanging)
// OnNcHitTest answers LRESULT or, as older code writes it, UINT.
template <typename T>
inline AFX_MSGMAP_ENTRY AfxNcHitTestEntry(LRESULT (T::*pfn)(CPoint))
{
  return {WM_NCHITTEST, 0, 0, 0, AfxSig_lp, AfxMsgToPMSG(static_cast<LRESULT (CWnd::*)(CPoint)>(pfn))};
}
template <typename T>
inline AFX_MSGMAP_ENTRY AfxNcHitTestEntry(UINT (T::*pfn)(CPoint))
{
  return {WM_NCHITTEST, 0, 0, 0, AfxSig_wp, AfxMsgToPMSG(static_cast<UINT (CWnd::*)(CPoint)>(pfn))};
}
#define ON_WM_NCHITTEST() AfxNcHitTestEntry(&ThisClass::OnNcHitTest),
#define ON_WM_MOUSEACTIVATE() \
  AFX_WM_ENTRY(WM_MOUSEACTIVATE, AfxSig_iWww, int (CWnd::*)(CWnd*, UINT, UINT), OnMouseActivate)
#define ON_WM_COPYDATA() \
  AFX_WM_ENTRY(WM_COPYDATA, AfxSig_bWCDS, BOOL (CWnd::*)(CWnd*, COPYDATASTRUCT*), OnCopyData)
#define ON_WM_CLOSE() AFX_WM_ENTRY(WM_CLOSE, AfxSig_vv, void (CWnd::*)(), OnClose)
#define ON_WM_GETDLGCODE() AFX_WM_ENTRY(WM_GETDLGCODE, AfxSig_wv, UINT (CWnd::*)(), OnGetDlgCode)
#define ON_WM_ENABLE() AFX_WM_ENTRY(WM_ENABLE, AfxSig_vb, void (CWnd::*)(BOOL), OnEnable)
#define ON_WM_CANCELMODE() AFX_WM_ENTRY(WM_CANCELMODE, AfxSig_vv, void (CWnd::*)(), OnCancelMode)
#define ON_WM_ACTIVATE() AFX_WM_ENTRY(WM_ACTIVATE, AfxSig_vwWb, void (CWnd::*)(UINT, CWnd*, BOOL), OnActivate)
#define ON_WM_SYSCOLORCHANGE() AFX_WM_ENTRY(WM_SYSCOLORCHANGE, AfxSig_vv, void (CWnd::*)(), OnSysColorChange)
#define ON_WM_MEASUREITEM() \
  AFX_WM_ENTRY(WM_MEASUREITEM, AfxSig_vMIS, void (CWnd::*)(int, LPMEASUREITEMSTRUCT), OnMeasureItem)
#define ON_WM_DRAWITEM() \
  AFX_WM_ENTRY(WM_DRAWITEM, AfxSig_vDIS, void (CWnd::*)(int, LPDRAWITEMSTRUCT), OnDrawItem)
#define ON_WM_KEYDOWN() AFX_WM_ENTRY(WM_KEYDOWN, AfxSig_vwww, void (CWnd::*)(UINT, UINT, UINT), OnKeyDown)
