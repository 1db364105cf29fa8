// CTableView2: the captured point cards of the round as small stacks in four suit rows over
// the table's background, with "抓" total "分" in the bottom-right corner. Shown through its
// derived class, the score board, whose first tab it is.
#pragma once

#include "framework/GameFormView.h"
#include "game/PointCardSlots.h"

class CTableView2 : public CGameFormView {
  DECLARE_DYNCREATE(CTableView2)

public:
  CTableView2();
  ~CTableView2() override;

  void OnInitialUpdate() override;

  // A landed flying card: a free slot of its suit row; -1 when every slot is used.
  int AddPointCard(int nCard);
  int TakeFreeSlot(POINT* pPos, int nCard) { return m_slots.TakeFreeSlot(pPos, nCard); }
  int FindPointCard(int nCard) const { return m_slots.FindPointCard(nCard); }
  void ClearPointCards();
  void SetPointCards(int nCount, const int* pCards);
  int GetPointsTotal() const { return m_slots.GetPointsTotal(); }
  const CPointCardSlots& GetSlots() const { return m_slots; }

protected:
  explicit CTableView2(UINT nIDTemplate);
  void DoDataExchange(CDataExchange* pDX) override { CGameFormView::DoDataExchange(pDX); }
  void OnDraw(CDC* pDC) override;

  void RepaintNow();
  void DrawTotal(CDC* pDC);

  afx_msg void OnSize(UINT nType, int cx, int cy);
  afx_msg LRESULT OnGameEntered(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()

  CPointCardSlots m_slots;   // the 48 slots, the suit rows' counts and the column edges
  CFont m_fontLabel;         // default GUI font, 16 high, normal
  CFont m_fontTotal;         // default GUI font, 20 high, bold
};
