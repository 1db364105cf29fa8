// The chat log under Wine: markup lines appended with their formats, links remembered with
// their targets, face pictures inserted as pictures, and the log scrolled to its end.
#include <gtest/gtest.h>

#include <stdio.h>
#include <string>

#include "controls/BitmapDataObject.h"
#include "controls/MarkupRichEdit.h"
#include "controls/RichEditLoader.h"
#include "tests/platform/AfxWinTestApp.h"

namespace {

// Differs from the pure red of the drawing test's text, so picture and text pixels can be counted
// apart.
const COLORREF kFaceColour = RGB(0, 200, 0);

// Writes a solid 24-bit picture file.
void WriteBmp(const std::string& strPath, int cx, int cy, COLORREF cr)
{
  // Bitmap rows are padded to a multiple of four bytes: 5 pixels take 15 bytes and are stored as
  // 16, while 20 pixels take 60 and need no padding.
  int nStride = (cx * 3 + 3) & ~3;
  BITMAPFILEHEADER file = {};
  BITMAPINFOHEADER info = {};
  info.biSize = sizeof(info);
  info.biWidth = cx;
  info.biHeight = cy;
  info.biPlanes = 1;
  info.biBitCount = 24;
  file.bfType = 0x4D42;
  file.bfOffBits = sizeof(file) + sizeof(info);
  file.bfSize = file.bfOffBits + nStride * cy;
  std::string strRow(nStride, '\0');
  for (int x = 0; x < cx; ++x) {
    // Bitmap files store each pixel as blue, green, red.
    strRow[x * 3] = (char)GetBValue(cr);
    strRow[x * 3 + 1] = (char)GetGValue(cr);
    strRow[x * 3 + 2] = (char)GetRValue(cr);
  }
  FILE* pFile = fopen(strPath.c_str(), "wb");
  ASSERT_TRUE(pFile != NULL);
  fwrite(&file, sizeof(file), 1, pFile);
  fwrite(&info, sizeof(info), 1, pFile);
  // All rows are alike, so the bottom-up row order of the format does not matter here.
  for (int y = 0; y < cy; ++y) fwrite(strRow.data(), nStride, 1, pFile);
  fclose(pFile);
}

// A file with the given bytes.
void WriteFileBytes(const std::string& strPath, const char* pszBytes)
{
  FILE* pFile = fopen(strPath.c_str(), "wb");
  if (pFile != NULL) {
    // fputs stops at the first zero byte, so the content must be plain text without one.
    fputs(pszBytes, pFile);
    fclose(pFile);
  }
}

class TextMarkupRichEdit : public ::testing::Test
{
protected:
  CWnd m_parent;
  CMarkupRichEdit m_log;
  // Ends with a backslash, because file names are appended to it directly.
  std::string m_strFaces;

  void SetUp() override
  {
    TestInitApp();
    char szTemp[MAX_PATH];
    ::GetTempPathA(MAX_PATH, szTemp);
    // The process id keeps test programs that run at the same time out of each other's folder.
    m_strFaces = std::string(szTemp) + "vorn_text_faces_" + std::to_string(::GetCurrentProcessId()) + "\\";
    ::CreateDirectoryA(m_strFaces.c_str(), NULL);
    // The files match the cases of the picture test: 0 for a key that is no number, 1 for a plain
    // one, 123 for the cut 1234, and 7 for a file that exists but holds no picture. There must be
    // no 9.bmp, since that case needs a missing file.
    WriteBmp(m_strFaces + "0.bmp", 20, 20, kFaceColour);
    WriteBmp(m_strFaces + "1.bmp", 20, 20, kFaceColour);
    WriteBmp(m_strFaces + "123.bmp", 20, 20, kFaceColour);
    WriteFileBytes(m_strFaces + "7.bmp", "not a picture");
    // The window is visible and topmost because the drawing test reads its pixels back from the
    // screen.
    ASSERT_TRUE(m_parent.CreateEx(WS_EX_TOPMOST, TestWndClass(), "聊天", WS_POPUP | WS_VISIBLE,
                                  60, 60, 420, 300, NULL, NULL));
    ASSERT_TRUE(m_log.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | ES_MULTILINE | ES_READONLY |
                                 ES_AUTOVSCROLL,
                             CRect(0, 0, 400, 280), &m_parent, 100));
    m_log.SetDefaultFont();
    m_log.SetFaceFolder(m_strFaces.c_str());
  }

