// Texts that the callers of the server connection show for reply codes.
#pragma once

#include "afx/AfxString.h"

// Sets strText for the reply codes that have a text of their own; TRUE when it did, FALSE
// (strText unchanged) for every other code.
BOOL LookupReplyText(int nCode, CString& strText);
// Sets strText for a service error code; codes without a text of their own get "操作失败！".
void MakeServiceErrorText(int nCode, CString& strText);
// Sets strText for an account error code; TRUE when the code has a text, else strText stays.
BOOL LookupAccountErrorText(int nCode, CString& strText);
// The error text a reply carries as its payload: the bytes up to the first NUL, never past
// the nLength bytes received (a payload without a NUL is taken whole). Empty for no payload.
void ReplyPayloadText(const BYTE* pPayload, int nLength, CString& strText);
