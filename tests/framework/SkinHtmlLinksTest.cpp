// Clicking a page's links by their text: every match, byte for byte, the walk ending quietly.
#include "framework/GameHtmlCtrlLinks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct FakeLink {
  const char* pszText;  // null: an entry that cannot be read
  BOOL bElement;
};

class CFakeLinks : public IHtmlLinkList {
public:
  explicit CFakeLinks(std::vector<FakeLink> links) : m_links(std::move(links)) {}
  int GetCount() override { return (int)m_links.size(); }
  BOOL GetText(int nIndex, CString& strText, BOOL* pbElement) override {
    if (m_links[nIndex].pszText == nullptr) return FALSE;
    strText = m_links[nIndex].pszText;
    *pbElement = m_links[nIndex].bElement;
    return TRUE;
  }
  void Click(int nIndex) override { m_clicked.push_back(nIndex); }
  std::vector<FakeLink> m_links;
  std::vector<int> m_clicked;
};

TEST(SkinHtmlLinks, EveryLinkWithExactlyTheTextIsClicked) {
  CFakeLinks links({{"刷新排名", TRUE},
                    {"排名", TRUE},
                    {"刷新排名 ", TRUE},   // a trailing blank is another text
                    {"刷新排名", FALSE},   // not an element
                    {"刷新排名", TRUE}});
  EXPECT_EQ(2, ClickMatchingLinks(links, "刷新排名"));
  EXPECT_EQ((std::vector<int>{0, 4}), links.m_clicked);
}

TEST(SkinHtmlLinks, LettersAreComparedWithTheirCaseAndAnUnreadableLinkEndsTheWalk) {
  CFakeLinks links({{"Rank", TRUE}, {"rank", TRUE}, {nullptr, TRUE}, {"rank", TRUE}});
  EXPECT_EQ(1, ClickMatchingLinks(links, "rank"));
  EXPECT_EQ((std::vector<int>{1}), links.m_clicked);
  CFakeLinks none({});
  EXPECT_EQ(0, ClickMatchingLinks(none, "rank"));
  EXPECT_EQ(0, ClickMatchingLinks(links, nullptr));
}

}  // namespace
