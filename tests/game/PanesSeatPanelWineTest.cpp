// The seat panels drawn: plates with their pictures and text colours, the banker icon, the
// clock digits through the green key, the marks through the magenta key, and the immediate
// repaints on a window.
#include "PanesWineApp.h"
#include "game/SeatPanel.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Draws the seat panel into an 800 by 600 memory bitmap filled with the host's single table
// colour, then judges the result by reading pixels back. The fixture installs the host, the
// player's identity and the plate pictures before each test. Two tests hand the host a real window
// instead, because the immediate repaints take no device context from the caller. Most expected
// places come from the panel's own rectangle getters, so those checks follow the layout rather
// than fix it.
std::string SourcePath(const char* pszRelative)
{
  const char* pszSrc = getenv("VORN_SOURCE_DIR");
  return std::string(pszSrc ? pszSrc : ".") + "/" + pszRelative;
}

class SeatPanelWine : public ::testing::Test {
protected:
  void SetUp() override
  {
    SetGamePanesHost(&m_host);
    // Own chair 0 fixes how chairs map to screen positions: the expectations below fit (chair -
    // own + 3) % 4, so the own chair lands on position 3 and chair 2 on position 1.
    PanesApp().SetIdentity(1001, 0, FALSE);
    HDC hScreen = ::GetDC(NULL);
    m_dc.CreateCompatibleDC(CDC::FromHandle(hScreen));
    // Created from the screen context, not from m_dc: a fresh memory context holds a monochrome
    // bitmap, and a bitmap compatible with it would have no colours to compare.
    m_bitmap.CreateCompatibleBitmap(CDC::FromHandle(hScreen), 800, 600);
    ::ReleaseDC(NULL, hScreen);
    m_pOld = m_dc.SelectObject(&m_bitmap);
    m_host.PaintTableBackground(&m_dc, CRect(0, 0, 800, 600));
    static const char* const apszPlates[4] = {"bmpHZhuang", "bmpHXian", "bmpSZhuang", "bmpSXian"};
    for (int i = 0; i < 4; i++) {
      std::string strPath = SourcePath(("skins/skin1/" + std::string(apszPlates[i]) + ".bmp").c_str());
      // A picture that can't be loaded leaves a null handle here, which TearDown skips. The path
      // depends on VORN_SOURCE_DIR, or on the working directory when that is unset.
      m_panel.m_hPlate[i] = (HBITMAP)::LoadImageA(NULL, strPath.c_str(), IMAGE_BITMAP, 0, 0,
                                                  LR_LOADFROMFILE | LR_CREATEDIBSECTION);
    }
  }
  void TearDown() override
  {
    // The bitmap has to leave the context first: m_bitmap is declared after m_dc and so is
    // destroyed before it, and GDI does not delete a bitmap that is still selected.
    m_dc.SelectObject(m_pOld);
    for (HBITMAP h : m_panel.m_hPlate)
      if (h) ::DeleteObject(h);
    SetGamePanesHost(nullptr);
  }
  // Text is smoothed into the picture: count pixels near white or near yellow.
  int CountNear(const CRect& rc, BOOL bYellow)
  {
    int n = 0;
    for (int y = rc.top; y < rc.bottom; y++)
      for (int x = rc.left; x < rc.right; x++) {
        COLORREF cr = m_dc.GetPixel(x, y);
        BOOL bBright = GetRValue(cr) > 200 && GetGValue(cr) > 200;
        // Red and green decide brightness, blue decides the colour. RGB(255, 255, 0) counts as
        // yellow and RGB(255, 255, 255) as white, while a blended pixel with blue from 120 to 200
        // counts as neither.
        if (bBright && (bYellow ? GetBValue(cr) < 120 : GetBValue(cr) > 200)) n++;
      }
    return n;
  }
  // Matches exactly, unlike CountNear, so an untouched rectangle gives its full width times
  // height.
  int CountColour(const CRect& rc, COLORREF cr)
  {
    int n = 0;
    for (int y = rc.top; y < rc.bottom; y++)
      for (int x = rc.left; x < rc.right; x++)
        if (m_dc.GetPixel(x, y) == cr) n++;
    return n;
  }
  // Every pixel of the bitmap at (x, y): its own colour, or the table where it has the key.
  void ExpectKeyedCopy(CBitmap& bitmap, int xs, int ys, int w, int h, int x, int y, COLORREF crKey)
  {
    CDC dcSrc;
    dcSrc.CreateCompatibleDC(&m_dc);
    // GDI lets a bitmap be selected into one context at a time, so the panel must not hold this
    // one selected now. It is put back out below so that the panel can draw with it again.
    CBitmap* pOld = dcSrc.SelectObject(&bitmap);
    int nKeyed = 0, nWrong = 0;
    for (int j = 0; j < h; j++)
      for (int i = 0; i < w; i++) {
        COLORREF crSrc = dcSrc.GetPixel(xs + i, ys + j);
        // Holds only if the area behind the copy was plain table colour before drawing.
        COLORREF crWant = crSrc == crKey ? m_host.m_crTable : crSrc;
        if (crSrc == crKey) nKeyed++;
        if (m_dc.GetPixel(x + i, y + j) != crWant) nWrong++;
      }
    dcSrc.SelectObject(pOld);
    // Without a single key pixel in the source, the comparison would pass without having tested
    // transparency.
    EXPECT_GT(nKeyed, 0);
    EXPECT_EQ(0, nWrong);
  }

