// The chat log's measure for a line: what one append may cost. A rich edit spends time on a
// paragraph that grows with the square of its length and of its runs of text, so a line from
// the server of a few kilobytes, or of thousands of runs, would stop the window for seconds.
// Each appended line is cut to a byte cap and a piece cap, pieces without a tag (which share
// the default format) go in as one run, and a paragraph of the log that lines without a line
// break keep extending is closed once it would pass the same caps.
#pragma once

#include "controls/MarkupParser.h"

enum {
  // Bytes of one appended line (tags included), and of one paragraph of the log. The longest
  // line the client writes, the screenshot line with its folder link, stays under 400 bytes.
  CHAT_LINE_MAX_BYTES = 1024,
  // Pieces that add text or a picture, per appended line and per paragraph. A tag without
  // text or picture adds nothing and does not count: a 61-byte chat text makes at most 21
  // pieces of text, 12 of pictures, and its line adds two or three of its own.
  CHAT_LINE_MAX_PIECES = 32,
};

// One line as the log appends it, piece by piece: a line break first when the log's open
// paragraph is full, the pieces of the line within the caps, and a line break last when a cut
// took away the line break the line ended with.
struct ChatLinePieces {
  ChatPiece aPiece[CHAT_LINE_MAX_PIECES + 2];
  int nCount;
  int nLineBytes;  // the length of the whole line
  int nKeptBytes;  // the bytes of it that the pieces cover
  BOOL bCut;       // the line passed a cap
};

class CMarkupLineCutter
{
public:
  CMarkupLineCutter();

  // The log was emptied: no paragraph is open.
  void Reset();
  // Cuts the line into the pieces to append. The pieces point into the cutter's copy of the
  // line (or at a line break of its own) and stay valid until the next Cut.
  void Cut(const char* pszLine, ChatLinePieces* pOut);

  // The log's last paragraph, which no line break has closed yet.
  int GetOpenBytes() const { return m_nOpenBytes; }
  int GetOpenPieces() const { return m_nOpenPieces; }

private:
  char m_szLine[CHAT_LINE_MAX_BYTES + 1];
  int m_nOpenBytes;
  int m_nOpenPieces;
};
