// The read-only chat log: appends chat markup lines with formats, links and face pictures.
#include "controls/MarkupRichEdit.h"

#include <stdio.h>
#include <string.h>

#include "controls/BitmapDataObject.h"
#include "controls/RichEditLoader.h"
#include "net/DailyLog.h"
#include "net/SysUtil.h"

IMPLEMENT_DYNAMIC(CMarkupRichEdit, CRichEditCtrl)

CMarkupRichEdit::CMarkupRichEdit() : m_nMaxTextSize(2000), m_bLinksEnabled(1), m_mapLinks(10) {}

void CMarkupRichEdit::EnableAutoUrl(BOOL bEnable)
{
  SendMessage(EM_AUTOURLDETECT, bEnable ? TRUE : FALSE, 0);
}

BOOL CMarkupRichEdit::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
  if (!InitRichEdit20()) return FALSE;
  return CWnd::Create("RichEdit20A", NULL, dwStyle, rect, pParentWnd, nID);
}

void CMarkupRichEdit::SetDefaultFont()
{
  m_fontDefault.DeleteObject();
  m_fontDefault.CreateFont(-12, 0, 0, 0, FW_NORMAL, 0, 0, 0, GB2312_CHARSET, OUT_STROKE_PRECIS,
                           CLIP_STROKE_PRECIS, DRAFT_QUALITY, VARIABLE_PITCH, "宋体");
  SendMessage(WM_SETFONT, (WPARAM)m_fontDefault.GetSafeHandle(), TRUE);
}

void CMarkupRichEdit::AppendMarkupLine(LPCSTR pszLine)
{
  int nLinesBefore = GetLineCount();
  if (GetTextLength() == 0) m_cutter.Reset();  // cleared: no paragraph is open
  ChatLinePieces pieces;
  m_cutter.Cut(pszLine, &pieces);
  if (pieces.bCut)
    LogPrintf("chat log: a line of %d bytes cut to %d bytes and %d pieces", pieces.nLineBytes,
              pieces.nKeptBytes, (int)CHAT_LINE_MAX_PIECES);
  for (int i = 0; i < pieces.nCount; ++i)
    if (!AppendPiece(pieces.aPiece[i])) break;
  int nAdded = GetLineCount() - nLinesBefore;
  DWORD dwFlags = 0;
  GetOsVersionFlags(&dwFlags);
  if (dwFlags < 0x10)
    LineScroll(nAdded);  // the Windows 95 family does not scroll a read-only log to the bottom
  else
    SendMessage(WM_VSCROLL, SB_BOTTOM, 0);
}

BOOL CMarkupRichEdit::AppendPiece(const ChatPiece& piece)
{
  if (piece.nLength == 0) return TRUE;
  // Every piece starts from the control's default format; nothing carries over.
  LinkCharFormat format;
  memset(&format, 0, sizeof(format));
  format.cf.cbSize = sizeof(CHARFORMAT);
  GetDefaultCharFormat(format.cf);
  format.cf.dwMask = CFM_SIZE | CFM_COLOR | CFM_FACE | CFM_CHARSET | CFM_LINK | CFM_UNDERLINE |
                     CFM_ITALIC | CFM_BOLD;
  format.cf.dwEffects &= ~(CFE_BOLD | CFE_ITALIC | CFE_UNDERLINE | CFE_LINK | CFE_AUTOCOLOR);
  format.cf.bCharSet = GB2312_CHARSET;
  if (piece.nTagLen > 0 && !ParseChatTag(piece.pszStart, piece.nTagLen, &format)) return FALSE;
  if (piece.TextLength() == 0) return TRUE;

  CString strText(piece.TextStart(), piece.TextLength());
  SetSel(-1, -1);
  long nStart = 0, nEnd = 0;
  GetSel(nStart, nEnd);
  ReplaceSel(strText, FALSE);
  if (format.cf.dwEffects & CFE_LINK) m_mapLinks[strText] = format;
  SetSel(nEnd, -1);
  SetSelectionCharFormat(format.cf);
  HideSelection(TRUE, FALSE);
  return TRUE;
}