  void TearDown() override
  {
    // Destroying the parent also destroys the log, its child window.
    m_parent.DestroyWindow();
    // RemoveDirectoryA removes only an empty folder, so each file written in SetUp has to be
    // listed here.
    for (const char* pszName : {"0.bmp", "1.bmp", "123.bmp", "7.bmp"})
      ::DeleteFileA((m_strFaces + pszName).c_str());
    ::RemoveDirectoryA(m_strFaces.c_str());
  }

  std::string Text()
  {
    CString strText;
    m_log.GetTextRange(0, m_log.GetTextLength(), strText);
    return (LPCSTR)strText;
  }

  CHARFORMAT FormatAt(long nChar)
  {
    // A single character is selected so that the format read back is never a mix of several. The
    // selection stays there afterwards.
    m_log.SetSel(nChar, nChar + 1);
    CHARFORMAT cf = {};
    cf.cbSize = sizeof(cf);
    m_log.GetSelectionCharFormat(cf);
    return cf;
  }

  int ObjectCount()
  {
    // GetIRichEditOle hands out a reference that the caller has to release.
    IRichEditOle* pOle = m_log.GetIRichEditOle();
    int nCount = pOle->GetObjectCount();
    pOle->Release();
    return nCount;
  }
};

TEST_F(TextMarkupRichEdit, PiecesTakeTheirTagsFormatsAndNothingCarriesOver)
{
  m_log.SetMaxTextSize(300);
  // The piece "< 字" has no tag and is plain text in the default format. The closing "\r\n" comes
  // back from the control as a single "\r".
  m_log.AppendMarkupLine("<c=255>红<>黑<s=5000>大<s=200,e=bu,c=65280>粗<e=BU>细 < 字\r\n");
  EXPECT_EQ(Text(), std::string("红黑大粗细 < 字\r"));
  struct { long nChar; COLORREF cr; LONG nHeight; DWORD dwOn; } aCases[] = {
      // positions count characters, not bytes
      {0, 255, 180, 0},                                   // 红
      {1, 0, 180, 0},                                     // 黑: "<>" restores the defaults
      {2, 0, 300, 0},                                     // 大: capped
      {3, 65280, 200, CFE_BOLD | CFE_UNDERLINE},          // 粗
      {4, 0, 180, 0},                                     // 细: capitals are no effects
  };
  for (const auto& c : aCases) {
    CHARFORMAT cf = FormatAt(c.nChar);
    EXPECT_EQ(cf.crTextColor, c.cr) << c.nChar;
    EXPECT_EQ(cf.yHeight, c.nHeight) << c.nChar;
    // The mask keeps other effect bits the control may report, such as the automatic colour, out
    // of the comparison.
    EXPECT_EQ(cf.dwEffects & (CFE_BOLD | CFE_UNDERLINE | CFE_ITALIC | CFE_LINK), c.dwOn) << c.nChar;
    EXPECT_STREQ(cf.szFaceName, "宋体") << c.nChar;
  }
}

TEST_F(TextMarkupRichEdit, ATagAloneOrAnEmptyLineAppendsNothing)
{
  // A tag without text adds nothing unless it has a "z=" key; "<z=1>" alone does insert a picture,
  // as a later test shows.
  m_log.AppendMarkupLine("<c=255>");
  m_log.AppendMarkupLine("");
  EXPECT_EQ(m_log.GetTextLength(), 0);
}

