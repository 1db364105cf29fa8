// CGameDoc: the empty document of the game's single-document template; the content lives in
// the panes of the main frame.
#pragma once

#include "afx/afxext.h"

class CGameDoc : public CDocument
{
  DECLARE_DYNCREATE(CGameDoc)

public:
  CGameDoc() {}
  BOOL OnNewDocument() override;       // TRUE exactly when the base's is
  void Serialize(CArchive& ar) override {}
};
