// CLookOnRequestWnd: the toast in the main window's bottom-right corner that asks a player to
// let a looker-on see the cards: portrait, name and the links "同意" and "拒绝". It rises,
// stays 30 seconds and sinks; a click sends the answer to the window that opened it.
#pragma once

#include "controls/LinkLabel.h"
#include "controls/NoticePopup.h"
#include "framework/FrameworkMessages.h"
#include "framework/LookOnRequestWndPlace.h"

class CLookOnRequestWnd : public CNoticePopup
{
public:
  explicit CLookOnRequestWnd(CWnd* pOwner);  // loads the default portrait 162
  ~CLookOnRequestWnd() override;

  void SetRequester(int nUserId) { m_nRequester = nUserId; }
  int GetRequester() const { return m_nRequester; }
  BOOL HasAnswered() const { return m_bAnswered; }

protected:
  void DoDataExchange(CDataExchange* pDX) override;  // 1015, 1018, 1017
  BOOL OnInitDialog() override;
  // Sound 29010, the toast sinks at once, WM_LOOKON_ANSWER (requester, flag) to the owner;
  // only the first click of either link answers.
  void Answer(int nAgree);

  afx_msg void OnAgree();
  afx_msg void OnRefuse();
  DECLARE_MESSAGE_MAP()

  CWnd* m_pOwner;           // the player-list pane
  HWND m_hOwner;            // its window, posted to only while it is still a window
  CBitmap m_bmpDefault;     // bitmap 162
  CBitmap m_bmpPortrait;    // the requester's portrait file, when it loads
  int m_nRequester;
  BOOL m_bAnswered;
  CLinkLabel m_lblName;     // 1015
  CLinkLabel m_lnkRefuse;   // 1018
  CLinkLabel m_lnkAgree;    // 1017
};

// Opens a toast for the requester over the main window: sound 29015, size, place, 30 s, without
// taking the focus. Null when it cannot be shown (the object is then freed).
CLookOnRequestWnd* OpenLookOnRequest(CWnd* pOwner, int nRequesterId);
