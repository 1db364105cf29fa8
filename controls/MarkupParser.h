// Chat markup reader: cuts a markup line into pieces and reads the tag in front of a piece.
#pragma once

#include "compat/Win32Compat.h"

// Effect letters of a tag's "e=" value as bits.
enum {
  CHAT_EFFECT_UNDERLINE = 0x01,  // "u"
  CHAT_EFFECT_BOLD = 0x02,       // "b"
  CHAT_EFFECT_ITALIC = 0x04,     // "i"
  CHAT_EFFECT_LINK = 0x08,       // "l", only while links are enabled
  CHAT_EFFECT_SIGNED = 0x10,     // "p": the link is opened with the user's signature
};

enum {
  CHAT_DEFAULT_SIZE = 180,   // twips, when a tag has no "s=" key
  CHAT_FACE_BYTES = 32,      // face name buffer, terminator included
  CHAT_LINK_BYTES = 256,     // link target buffer, terminator included
};

// One piece of a line: it starts at the line's start or at a "<" and runs up to the next "<".
// When it begins with "<" and holds a ">", the tag is "<" through the first ">" and the text is
// the rest; otherwise there is no tag (nTagLen 0) and the whole piece is text.
struct ChatPiece {
  const char* pszStart;
  int nLength;
  int nTagLen;
  const char* TextStart() const { return pszStart + nTagLen; }
  int TextLength() const { return nLength - nTagLen; }
};

// What a tag sets; every tag sets all of it, absent keys giving the fixed defaults.
struct ChatTag {
  int nHeight;                          // twips, capped
  COLORREF crText;                      // decimal COLORREF 0x00BBGGRR
  char szFace[CHAT_FACE_BYTES];
  char szLinkTarget[CHAT_LINK_BYTES];
  DWORD dwEffects;                      // CHAT_EFFECT_* bits
  BOOL bHasFace;                        // the tag has a "z=" key
  int nFaceNumber;                      // the picture it inserts
};

// Takes the piece that starts at *ppszPos and moves *ppszPos past it; FALSE once the text is
// used up. A line that begins with "<" has no text piece in front of its first tag.
// "<" and ">" are never GBK trail bytes, so the cut works on bytes.
BOOL GetNextChatPiece(const char** ppszPos, ChatPiece* pPiece);

// Reads a tag ("<" through ">", nTagLen bytes) into pTag. Only the first occurrence of a key's
// two characters counts, and only when "<", "," or a blank stands in front of it; searching
// steps over double-byte characters. nSizeCap caps "s="; "l" counts only when bLinksEnabled.
void ParseChatTagText(const char* pszTag, int nTagLen, int nSizeCap, BOOL bLinksEnabled,
                      ChatTag* pTag);