TEST_F(TextMarkupRichEdit, LinksAreRememberedWithTheirTargetsWhileEnabled)
{
  m_log.SetLinksEnabled(FALSE);
  m_log.AppendMarkupLine("<l=http://off/,e=l>关<>.");
  // An arbitrary start value: a lookup that finds nothing must leave it unchanged.
  int nSigned = 7;
  EXPECT_EQ(std::string(m_log.GetLinkTarget("关", &nSigned)), "");
  EXPECT_EQ(nSigned, 7);
  EXPECT_EQ(FormatAt(0).dwEffects & CFE_LINK, 0u);

  m_log.SetLinksEnabled(TRUE);
  // FormatAt has left the selection on character 0, yet the new line must go to the end. "关."
  // fills positions 0 and 1, so the first 房间 is at 2 and 3 and its "." at 4.
  m_log.AppendMarkupLine("<l=http://a/,e=lu>房间<>.<l=http://b/,e=lp>房间<>.");
  EXPECT_NE(FormatAt(2).dwEffects & CFE_LINK, 0u);
  EXPECT_EQ(FormatAt(4).dwEffects & CFE_LINK, 0u);  // the "." after "<>"
  EXPECT_EQ(std::string(m_log.GetLinkTarget("房间", &nSigned)), "http://b/");  // the later wins
  // The "p" in the later link's effects is what sets this to 1.
  EXPECT_EQ(nSigned, 1);
  EXPECT_EQ(std::string(m_log.GetLinkTarget("房", &nSigned)), "");  // the whole piece is the key
  m_log.SetWindowText("");
  EXPECT_EQ(std::string(m_log.GetLinkTarget("房间", &nSigned)), "http://b/");  // clearing keeps links
}

TEST_F(TextMarkupRichEdit, FaceKeysInsertPicturesBeforeTheirText)
{
  const struct { const char* pszLine; int nObjects; const char* pszText; } aCases[] = {
      {"<z=1>", 1, " "},                 // a picture and nothing else
      {"<z=sys系统通知>说", 1, " 说"},   // not a number: picture 0
      {"<z=1234>", 1, " "},              // three digits read: picture 123
      {"<z=9>无", 0, "无"},              // no such file
      {"<z=7>坏", 0, "坏"},              // not a picture
  };
  for (const auto& c : aCases) {
    m_log.SetWindowText("");
    // Counted after the clearing, so that the difference covers this line's pictures alone.
    int nBefore = ObjectCount();
    m_log.AppendMarkupLine(c.pszLine);
    EXPECT_EQ(ObjectCount() - nBefore, c.nObjects) << c.pszLine;
    std::string strText = Text();
    if (c.nObjects > 0 && !strText.empty()) strText[0] = ' ';  // the object's placeholder
    EXPECT_EQ(strText, c.pszText) << c.pszLine;
    if (c.nObjects > 0) {  // a static picture, not an editable object
      IRichEditOle* pOle = m_log.GetIRichEditOle();
      REOBJECT object = {};
      object.cbStruct = sizeof(object);
      // With REO_GETOBJ_NO_INTERFACES no interface pointers are returned, so the structure holds
      // nothing to release.
      ASSERT_EQ(pOle->GetObject(0, &object, REO_GETOBJ_NO_INTERFACES), S_OK);
      pOle->Release();
      EXPECT_TRUE(IsEqualCLSID(object.clsid, CLSID_Picture_Dib) ||
                  IsEqualCLSID(object.clsid, CLSID_StaticDib)) << c.pszLine;
      EXPECT_EQ(object.dvaspect, (DWORD)DVASPECT_CONTENT);
    }
  }
}

TEST_F(TextMarkupRichEdit, PicturesAndColouredTextAreDrawn)
{
  // The solid blocks give wide areas of exact red, where thin strokes would be mostly blended edge
  // pixels.
  m_log.AppendMarkupLine("<z=1><s=600,c=255,e=b>■■■■\r\n");
  m_log.SetSel(0, 0);
  m_parent.UpdateWindow();
  // The condition is never true, so this is a plain wait that lets the windows handle their
  // messages and paint.
  TestPumpUntil([] { return false; }, 300);
  CClientDC dc(&m_log);
  int nFace = 0, nRed = 0;
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 300; ++x) {
      COLORREF cr = dc.GetPixel(x, y);
      if (cr == kFaceColour) ++nFace;
      if (cr == RGB(255, 0, 0)) ++nRed;
    }
  // The picture has 400 pixels; more than half must show the exact colour.
  EXPECT_GT(nFace, 200);  // most of the 20 x 20 picture
  EXPECT_GT(nRed, 200);
}

