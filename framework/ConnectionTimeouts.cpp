// Time-out of a request by its id.
#include "framework/ConnectionTimeouts.h"

int GetDefaultRequestTimeout(DWORD dwRequestId) {
  switch (dwRequestId) {
    case REQUEST_ENTER_GAME:
      return 30;
    case REQUEST_CHECK_VERSION:
      return 15;
    case REQUEST_ASK_LEAVE:
    case REQUEST_GAME_RUNNING:
      return 5;
    default:
      return 10;
  }
}