  CPanesTestHost m_host;
  CSeatPanel m_panel;
  CDC m_dc;
  CBitmap m_bitmap;
  CBitmap* m_pOld = nullptr;
};

TEST_F(SeatPanelWine, PlatesShowPictureNameAndPoints)
{
  strcpy(m_panel.m_aPlate[3].szName, "张三丰");
  strcpy(m_panel.m_aPlate[1].szName, "李四");
  m_panel.m_aPlate[1].nPoints = 35;
  for (int nPos = 0; nPos < 4; nPos++) m_panel.DrawPlate(&m_dc, nPos);
  CRect rcBottom = m_panel.GetPlateRect(3);
  // The picture covers the plate (no table colour left in its middle row), the name is white.
  EXPECT_NE(m_host.m_crTable, m_dc.GetPixel(rcBottom.left + 3, rcBottom.top + 13));
  EXPECT_GT(CountNear(rcBottom, FALSE), 20);
  EXPECT_EQ(0, CountNear(rcBottom, TRUE));
  // The points and their unit are yellow, at the top plate's left end.
  CRect rcTop = m_panel.GetPlateRect(1);
  CRect rcLeftEnd(rcTop.left, rcTop.top, rcTop.left + 50, rcTop.bottom);
  EXPECT_GT(CountNear(rcLeftEnd, TRUE), 20);
  EXPECT_EQ(rcTop.left + 4, m_panel.m_aPlate[1].nPointsX);

  // Once ready, the name turns yellow.
  m_panel.m_aPlate[3].bReady = TRUE;
  m_panel.DrawPlate(&m_dc, 3);
  EXPECT_GT(CountNear(rcBottom, TRUE), 20);
  // No white may remain, so the second drawing has to cover the old name with the picture before
  // writing the yellow one.
  EXPECT_EQ(0, CountNear(rcBottom, FALSE));
}