TEST_F(TextMarkupRichEdit, TheLogScrollsToItsEnd)
{
  // At 12 pixels or more per line, the 280 pixel high control shows at most 23 lines, so at the
  // end of 60 lines the first visible one lies well past 30.
  for (int i = 0; i < 60; ++i) m_log.AppendMarkupLine("<c=255>行<>\r\n");
  TestPumpUntil([] { return false; }, 100);
  EXPECT_GT(m_log.GetFirstVisibleLine(), 30);
}

TEST_F(TextMarkupRichEdit, DefaultFontAndUrlDetection)
{
  CHARFORMAT cf = {};
  cf.cbSize = sizeof(cf);
  m_log.GetDefaultCharFormat(cf);  // what the font set by SetDefaultFont became
  EXPECT_STREQ(cf.szFaceName, "宋体");
  // Heights are in twips, 1440 to the inch: 12 * 1440 / 96 = 180, the same height the parser gives
  // a tag without "s=".
  EXPECT_EQ(cf.yHeight, 12 * 1440 / 96);  // 12 pixels at 96 dpi
  EXPECT_EQ(cf.bCharSet, GB2312_CHARSET);
  // On comes first, so that the second pass shows the detection really being switched off again.
  for (BOOL bOn : {TRUE, FALSE}) {
    m_log.EnableAutoUrl(bOn);
    EXPECT_EQ(m_log.SendMessage(EM_GETAUTOURLDETECT) != 0, bOn != FALSE);
  }
}

// The control's own OLE interface with one step made to fail.
class CFailingRichEditOle : public IRichEditOle
{
public:
  // The real interface is kept without a reference of its own, so the caller must hold it for as
  // long as this object lives.
  CFailingRichEditOle(IRichEditOle* pReal, BOOL bFailSite) : m_pReal(pReal), m_bFailSite(bFailSite) {}
  STDMETHODIMP QueryInterface(REFIID riid, void** ppv) override { return m_pReal->QueryInterface(riid, ppv); }
  // The object lives on the test's stack, so the counts are fixed numbers and Release never
  // deletes.
  STDMETHODIMP_(ULONG) AddRef() override { return 2; }
  STDMETHODIMP_(ULONG) Release() override { return 1; }
  STDMETHODIMP GetClientSite(LPOLECLIENTSITE* ppSite) override
  {
    // With bFailSite off the real site is handed out, which lets the caller get as far as
    // InsertObject, where it is refused.
    return m_bFailSite ? E_FAIL : m_pReal->GetClientSite(ppSite);
  }
  STDMETHODIMP_(LONG) GetObjectCount() override { return m_pReal->GetObjectCount(); }
  STDMETHODIMP_(LONG) GetLinkCount() override { return 0; }
  STDMETHODIMP GetObject(LONG, REOBJECT*, DWORD) override { return E_NOTIMPL; }
  // Refuses in both passes, so no picture can reach the control through this object.
  STDMETHODIMP InsertObject(REOBJECT*) override { return E_OUTOFMEMORY; }
  STDMETHODIMP ConvertObject(LONG, REFCLSID, LPCSTR) override { return E_NOTIMPL; }
  STDMETHODIMP ActivateAs(REFCLSID, REFCLSID) override { return E_NOTIMPL; }
  STDMETHODIMP SetHostNames(LPCSTR, LPCSTR) override { return E_NOTIMPL; }
  STDMETHODIMP SetLinkAvailable(LONG, WINBOOL) override { return E_NOTIMPL; }
  STDMETHODIMP SetDvaspect(LONG, DWORD) override { return E_NOTIMPL; }
  STDMETHODIMP HandsOffStorage(LONG) override { return E_NOTIMPL; }
  STDMETHODIMP SaveCompleted(LONG, LPSTORAGE) override { return E_NOTIMPL; }
  STDMETHODIMP InPlaceDeactivate() override { return E_NOTIMPL; }
  STDMETHODIMP ContextSensitiveHelp(WINBOOL) override { return E_NOTIMPL; }
  STDMETHODIMP GetClipboardData(CHARRANGE*, DWORD, LPDATAOBJECT*) override { return E_NOTIMPL; }
  STDMETHODIMP ImportDataObject(LPDATAOBJECT, CLIPFORMAT, HGLOBAL) override { return E_NOTIMPL; }

private:
  IRichEditOle* m_pReal;
  BOOL m_bFailSite;
};

