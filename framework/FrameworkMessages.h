// The private window messages between the socket, the comm thread, the frame, the panes and
// the lobby window: the one list of their numbers (WM_USER = 0x400, WM_APP = 0x8000).
#pragma once

#include "compat/Win32Compat.h"
#include "net/MessageRecord.h"  // WM_SOCKET_MESSAGE (WM_USER + 1001): socket -> comm thread -> frame

#define WM_SKIN_MENU (WM_USER + 804)         // -> frame: RECT* whose bottom is the menu's offset

// Thread messages of the comm thread, posted by the application.
#define WM_COMM_SETTARGET (WM_APP + 0x54D)   // wParam: the window socket messages go to
#define WM_COMM_QUIT (WM_APP + 0x54E)        // destroy the windows and end the thread
#define WM_COMM_WAITTEXT (WM_APP + 0x550)    // wParam: new[] text or 0 (hide); lParam: seconds

#define WM_GAME_ENTERED (WM_APP + 0x5B1)     // frame -> itself, then to every pane
#define WM_CHAT_CLEAR (WM_APP + 0x5B3)       // -> chat pane
#define WM_SKIN_COMMAND (WM_APP + 0x5B4)     // menu -> frame: command id; frame -> wait window:
                                             // new[] skin.ini path of 260 bytes
#define WM_CHAT_APPEND (WM_APP + 0x5B5)      // -> chat pane: markup text
#define WM_CHAT_SETINPUT (WM_APP + 0x5B6)    // player pane -> chat pane: text for the input box
#define WM_CHAT_FACE (WM_APP + 0x5B7)        // face picker -> chat pane: face number
#define WM_CHAT_LINK (WM_APP + 0x5B8)        // chat pane -> itself: the clicked link text
#define WM_HTML_NAVIGATE (WM_APP + 0x5B9)    // URL classifier -> browser control
#define WM_ADVERT_NAVIGATE (WM_APP + 0x5BA)  // -> advert pane: new[] address
#define WM_SEAT_CONFIRMED (WM_APP + 0x615)   // frame -> itself after the lobby confirmed the seat
#define WM_ENTER_GAME (WM_APP + 0x616)       // frame -> itself
#define WM_NOTICE_READY (WM_APP + 0x617)     // notice download thread -> frame: the request
#define WM_BROWSER_DONE (WM_APP + 0x618)     // browser worker -> frame: the worker's block
#define WM_LOBBY_GAMEDATA (WM_APP + 0x679)   // frame -> game frame (sent): lobby game data
#define WM_LOOKON_ANSWER (WM_APP + 0x67A)    // look-on toast -> owner: user id, 1 agree / 0 refuse
#define WM_EXIT_ANSWER (WM_APP + 0xD20)      // exit-answer popup -> owner: user id, 1 / 0

// The lobby window's messages (0x9105, 0x9107, 0x9108, 0x910C) are in framework/LobbyBlocks.h,
// the socket worker's own (0x2B11, 0x2B12) in net/PacketSocket.h.
