// CGameNotify: the game's handler of the server's notifications. The game's own ids update the
// game state and reach the panes through the main frame; every other id goes to the framework's
// dispatcher. The payload belongs to the caller and is freed after the call.
#pragma once

#include "framework/GameNotifyHandler.h"

class CGameNotify : public CGameNotifyHandler {
public:
  CGameNotify() {}
  ~CGameNotify() override {}

  void Dispatch(UINT nId, const BYTE* pData, int nLength) override;
  void OnScoresChanged(const BYTE* pData, int nLength) override;
  void OnPlayerQuit(const BYTE* pData, int nLength) override;
  void OnChat(const BYTE* pData, int nLength) override;
  void OnSeatNames(const BYTE* pData, int nLength) override;
  void OnGameStart(const BYTE* pData, int nLength) override;
  virtual void ClearReadyMarks();                                  // 211300
  virtual void OnRankingAddress(const BYTE* pData, int nLength);  // 211400

protected:
  void OnPlayerReady(const BYTE* pData, int nLength);
  void OnRoundStart(const BYTE* pData, int nLength);
  void OnRoundResult(const BYTE* pData, int nLength);
  void OnAskSeeCards(const BYTE* pData, int nLength);
  void OnLookPermission(const BYTE* pData, int nLength);
  void OnTrumpCalled(const BYTE* pData, int nLength);
  void OnCallEnded(const BYTE* pData, int nLength);
  void OnPlayPhase();
  void OnExitRequest(const BYTE* pData, int nLength);
  void OnExitAnswer(const BYTE* pData, int nLength);
  void OnTakenOver(const BYTE* pData, int nLength);
  // Clicks the advert pane's "刷新排名" links while a ranking address is known.
  void RefreshRanking();
};