TEST_F(SeatPanelWine, BankerIconOnlyBesideTheBankersPlate)
{
  // Position 1 is the banker, so its partner sits opposite at position 3, and positions 0 and 2
  // are the other side.
  m_panel.m_aPlate[1].bBanker = TRUE;
  for (int nPos = 0; nPos < 4; nPos++) m_panel.DrawPlate(&m_dc, nPos);
  CBitmap bmpIcon;
  ASSERT_TRUE(bmpIcon.LoadBitmap(IDB_BANKER_ICON));
  CRect rcIcon = m_panel.GetBankerIconRect(1);
  CDC dcIcon;
  dcIcon.CreateCompatibleDC(&m_dc);
  CBitmap* pOld = dcIcon.SelectObject(&bmpIcon);
  int nWrong = 0;
  for (int y = 0; y < 24; y++)
    for (int x = 0; x < 24; x++)
      if (m_dc.GetPixel(rcIcon.left + x, rcIcon.top + y) != dcIcon.GetPixel(x, y)) nWrong++;
  dcIcon.SelectObject(pOld);
  EXPECT_EQ(0, nWrong);  // copied opaquely
  // The partner's plate has the banker side's picture, but no icon.
  CRect rcPartnerIcon = m_panel.GetBankerIconRect(3);
  // All 576 pixels must still have the table colour that SetUp painted.
  EXPECT_EQ(24 * 24, CountColour(rcPartnerIcon, m_host.m_crTable));
  EXPECT_TRUE(m_panel.IsBankerSide(3));
  EXPECT_FALSE(m_panel.IsBankerSide(0));
}

TEST_F(SeatPanelWine, ClockDigitsThroughTheGreenKey)
{
  m_panel.MoveClock(2);
  m_panel.SetClockSeconds(5);  // "05"
  m_panel.DrawClock(&m_dc);
  CRect rc = m_panel.GetClockRect(2);
  ExpectKeyedCopy(m_panel.m_bmpDigits, 0, 0, 13, 23, rc.left, rc.top, SEAT_KEY_GREEN);
  // Digits lie side by side in cells 13 pixels wide, so the 5 starts at x = 65 in the strip. On
  // the table the second digit starts 14 to the right, which leaves a gap of one pixel.
  ExpectKeyedCopy(m_panel.m_bmpDigits, 5 * 13, 0, 13, 23, rc.left + 14, rc.top, SEAT_KEY_GREEN);
  // A hidden clock draws nothing.
  m_host.PaintTableBackground(&m_dc, CRect(0, 0, 800, 600));
  m_panel.ClearClock();
  m_panel.DrawClock(&m_dc);
  EXPECT_EQ(30 * 24, CountColour(m_panel.GetClockRect(0), m_host.m_crTable));
}

TEST_F(SeatPanelWine, MarksThroughTheMagentaKey)
{
  m_panel.DrawReadyMark(&m_dc, 1);
  m_panel.DrawOfflineMark(&m_dc, 2);
  CRect rcReady = m_panel.GetReadyMarkRect(1);
  EXPECT_EQ(CSize(86, 39), rcReady.Size());
  // centred in the top seat's played box (325, 130, 475, 250), then 70 up
  EXPECT_EQ(325 + (475 - 86 - 325) / 2, rcReady.left);
  // This gives 130 + 40 - 70 = 100, since 81 / 2 is cut to 40; the left edge is 325 + 32 = 357.
  EXPECT_EQ(130 + (250 - 39 - 130) / 2 - 70, rcReady.top);
  ExpectKeyedCopy(m_panel.m_bmpReady, 0, 0, 86, 39, rcReady.left, rcReady.top, SEAT_KEY_MAGENTA);
  CRect rcOffline = m_panel.GetOfflineMarkRect(2);
  ExpectKeyedCopy(m_panel.m_bmpOffline, 0, 0, rcOffline.Width(), rcOffline.Height(),
                  rcOffline.left, rcOffline.top, SEAT_KEY_MAGENTA);
}

