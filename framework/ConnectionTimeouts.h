// Request ids the server connection treats specially and the reply codes of its request call.
#pragma once

#include "compat/Win32Compat.h"

enum : DWORD {
  REQUEST_ENTER_GAME = 200110,
  REQUEST_CHECK_VERSION = 201001,
  REQUEST_ASK_LEAVE = 201125,
  REQUEST_GAME_RUNNING = 201130,
};

enum {
  REPLY_SUCCESS = 10,
  REPLY_TIMED_OUT = 1030,      // made locally: the reply did not come in time
  REPLY_NOT_CONNECTED = 1031,  // made locally: no connection to send on
  REPLY_ERROR_TEXT = 60031,    // the reply payload is the error text to show
};

// Seconds a request waits for its reply: 30 to enter the game, 15 for the version check,
// 5 for the leave and running-game checks, 10 for every other request.
int GetDefaultRequestTimeout(DWORD dwRequestId);
