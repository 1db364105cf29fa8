// CGameRequest: the game's server connection. The framework's connection with the game's own
// requests: ready, trump call, play, the look-on exchange, the running game's state, the exit
// exchange and the connection query. Each builds its fixed body and goes through Request.
#pragma once

#include "framework/GameConnection.h"

class CGameRequest : public CGameConnection {
public:
  CGameRequest();
  ~CGameRequest() override;

  // 10 seconds for a play, the framework's time-out for every other request.
  int GetRequestTimeout(DWORD dwRequestId) override;
  // The running game's state of the enter reply is taken only with its values in range.
  BOOL AcceptGameData(const void* pData, int nLength) override;
  void GetReplyText(CString& strText, int nReplyCode) override;

  // 201160 with the caller's 32-byte body, not awaited; the error text when it fails.
  BOOL SendReadyRequest(CString& strError, const void* pBody);
  // 225000, awaited: TRUE on reply 10. A pass is card 0, extra -1, count 0.
  BOOL CallTrump(int nCard, int nExtra, int nCount);
  // 221080 with the valid entries of the 54 ids, awaited. TRUE on reply 10 with the next chair
  // and whether it leads; a refusal (FALSE) writes the cards to play instead at the start of
  // pnCorrected (54 entries), leaving the rest as the caller prepared it.
  BOOL PlayCards(const int* pnCards, int* pnCorrected, int* pnNextChair, int* pnLeading);
  // 221080 without cards for the chair whose clock ran out; not awaited; answers FALSE.
  BOOL PlayForTimedOutSeat();
  // 221050, not awaited.
  BOOL AskToSeeCards();
  // 221052, not awaited.
  BOOL AnswerLookOn(int nUserId, BOOL bAgree);
  // 201140, awaited: the running game's state into the game state.
  BOOL FetchGameState();
  // 400006 with the reason (63 bytes at most), not awaited.
  BOOL RequestExit(LPCSTR pszReason);
  // 400007, not awaited.
  BOOL AnswerExit(int nRequesterId, BOOL bAgree);
  // 400100, not awaited; a looker-on sends nothing. Answers FALSE.
  BOOL QueryConnections();

private:
  // Sends nLength bytes of pBody as dwRequestId without waiting for the reply; the error text
  // goes to pstrError when it is given.
  BOOL SendUnawaited(DWORD dwRequestId, void* pBody, int nLength, CString* pstrError = NULL);
};