TEST_F(SeatPanelWine, DrawTransparentStretchesAndKeepsKeyPixels)
{
  // A 2 x 2 source with one magenta pixel, stretched to 20 x 20.
  CDC dcSrc;
  dcSrc.CreateCompatibleDC(&m_dc);
  CBitmap bmpSrc;
  // Made compatible with m_dc, which has a colour bitmap selected; dcSrc itself is still
  // monochrome here.
  bmpSrc.CreateCompatibleBitmap(&m_dc, 2, 2);
  CBitmap* pOld = dcSrc.SelectObject(&bmpSrc);
  dcSrc.SetPixel(0, 0, RGB(255, 0, 255));
  dcSrc.SetPixel(1, 0, RGB(200, 10, 10));
  dcSrc.SetPixel(0, 1, RGB(10, 200, 10));
  dcSrc.SetPixel(1, 1, RGB(10, 10, 200));
  // An unusual text colour, so that a drawing routine which changed it without putting it back
  // would be noticed.
  COLORREF crText = m_dc.SetTextColor(RGB(1, 2, 3));
  DrawTransparent(&m_dc, 100, 100, 20, 20, &dcSrc, 0, 0, 2, 2, RGB(255, 0, 255));
  EXPECT_EQ(RGB(1, 2, 3), m_dc.GetTextColor());  // the target's colours are restored
  m_dc.SetTextColor(crText);
  dcSrc.SelectObject(pOld);
  // Each source pixel becomes a block of 10 x 10, so the four samples sit in the middle of their
  // blocks, away from the edges. Source pixel (1, 0), for example, covers x 110 to 119 and y 100
  // to 109.
  EXPECT_EQ(m_host.m_crTable, m_dc.GetPixel(105, 105));
  EXPECT_EQ(RGB(200, 10, 10), m_dc.GetPixel(115, 105));
  EXPECT_EQ(RGB(10, 200, 10), m_dc.GetPixel(105, 115));
  EXPECT_EQ(RGB(10, 10, 200), m_dc.GetPixel(115, 115));
}

TEST_F(SeatPanelWine, FillNamesAndTheWholeTableAsAnArtifact)
{
  const char* apszNames[4] = {"东家", "南风", "西门", "北斗"};
  for (int nChair = 0; nChair < 4; nChair++) {
    SeatRecord* pSeat = PanesApp().GetSeat(nChair);
    ASSERT_NE(nullptr, pSeat);
    // The seats belong to the application object, which outlives each test, so old contents are
    // wiped first.
    memset(pSeat, 0, sizeof(*pSeat));
    pSeat->nUserId = 1001 + nChair;
    strcpy(pSeat->szName, apszNames[nChair]);
  }
  // Must come before FillNames, which places the names as seen from the own chair. With own chair
  // 1, chair 2 goes to (2 - 1 + 3) % 4 = 0.
  PanesApp().SetIdentity(1002, 1, FALSE);
  m_panel.FillNames();
  EXPECT_STREQ("南风", m_panel.m_aPlate[3].szName);
  EXPECT_STREQ("西门", m_panel.m_aPlate[0].szName);
  EXPECT_STREQ("北斗", m_panel.m_aPlate[1].szName);
  EXPECT_STREQ("东家", m_panel.m_aPlate[2].szName);

  m_host.m_nSavedBanker = 3;
  m_host.m_state.nThrowWait = 25;
  m_host.m_state.nRound = 2;
  m_panel.ResetForRound();
  // Read before StartLeadClock, so the one timer start belongs to ResetForRound.
  EXPECT_EQ(1, m_host.m_nClockStarts);
  m_panel.StartLeadClock();
  EXPECT_EQ(1, m_panel.GetClockPosition());  // chair 3 seen from chair 1
  m_panel.m_aPlate[0].nPoints = 40;
  m_panel.m_aPlate[2].bOffline = TRUE;
  for (int nPos = 0; nPos < 4; nPos++) m_panel.DrawPlate(&m_dc, nPos);
  m_panel.DrawReadyMark(&m_dc, 0);
  m_panel.DrawOfflineMark(&m_dc, 2);
  m_panel.DrawClock(&m_dc);
  // Only the writing of the file is checked; the picture itself is there for a person to look at.
  EXPECT_FALSE(SaveArtifact(&m_dc, 800, 600, "seat_panels.bmp").empty());
}

