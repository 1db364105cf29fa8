// The connection key: a deployment setting shared with the game server, kept in a key file.
#pragma once

#include "compat/Win32Compat.h"

enum { CONNECTION_KEY_SIZE = 128 };

// Why a key file gave no connection key.
enum ConnectionKeyFault {
  KEY_FAULT_NONE = 0,
  KEY_FAULT_NOT_NAMED,  // no key file is named
  KEY_FAULT_NO_FILE,    // the file cannot be read
  KEY_FAULT_NO_ENTRY,   // it has no [Keys] Connection
  KEY_FAULT_LENGTH,     // the entry is not 256 characters long
  KEY_FAULT_DIGIT,      // a character of it is not a hexadecimal digit
};

// Reads section "Keys", key "Connection" of the key file: 256 hexadecimal digits, 128 bytes.
// FALSE, with the key zeroed, when the file, the entry or a digit is missing or wrong; the
// reason goes to *pnFault when given. The key is never logged.
BOOL ReadConnectionKey(LPCSTR pszKeyFile, BYTE* pKey, int* pnFault = NULL);
// The reason in words for the log: "does not exist or cannot be read", ...
const char* DescribeConnectionKeyFault(int nFault);
