// The chat log's measure for a line: the caps on bytes and pieces, free of any window.
#include "controls/MarkupLineCutter.h"

#include <string.h>

#include "afx/AfxString.h"

namespace {

const char kLineBreak[] = "\r\n";

ChatPiece LineBreakPiece()
{
  ChatPiece piece = {kLineBreak, 2, 0};
  return piece;
}

// A piece that the log shows: text, or a tag that inserts a picture. Any other tag only sets
// a format that no text uses.
BOOL AddsSomething(const ChatPiece& piece)
{
  if (piece.TextLength() > 0) return TRUE;
  ChatTag tag;
  ParseChatTagText(piece.pszStart, piece.nTagLen, CHAT_DEFAULT_SIZE, FALSE, &tag);
  return tag.bHasFace;
}

}  // namespace

CMarkupLineCutter::CMarkupLineCutter() { Reset(); }

void CMarkupLineCutter::Reset()
{
  m_szLine[0] = '\0';
  m_nOpenBytes = 0;
  m_nOpenPieces = 0;
}

void CMarkupLineCutter::Cut(const char* pszLine, ChatLinePieces* pOut)
{
  memset(pOut, 0, sizeof(*pOut));
  size_t nLength = pszLine != NULL ? strlen(pszLine) : 0;
  pOut->nLineBytes = nLength > 0x7FFFFFFF ? 0x7FFFFFFF : (int)nLength;
  int nKeep = AfxGbkCutLength(pszLine, pOut->nLineBytes, CHAT_LINE_MAX_BYTES);
  pOut->bCut = nKeep < pOut->nLineBytes;
  if (nKeep > 0) memcpy(m_szLine, pszLine, nKeep);
  m_szLine[nKeep] = '\0';

  // The pieces within the caps; untagged pieces next to each other become one.
  ChatPiece aKept[CHAT_LINE_MAX_PIECES];
  int nKept = 0;
  const char* pszPos = m_szLine;
  ChatPiece piece;
  while (GetNextChatPiece(&pszPos, &piece)) {
    if (piece.nLength == 0) continue;
    ChatPiece* pLast = nKept > 0 ? &aKept[nKept - 1] : NULL;
    if (piece.nTagLen == 0 && pLast != NULL && pLast->nTagLen == 0 &&
        pLast->pszStart + pLast->nLength == piece.pszStart) {
      pLast->nLength += piece.nLength;
      continue;
    }
    if (!AddsSomething(piece)) continue;
    if (nKept == CHAT_LINE_MAX_PIECES) {
      pOut->bCut = TRUE;
      break;
    }
    aKept[nKept++] = piece;
  }
  if (nKept == 0) return;
  int nKeptEnd = (int)(aKept[nKept - 1].pszStart + aKept[nKept - 1].nLength - m_szLine);
  pOut->nKeptBytes = nKeptEnd;

  // What the line adds to the open paragraph before its own first line break.
  const char* pszFirstBreak = (const char*)memchr(m_szLine, '\n', nKeptEnd);
  int nHeadBytes = pszFirstBreak != NULL ? (int)(pszFirstBreak - m_szLine) + 1 : nKeptEnd;
  int nHeadPieces = 0;
  while (nHeadPieces < nKept && aKept[nHeadPieces].pszStart - m_szLine < nHeadBytes) ++nHeadPieces;
  if ((m_nOpenBytes > 0 || m_nOpenPieces > 0) &&
      (m_nOpenBytes + nHeadBytes > CHAT_LINE_MAX_BYTES ||
       m_nOpenPieces + nHeadPieces > CHAT_LINE_MAX_PIECES)) {
    pOut->aPiece[pOut->nCount++] = LineBreakPiece();
    m_nOpenBytes = m_nOpenPieces = 0;
  }
  for (int i = 0; i < nKept; ++i) pOut->aPiece[pOut->nCount++] = aKept[i];

  // A cut line keeps the line break it ended with.
  if (pOut->bCut && pszLine[nLength - 1] == '\n' && m_szLine[nKeptEnd - 1] != '\n') {
    pOut->aPiece[pOut->nCount++] = LineBreakPiece();
    m_nOpenBytes = m_nOpenPieces = 0;
    return;
  }
  int nLastBreak = nKeptEnd - 1;
  while (nLastBreak >= 0 && m_szLine[nLastBreak] != '\n') --nLastBreak;
  if (nLastBreak < 0) {
    m_nOpenBytes += nKeptEnd;
    m_nOpenPieces += nKept;
    return;
  }
  m_nOpenBytes = nKeptEnd - nLastBreak - 1;
  m_nOpenPieces = 0;
  for (int i = 0; i < nKept; ++i)
    if (aKept[i].pszStart + aKept[i].nLength - m_szLine > nLastBreak + 1) ++m_nOpenPieces;
}
