// The table view's notifications read and checked without windows: each reader takes the
// fields the table uses, and answers FALSE, with a log line, when the payload is too short for
// them or a chair, count or card id lies outside the table, a hand or the four packs. Nothing
// of a refused notification reaches the table.
#pragma once

#include "compat/Win32Compat.h"
#include "game/WireRanges.h"

// The cards of a notification: nCount ids, the rest of the 54 entries -1.
struct NoteCards {
  int nCount;
  int anIds[CARDS_PER_HAND];
};

// 201160: +12 the chair that is ready.
BOOL ReadPlayerReadyNote(const BYTE* pData, int nLength, int* pnChair);

// 221170: +4 chair, +8 next chair, +12 the trick is complete, +20 cards left in that hand,
// +60 first play of a trick, +80 count, +84 card ids.
struct CardsPlayedNote {
  int nChair;
  int nNextChair;
  BOOL bTrickComplete;
  int nCardsLeft;
  BOOL bFirstPlay;
  NoteCards cards;
};
BOOL ReadCardsPlayedNote(const BYTE* pData, int nLength, CardsPlayedNote* pNote);

// 221175: +4 chair, +80 count, +84 card ids.
struct ThrowFailedNote {
  int nChair;
  NoteCards cards;
};
BOOL ReadThrowFailedNote(const BYTE* pData, int nLength, ThrowFailedNote* pNote);

// 211090: +0 the taking chair, +4 the points of chairs 0 to 3.
struct TrickWonNote {
  int nChair;
  int anPoints[WIRE_TABLE_CHAIRS];
};
BOOL ReadTrickWonNote(const BYTE* pData, int nLength, TrickWonNote* pNote);

// 221200: +4 chair, +8 count, +12 card ids.
struct WatchedHandNote {
  int nChair;
  NoteCards cards;
};
BOOL ReadWatchedHandNote(const BYTE* pData, int nLength, WatchedHandNote* pNote);
