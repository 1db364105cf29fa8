// IGamePanesHost: what the game's panes need from the game around them (its kept state, the
// table view's background, card faces and bubbles, the game's requests and the exit-answer
// popup). The game implements it once and registers it; tests register a recording fake.
#pragma once

#include "compat/Win32Compat.h"
#include "rules/GameRecords.h"

class CDC;
class CRect;
class CWnd;

class IGamePanesHost {
public:
  virtual ~IGamePanesHost() {}

  // ---- the kept game state ----
  virtual GameStateRecord& GetGameState() = 0;
  virtual int GetSavedBanker() = 0;
  virtual int GetOwnChair() = 0;

  // ---- the table view ----
  virtual CWnd* GetTableWnd() = 0;                  // null while there is none
  virtual int GetTableWidth() = 0;
  virtual int GetTableHeight() = 0;
  virtual void PaintTableBackground(CDC* pDC, const CRect& rect) = 0;
  virtual COLORREF GetTableColour() = 0;
  virtual void StartClockTimer() = 0;
  virtual RECT GetPlayedRect(int nPosition) = 0;    // the played-cards rectangle of a seat
  virtual int GetHandCount(int nPosition) = 0;      // cards in the hand at the position
  // A card 71 x 96 from the card layout's faces, through its card mask, at (x, y).
  virtual void DrawCardFace(CDC* pDC, int x, int y, int nCard) = 0;
  // The own chat bubble from a 128-byte chat record.
  virtual void ShowChatBubble(const BYTE* pRecord) = 0;

  // ---- the game's requests; TRUE when sent ----
  virtual BOOL AnswerLookOn(int nLookerId, BOOL bAllow) = 0;   // 221052
  virtual BOOL AnswerExit(int nRequesterId, BOOL bAgree) = 0;  // 400007

  // ---- the exit-answer popup, owned by pOwner; placed by the caller's settings ----
  struct ExitPopupPlace {
    COLORREF crTop, crBottom;
    int nWidth, nHeight, nLeft, nRaise, nShowSeconds;
    HWND hWndFront;
  };
  virtual BOOL PopupExitAnswer(CWnd* pOwner, int nRequesterId, const char* pszReason64,
                               const ExitPopupPlace& place) = 0;
};

void SetGamePanesHost(IGamePanesHost* pHost);
IGamePanesHost* GetGamePanesHost();   // null until the game registers one
