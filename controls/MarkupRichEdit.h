// The read-only chat log: a rich edit that appends chat markup lines with formats, links and
// face pictures, and scrolls to the end.
#pragma once

#include "afx/afxwin.h"
#include "controls/MarkupLineCutter.h"
#include "controls/MarkupParser.h"

// The character format of one piece of text, with its link target.
struct LinkCharFormat {
  CHARFORMAT cf;
  char szLinkTarget[CHAT_LINK_BYTES];
  int nSigned;  // the link is opened with the user's signature
};
static_assert(sizeof(CHARFORMAT) == 60, "the ANSI character format");

class CMarkupRichEdit : public CRichEditCtrl
{
  DECLARE_DYNAMIC(CMarkupRichEdit)
public:
  CMarkupRichEdit();

  virtual void EnableAutoUrl(BOOL bEnable);
  // Loads the rich-edit library and creates the "RichEdit20A" window; FALSE on failure.
  virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

  void SetFaceFolder(LPCSTR pszPath) { m_strFaceFolder = pszPath; }
  void SetMaxTextSize(int nTwips) { m_nMaxTextSize = nTwips; }
  void SetLinksEnabled(BOOL bEnabled) { m_bLinksEnabled = bEnabled; }
  void SetDefaultFont();

  // Appends one line of markup, within the caps of the line cutter; the only way text enters
  // the log.
  void AppendMarkupLine(LPCSTR pszLine);
  // The target of a link text, with its signed flag; empty (flag untouched) when unknown.
  CString GetLinkTarget(LPCSTR pszText, int* pnSigned) const;
  // Inserts face picture n of the face folder at the end; FALSE only on an OLE failure.
  BOOL InsertFace(int nFace);
  // Inserts a static picture of the bitmap (which it takes over) at the selection; FALSE
  // when an OLE step fails.
  BOOL InsertBitmap(IRichEditOle* pRichEditOle, HBITMAP hBitmap);

protected:
  // One piece of a line; FALSE when an OLE failure stops the rest of the line.
  BOOL AppendPiece(const ChatPiece& piece);
  // Fills the piece's format from its tag and inserts the tag's face picture at once.
  BOOL ParseChatTag(const char* pszTag, int nTagLen, LinkCharFormat* pFormat);

  int m_nMaxTextSize;
  CFont m_fontDefault;
  CString m_strFaceFolder;  // ends in a backslash
  int m_bLinksEnabled;
  CMap<CString, LPCSTR, LinkCharFormat, const LinkCharFormat&> m_mapLinks;
  CMarkupLineCutter m_cutter;
};
