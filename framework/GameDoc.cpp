// The empty document of the game's single-document template.
#include "framework/GameDoc.h"

IMPLEMENT_DYNCREATE(CGameDoc, CDocument)

BOOL CGameDoc::OnNewDocument()
{
  return CDocument::OnNewDocument() ? TRUE : FALSE;
}
