// The face picker window: one icon button per numbered picture of the face folder.
#include "framework/FaceWnd.h"

#include "net/DailyLog.h"

BEGIN_MESSAGE_MAP(CFaceWnd, CWnd)
  ON_WM_CREATE()
  ON_WM_KILLFOCUS()
  ON_WM_ERASEBKGND()
  ON_COMMAND_RANGE(1, FACE_MAX_CELLS, OnFaceClicked)
END_MESSAGE_MAP()

CFaceWnd::CFaceWnd() : m_pOwner(nullptr), m_nFaceCount(0) {}

// The cells, the image list and the folder go before the window part, as members do.
CFaceWnd::~CFaceWnd() {}

void CFaceWnd::GetSize(int* pnWidth, int* pnHeight) const { FaceGridSize(m_nFaceCount, pnWidth, pnHeight); }

int CFaceWnd::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CWnd::OnCreate(lpCreateStruct) == -1) return -1;
  if (!m_imageList.Create(FACE_IMAGE_SIZE, FACE_IMAGE_SIZE, ILC_COLOR24 | ILC_MASK, 50, 1)) {
    LogPrintf("face picker: no image list, no faces");
    return 0;
  }
  m_nFaceCount = LoadFaces();
  return 0;
}

int CFaceWnd::LoadFaces() {
  CString strPattern;
  if (!MakeFaceFilePath(m_strFolder, "*.bmp", &strPattern)) return 0;
  WIN32_FIND_DATAA fd;
  HANDLE hFind = ::FindFirstFileA(strPattern, &fd);
  if (hFind == INVALID_HANDLE_VALUE) return 0;
  int nCells = 0;
  // Entries in the order the file system lists them; numbers are not sorted.
  do {
    int nFace = FaceEntryNumber(fd.cFileName, fd.dwFileAttributes);
    CString strPath;
    if (nFace <= 0 || !MakeFaceFilePath(m_strFolder, fd.cFileName, &strPath)) continue;
    HBITMAP hBitmap = (HBITMAP)::LoadImageA(nullptr, strPath, IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION);
    if (hBitmap == nullptr) {
      LogPrintf("face file %s skipped: not a bitmap", fd.cFileName);
      continue;
    }
    AddFace(nCells, nFace, hBitmap);
    if (m_cells[nCells].m_hWnd != nullptr) nCells++;
  } while (nCells < FACE_MAX_CELLS && ::FindNextFileA(hFind, &fd));
  ::FindClose(hFind);
  return nCells;
}

void CFaceWnd::AddFace(int nCell, int nFace, HBITMAP hBitmap) {
  CString strTip = ReadFaceRemark(m_strFolder, nFace);
  int nImage = ImageList_AddMasked(m_imageList.m_hImageList, hBitmap, RGB(255, 255, 255));
  ::DeleteObject(hBitmap);
  if (nImage < 0) {
    LogPrintf("face %d skipped: the picture does not fit the image list", nFace);
    return;
  }
  FaceRect fr = FaceCellRect(nCell);
  RECT rc = {fr.nLeft, fr.nTop, fr.nRight, fr.nBottom};
  CIconButton& cell = m_cells[nCell];
  if (!cell.Create("", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, rc, this, (UINT)nFace)) {
    LogPrintf("face %d skipped: no cell window", nFace);
    return;
  }
  cell.SetIcons(m_imageList.ExtractIcon(nImage), nullptr);
  cell.SetTip(strTip, TRUE);
  cell.SetStateColour(BTNST_COLOR_BK_IN, RGB(255, 255, 255), FALSE);
  cell.SetStateColour(BTNST_COLOR_BK_OUT, RGB(255, 255, 255), FALSE);
  cell.ShiftStateColour(BTNST_COLOR_BK_IN, -255, FALSE);  // black while hovered or pressed
}

void CFaceWnd::OnKillFocus(CWnd* pNewWnd) {
  CWnd::OnKillFocus(pNewWnd);
  // A click on one of the cells moves the focus there; the picker stays for it.
  POINT pt;
  RECT rc;
  ::GetCursorPos(&pt);
  GetWindowRect(&rc);
  if (!::PtInRect(&rc, pt)) ShowWindow(SW_HIDE);
}

BOOL CFaceWnd::OnEraseBkgnd(CDC* pDC) {
  RECT rc;
  GetClientRect(&rc);
  pDC->FillSolidRect(&rc, RGB(255, 255, 255));
  return TRUE;
}

void CFaceWnd::OnFaceClicked(UINT nId) {
  ShowWindow(SW_HIDE);
  if (m_pOwner != nullptr) m_pOwner->SendMessage(WM_CHAT_FACE, nId, 0);
}
