// The connection key: a deployment setting shared with the game server, kept in a key file.
#pragma once

#include "compat/Win32Compat.h"

enum { CONNECTION_KEY_SIZE = 128 };

// Reads section "Keys", key "Connection" of the key file: 256 hexadecimal digits, 128 bytes.
// FALSE, with the key zeroed, when the file, the entry or a digit is missing or wrong. The key
// is never logged.
BOOL ReadConnectionKey(LPCSTR pszKeyFile, BYTE* pKey);
