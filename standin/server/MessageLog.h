// Log of the stand-in server: every message in and out with its header words and decoded
// fields, and one line for every refused request. Callable from any thread.
// The file is UTF-8 and starts afresh with each run (its first line says so); once it has
// grown to its size bound it is renamed FILE.1 (in place of the one before) and a new FILE
// goes on, so a long run keeps its latest lines in at most twice the bound. The server's
// texts, its own and the text fields of the messages, are GBK and are written decoded to
// UTF-8, so names and chat read in a UTF-8 terminal; a control byte (which would break or
// forge a line) or a byte that is not GBK text is written as \xNN.
#pragma once

#include "compat/Win32Compat.h"

#include <cstdio>
#include <mutex>
#include <string>

class CMessageLog {
public:
  CMessageLog();
  ~CMessageLog();

  // Opens the file afresh (what an earlier run wrote is dropped, FILE.1 too) and writes the
  // header line; an empty path logs messages nowhere. Refusal lines also go to stderr when
  // bEchoRefusals is set. The file moves to FILE.1 when a line takes it past nRotateBytes.
  BOOL Open(const std::string& strPath, BOOL bEchoRefusals, long nRotateBytes);
  void Close();

  // "in"/"out", the client, the packet type (1 message, 2 reply), the packet's request id,
  // head word 1 (request id, reply code or notification id) and the payload; a reply's
  // fields are decoded by the layout of the request it answers (dwAnswered). A request
  // also shows its reply-wanted and extra header words.
  void Message(const char* pszDirection, int nClient, int nPacketType, int nRequestId,
               DWORD dwWord1, const BYTE* pPayload, int nLength, DWORD dwAnswered = 0,
               BOOL bReplyWanted = FALSE, DWORD dwExtra = 0);
  void Line(const char* pszFormat, ...) __attribute__((format(printf, 2, 3)));
  void Refusal(int nClient, DWORD dwRequest, const char* pszFormat, ...)
      __attribute__((format(printf, 4, 5)));

  // The decoded fields of a payload of this id, as "name=value ..." (used by the tests too);
  // texts stay GBK.
  static std::string DecodeFields(DWORD dwId, BOOL bReply, const BYTE* pPayload, int nLength);
  // GBK text as the log writes it: UTF-8, and \xNN for a control byte or a byte that is not
  // GBK text.
  static std::string GbkToUtf8(const std::string& strText);

private:
  void WriteLine(const char* pszText, BOOL bEcho);
  // With the lock held: opens the file afresh with its header line, that of the run's
  // start or of a continuation after the file was moved to FILE.1.
  BOOL StartFile(BOOL bContinued);

  std::mutex m_mutex;
  FILE* m_pFile;
  BOOL m_bEchoRefusals;
  std::string m_strPath;
  long m_nRotateBytes;
  long m_nWritten;  // bytes in the file now
};
