// The countdown boxes' decisions without windows: what a style shows and allows, how the box
// answers at zero, and how extra height, extra width and a hidden Cancel move the controls.
#pragma once

#include "compat/Win32Compat.h"

enum {
  IDD_COUNTDOWN = 143,
  IDC_COUNTDOWN_TEXT = 1010,
  IDC_COUNTDOWN_SECONDS = 1011,
  IDC_COUNTDOWN_ICON = 1012,
  COUNTDOWN_TIMER = 1,
  COUNTDOWN_DEFAULT_SECONDS = 10,
  COUNTDOWN_OPEN_SOUND = 29014,
};

// The system icon a style shows.
enum CountdownIcon {
  COUNTDOWN_ICON_NONE,
  COUNTDOWN_ICON_INFORMATION,
  COUNTDOWN_ICON_ERROR,
  COUNTDOWN_ICON_QUESTION,
  COUNTDOWN_ICON_EXCLAMATION,
};

// Styles 0 (information), 16 (error), 33 (question, Cancel), 48 (exclamation), 65
// (information, Cancel); any other style shows no icon and allows Cancel.
CountdownIcon GetCountdownIcon(int nStyle);
BOOL IsCountdownCancelEnabled(int nStyle);
// The box's answers (the values of IDOK and IDCANCEL).
enum { COUNTDOWN_OK = 1, COUNTDOWN_CANCEL = 2 };
// At zero seconds the box answers Cancel when Cancel is enabled, else OK.
int GetCountdownTimeoutAnswer(BOOL bCancelEnabled);
// A notice's count: the given seconds when above 0, else 10.
int GetNoticeSeconds(const int* pnSeconds);
// The height the message lacks in its control (0 when it fits).
int GetMissingTextHeight(int nNeeded, int nControlHeight);

// The box and its controls in the box's client coordinates; the window as its size.
struct CountdownLayout {
  int cxWindow;  // the window's size
  int cyWindow;
  RECT rcText;
  RECT rcSeconds;
  RECT rcOk;
  RECT rcCancel;
  int nClientWidth;
};

// The window grows by h at the bottom: the buttons and the seconds label move down by h, the
// message grows by h. Nothing for h <= 0.
void ApplyCountdownExtraHeight(CountdownLayout& layout, int h);
// The window grows by w at the right: the message grows by w, the seconds label and the
// buttons move right by w. Nothing for w <= 0.
void ApplyCountdownExtraWidth(CountdownLayout& layout, int w);
// OK centred horizontally in the client area, keeping its top.
void CentreCountdownOk(CountdownLayout& layout);

// TRUE for an address that may be handed to the browser: "http://" or "https://" (any case)
// followed by printable characters without blanks or double quotes. Anything else could name
// a local program or carry extra arguments.
BOOL IsWebAddress(LPCSTR pszAddress);