BOOL CMarkupRichEdit::ParseChatTag(const char* pszTag, int nTagLen, LinkCharFormat* pFormat)
{
  ChatTag tag;
  ParseChatTagText(pszTag, nTagLen, m_nMaxTextSize, m_bLinksEnabled, &tag);
  if (tag.bHasFace && !InsertFace(tag.nFaceNumber)) return FALSE;
  pFormat->cf.yHeight = tag.nHeight;
  pFormat->cf.crTextColor = tag.crText;
  strcpy(pFormat->cf.szFaceName, tag.szFace);
  strcpy(pFormat->szLinkTarget, tag.szLinkTarget);
  if (tag.dwEffects & CHAT_EFFECT_UNDERLINE) pFormat->cf.dwEffects |= CFE_UNDERLINE;
  if (tag.dwEffects & CHAT_EFFECT_BOLD) pFormat->cf.dwEffects |= CFE_BOLD;
  if (tag.dwEffects & CHAT_EFFECT_ITALIC) pFormat->cf.dwEffects |= CFE_ITALIC;
  if (tag.dwEffects & CHAT_EFFECT_LINK) pFormat->cf.dwEffects |= CFE_LINK;
  if (tag.dwEffects & CHAT_EFFECT_SIGNED) pFormat->nSigned = 1;
  return TRUE;
}

CString CMarkupRichEdit::GetLinkTarget(LPCSTR pszText, int* pnSigned) const
{
  LinkCharFormat format;
  if (!m_mapLinks.Lookup(pszText, format)) return CString();
  if (pnSigned != NULL) *pnSigned = format.nSigned;
  return CString(format.szLinkTarget);
}

BOOL CMarkupRichEdit::InsertFace(int nFace)
{
  char szPath[MAX_PATH];
  int nLen = snprintf(szPath, sizeof(szPath), "%s%d.bmp", (LPCSTR)m_strFaceFolder, nFace);
  if (nLen < 0 || nLen >= (int)sizeof(szPath)) {
    LogPrintf("chat log: face picture path too long, picture %d skipped", nFace);
    return TRUE;
  }
  if (!PathExists(szPath, FALSE)) return TRUE;
  HBITMAP hBitmap = (HBITMAP)::LoadImageA(NULL, szPath, IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE);
  if (hBitmap == NULL) return TRUE;
  SetSel(-1, -1);
  IRichEditOle* pRichEditOle = GetIRichEditOle();
  if (pRichEditOle == NULL) {
    ::DeleteObject(hBitmap);
    return FALSE;
  }
  BOOL bDone = InsertBitmap(pRichEditOle, hBitmap);
  pRichEditOle->Release();
  return bDone;
}

BOOL CMarkupRichEdit::InsertBitmap(IRichEditOle* pRichEditOle, HBITMAP hBitmap)
{
  CBitmapDataObject* pObject = new CBitmapDataObject;
  IDataObject* pDataObject = NULL;
  pObject->QueryInterface(IID_IDataObject, (void**)&pDataObject);
  pObject->SetBitmap(hBitmap);  // freed with the data object's last release

  IOleClientSite* pClientSite = NULL;
  ILockBytes* pLockBytes = NULL;
  IStorage* pStorage = NULL;
  IOleObject* pOleObject = NULL;
  HRESULT hr = pRichEditOle->GetClientSite(&pClientSite);
  if (SUCCEEDED(hr)) hr = ::CreateILockBytesOnHGlobal(NULL, TRUE, &pLockBytes);
  if (SUCCEEDED(hr))
    hr = ::StgCreateDocfileOnILockBytes(
        pLockBytes, STGM_SHARE_EXCLUSIVE | STGM_CREATE | STGM_READWRITE, 0, &pStorage);
  if (SUCCEEDED(hr)) pOleObject = pObject->GetOleObject(pClientSite, pStorage, &hr);
  if (pOleObject != NULL) {
    ::OleSetContainedObject(pOleObject, TRUE);
    REOBJECT reobject;
    memset(&reobject, 0, sizeof(reobject));
    reobject.cbStruct = sizeof(REOBJECT);
    hr = pOleObject->GetUserClassID(&reobject.clsid);
    if (SUCCEEDED(hr)) {
      reobject.cp = REO_CP_SELECTION;
      reobject.dvaspect = DVASPECT_CONTENT;
      reobject.poleobj = pOleObject;
      reobject.polesite = pClientSite;
      reobject.pstg = pStorage;
      hr = pRichEditOle->InsertObject(&reobject);
    }
  }
  if (FAILED(hr)) LogPrintf("chat log: face picture not inserted, OLE error 0x%08lX", (unsigned long)hr);

  if (pOleObject != NULL) pOleObject->Release();
  if (pClientSite != NULL) pClientSite->Release();
  if (pStorage != NULL) pStorage->Release();
  if (pLockBytes != NULL) pLockBytes->Release();
  pDataObject->Release();
  return SUCCEEDED(hr);
}