TEST_F(SeatPanelWine, ImmediateRepaintsChangeOnlyTheirRectangle)
{
  HWND hWnd = CreateTestWindow(800, 600);
  ASSERT_TRUE(hWnd);
  CWnd wnd;
  wnd.Attach(hWnd);
  m_host.m_pTable = &wnd;
  // Lets the window's first erase and paint messages pass, since a late one could put black over
  // what the panel draws.
  PanesPumpFor(200);
  strcpy(m_panel.m_aPlate[3].szName, "张三");
  m_panel.RedrawPlate(3);
  m_panel.MoveClock(3);
  m_panel.SetClockSeconds(12);
  m_panel.RedrawClock();
  CRect rcPlate = m_panel.GetPlateRect(3), rcClock = m_panel.GetClockRect(3);
  HDC hdc = ::GetDC(hWnd);
  COLORREF crInside = ::GetPixel(hdc, rcPlate.left + 3, rcPlate.top + 13);
  COLORREF crOutside = ::GetPixel(hdc, rcPlate.left - 40, rcPlate.top - 40);
  // Two digits take 13 + 1 + 13 = 27 by 23 pixels of the 30 by 24 clock, so the last corner shows
  // background only.
  COLORREF crClockCorner = ::GetPixel(hdc, rcClock.right - 1, rcClock.bottom - 1);
  EXPECT_NE(m_host.m_crTable, crInside);
  EXPECT_NE(RGB(0, 0, 0), crInside);
  EXPECT_EQ(RGB(0, 0, 0), crOutside);          // the window's own black stays outside
  EXPECT_EQ(m_host.m_crTable, crClockCorner);  // the clock's background is the table's
  m_panel.EraseClock(3);
  int nTable = 0;
  for (int y = rcClock.top; y < rcClock.bottom; y++)
    for (int x = rcClock.left; x < rcClock.right; x++)
      if (::GetPixel(hdc, x, y) == m_host.m_crTable) nTable++;
  EXPECT_EQ(rcClock.Width() * rcClock.Height(), nTable);
  ::ReleaseDC(hWnd, hdc);
  m_host.m_pTable = nullptr;
  // The CWnd destructor would destroy a window still attached, so the handle is taken back and
  // destroyed explicitly. The host's pointer is cleared first because wnd is a local object.
  wnd.Detach();
  ::DestroyWindow(hWnd);
}

TEST_F(SeatPanelWine, OwnReadyRepaintsThePlateButNoMark)
{
  HWND hWnd = CreateTestWindow(800, 600);
  CWnd wnd;
  wnd.Attach(hWnd);
  m_host.m_pTable = &wnd;
  PanesPumpFor(200);
  PanesApp().SetIdentity(1001, 0, FALSE);
  m_panel.SetReady(0);   // own chair: position 3
  m_panel.SetReady(2);   // top
  HDC hdc = ::GetDC(hWnd);
  CRect rcOwnMark = m_panel.GetReadyMarkRect(3), rcTopMark = m_panel.GetReadyMarkRect(1);
  int nOwnBlack = 0, nTopBlack = 0;
  for (int y = 0; y < 39; y++)
    for (int x = 0; x < 86; x++) {
      if (::GetPixel(hdc, rcOwnMark.left + x, rcOwnMark.top + y) == RGB(0, 0, 0)) nOwnBlack++;
      if (::GetPixel(hdc, rcTopMark.left + x, rcTopMark.top + y) == RGB(0, 0, 0)) nTopBlack++;
    }
  ::ReleaseDC(hWnd, hdc);
  // All 3354 pixels must still be the window's black, which shows that nothing was painted there,
  // not even table background.
  EXPECT_EQ(86 * 39, nOwnBlack);
  // A single pixel that is not black is enough to show that the top seat's mark area was
  // repainted.
  EXPECT_LT(nTopBlack, 86 * 39);
  EXPECT_TRUE(m_panel.m_aPlate[3].bReady);
  EXPECT_TRUE(m_panel.m_aPlate[1].bReady);
  m_host.m_pTable = nullptr;
  wnd.Detach();
  ::DestroyWindow(hWnd);
}

}  // namespace