TEST_F(TextMarkupRichEdit, AFailedPictureInsertionFreesEverything)
{
  IRichEditOle* pReal = m_log.GetIRichEditOle();
  for (BOOL bFailSite : {TRUE, FALSE}) {  // no client site; the insertion itself refused
    CFailingRichEditOle failing(pReal, bFailSite);
    HBITMAP hBitmap = ::CreateBitmap(8, 8, 1, 32, NULL);
    EXPECT_FALSE(m_log.InsertBitmap(&failing, hBitmap)) << bFailSite;
    // GetObjectType answers 0 for a handle that is no longer valid. InsertBitmap thus owns the
    // bitmap even when it fails, and its caller must not delete it.
    EXPECT_EQ(::GetObjectType(hBitmap), 0u) << bFailSite;  // the bitmap went with its data object
  }
  // Asked of the real interface: neither failed attempt left an object in the log.
  EXPECT_EQ(pReal->GetObjectCount(), 0);
  pReal->Release();
}

TEST(TextBitmapDataObject, HandsOutCopiesAndFreesItsBitmapWithTheLastRelease)
{
  HBITMAP hBitmap = ::CreateBitmap(4, 4, 1, 32, NULL);
  // The count starts at 0: the first QueryInterface makes it 1, the one for IUnknown 2, and its
  // Release returns 1. pData therefore holds the only reference, and pObject needs no release of
  // its own.
  CBitmapDataObject* pObject = new CBitmapDataObject;
  IDataObject* pData = NULL;
  ASSERT_EQ(pObject->QueryInterface(IID_IDataObject, (void**)&pData), S_OK);
  IUnknown* pUnknown = NULL;
  EXPECT_EQ(pObject->QueryInterface(IID_IUnknown, (void**)&pUnknown), S_OK);
  EXPECT_EQ(pUnknown->Release(), 1u);
  // Starts as a non-null value so that the check below proves a failed QueryInterface clears the
  // pointer.
  IOleObject* pNot = (IOleObject*)1;
  EXPECT_EQ(pObject->QueryInterface(IID_IOleObject, (void**)&pNot), E_NOINTERFACE);
  EXPECT_TRUE(pNot == NULL);
  // From here the object owns the bitmap, so the test does not delete it.
  pObject->SetBitmap(hBitmap);

  FORMATETC format = {CF_BITMAP, NULL, DVASPECT_CONTENT, -1, TYMED_GDI};
  STGMEDIUM medium = {};
  ASSERT_EQ(pData->GetData(&format, &medium), S_OK);
  EXPECT_EQ(medium.tymed, (DWORD)TYMED_GDI);
  EXPECT_TRUE(medium.hBitmap != NULL && medium.hBitmap != hBitmap);
  // Without a pUnkForRelease, ReleaseStgMedium deletes the bitmap itself. The handle must
  // therefore be a copy, or the object would lose its own.
  EXPECT_TRUE(medium.pUnkForRelease == NULL);
  ::ReleaseStgMedium(&medium);
  // The format query is not implemented even for the format GetData has just delivered, so users
  // have to call GetData directly.
  EXPECT_EQ(pData->QueryGetData(&format), E_NOTIMPL);
  EXPECT_EQ(pData->EnumFormatEtc(DATADIR_GET, NULL), E_NOTIMPL);

  // The original outlives the release of the copy.
  EXPECT_EQ(::GetObjectType(hBitmap), (DWORD)OBJ_BITMAP);
  EXPECT_EQ(pData->Release(), 0u);
  EXPECT_EQ(::GetObjectType(hBitmap), 0u);  // freed with the object
}

TEST(TextRichEditLoader, LoadsTheLibraryOnce)
{
  ASSERT_TRUE(InitRichEdit20());
  HMODULE hModule = g_richEditLoader.m_hModule;
  EXPECT_TRUE(hModule != NULL);
  // A repeated call must succeed too and leave the stored module handle as it was.
  EXPECT_TRUE(InitRichEdit20());
  EXPECT_EQ(g_richEditLoader.m_hModule, hModule);
}

}  // namespace
