// CGamePlayerView: the framework's list of the people at the table. One row per seated player
// in chair order, then one per looker-on, with portrait, name, level title, score, silver and
// the watched seat; kept in step with the application's seat records, with a context menu per
// row, "name," into the chat input on a click and the lobby's details on a double click.
#pragma once

#include "controls/BitmapMenu.h"
#include "controls/ColumnListCtrl.h"
#include "framework/FrameworkMessages.h"
#include "framework/GameFormView.h"
#include "framework/GamePlayerViewRows.h"
#include "rules/GameRecords.h"

class CGamePlayerView : public CGameFormView
{
  DECLARE_DYNAMIC(CGamePlayerView)

public:
  ~CGamePlayerView() override;  // the map, the list and both fonts go

  void OnInitialUpdate() override;

  virtual void OnLookerOnArrived(SeatRecord* pRecord);  // AddPlayer
  // Deletes the row and the user's look-on permission, then zeroes the record it was given
  // (the application's looker-on slot).
  virtual void OnLookerOnLeft(SeatRecord* pRecord);
  virtual void OnGameResult(const GameResultRecord* pResult);
  virtual void AddPlayer(SeatRecord* pRecord);
  virtual void RemovePlayer(SeatRecord* pRecord);
  virtual void OnScoresChanged(const BYTE* pPayload, int nLength);
  // All rows again from the eight seats; lookers-on are not added again.
  virtual void RefillSeats();
  virtual void OnMovedTable(const BYTE* pPayload, int nLength);
  virtual void OnSafeBoxTransfer(const BYTE* pPayload, int nLength);
  virtual void CreateFonts();
  virtual void OnClickPlayer(int nRow);
  virtual void OnDblClickPlayer(int nRow);
  virtual void ShowContextMenu(int nRow, CPoint point);
  // Called with the row's menu before it is shown; the game adds its item here.
  virtual void OnPrepareContextMenu(int nRow, CBitmapMenu* pMenu) {}
  virtual BOOL CreateList();
  virtual void SetupColumns();

  // The lookers-on allowed to see this player's cards.
  BOOL IsLookOnAllowed(int nUserId) const;
  void SetLookOnAllowed(int nUserId, BOOL bAllowed);
  // No looker-on may see the cards any more (the game's round start).
  void ClearLookOnAllowed() { m_mapLookOnAllowed.RemoveAll(); }
  // Sound 29015 and the look-on request toast owned by this pane; its answer comes back as
  // WM_LOOKON_ANSWER.
  void ShowLookOnRequest(int nRequesterId);

  CColumnListCtrl& GetList() { return m_wndList; }
  int GetSelectedRow() const { return m_nSelectedRow; }
  int GetSelectedUserId() const { return m_nSelectedUserId; }
  // The row of a user id, -1 when there is none.
  int FindRow(int nUserId) const;

protected:
  explicit CGamePlayerView(UINT nIDTemplate);

  void DoDataExchange(CDataExchange* pDX) override { CGameFormView::DoDataExchange(pDX); }

  // Fills the row's menu (menu 130 loaded into menu) as ShowContextMenu shows it; answers the
  // popup that is tracked, or null when the menu resource is missing.
  CBitmapMenu* PrepareContextMenu(int nRow, CBitmapMenu& menu);
  // A cell by column title; nothing when the column string has no such title.
  void SetCell(int nRow, LPCSTR pszTitle, LPCSTR pszText);
  CString GetCell(int nRow, LPCSTR pszTitle) const;
  // Level title, score and silver of a row from its record.
  void RefreshRow(int nRow, const SeatRecord& record);
  // "name," into the chat pane's input box.
  void SetChatInput(LPCSTR pszName);
  void ShowLobbyDetails(int nUserId);

  afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
  afx_msg void OnSize(UINT nType, int cx, int cy);
  afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
  afx_msg LRESULT OnGameEntered(WPARAM wParam, LPARAM lParam);
  afx_msg void OnCustomDraw(NMHDR* pNMHDR, LRESULT* pResult);
  afx_msg void OnListClick(NMHDR* pNMHDR, LRESULT* pResult);
  afx_msg void OnListDblClick(NMHDR* pNMHDR, LRESULT* pResult);
  afx_msg void OnMenuName();
  afx_msg void OnMenuDetails();
  afx_msg void OnMenuCallPlayer();
  DECLARE_MESSAGE_MAP()

  PlayerColours m_colours;       // friend, acquaintance and unwelcome row backgrounds
  BOOL m_bColouring;             // the colours are applied; SetupColumns turns it off
  CFont m_fontNormal;            // copy of the default GUI font
  CFont m_fontBold;              // the same, weight 700: the own row
  int m_nSelectedRow;            // row of the last context menu or double click
  int m_nSelectedUserId;         // its user id
  CColumnListCtrl m_wndList;     // id 1
  CMap<int, int, int, int> m_mapLookOnAllowed;
};
