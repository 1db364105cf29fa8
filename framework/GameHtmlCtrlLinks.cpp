// Clicking a page's links by their text.
#include "framework/GameHtmlCtrlLinks.h"

#include <cstring>

// Takes the count once before the first click, so the walk stays bounded even if a click adds
// links to the page.
int ClickMatchingLinks(IHtmlLinkList& links, LPCSTR pszText) {
  if (pszText == NULL) return 0;
  int nClicked = 0;
  int nCount = links.GetCount();
  for (int i = 0; i < nCount; ++i) {
    CString strText;
    BOOL bElement = FALSE;
    if (!links.GetText(i, strText, &bElement)) break;
    if (!bElement || strcmp(strText, pszText) != 0) continue;
    links.Click(i);
    ++nClicked;
  }
  return nClicked;
}
