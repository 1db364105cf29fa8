// The link walk of the browser control's ClickElement, over a page's list of links.
#pragma once

#include "compat/Win32Compat.h"
#include "afx/AfxString.h"

// A page's links by index, as the walk reads them.
class IHtmlLinkList {
public:
  virtual int GetCount() = 0;
  // FALSE when the link cannot be read; the walk ends there. *pbElement is FALSE for an
  // entry that is not an element (it is skipped).
  virtual BOOL GetText(int nIndex, CString& strText, BOOL* pbElement) = 0;
  virtual void Click(int nIndex) = 0;

protected:
  ~IHtmlLinkList() {}
};

// Clicks every element link whose text equals pszText byte for byte (no case folding), in
// index order; answers the clicks made. A link that cannot be read ends the walk quietly.
int ClickMatchingLinks(IHtmlLinkList& links, LPCSTR pszText);
