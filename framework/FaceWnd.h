// CFaceWnd: the pop-up grid of face pictures above the chat pane's face button; a click on a
// face hides the grid and hands the face number to the owner.
#pragma once

#include "afx/AfxControls.h"
#include "afx/afxwin.h"
#include "controls/IconButton.h"
#include "framework/FaceWndLayout.h"
#include "framework/FrameworkMessages.h"  // WM_CHAT_FACE to the owner: wParam the face number

class CFaceWnd : public CWnd
{
public:
  CFaceWnd();
  ~CFaceWnd() override;

  // Both are set before the window is created; the folder ends in a backslash.
  void SetOwner(CWnd* pOwner) { m_pOwner = pOwner; }
  void SetFolder(LPCSTR pszFolder) { m_strFolder = pszFolder; }
  // 240 wide, 24 for each row of ten faces.
  void GetSize(int* pnWidth, int* pnHeight) const;

protected:
  // Reads the face folder once; answers the number of cells made.
  int LoadFaces();
  void AddFace(int nCell, int nFace, HBITMAP hBitmap);

  CWnd* m_pOwner;
  CString m_strFolder;
  CImageList m_imageList;
  int m_nFaceCount;
  CIconButton m_cells[FACE_MAX_CELLS];

  afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
  afx_msg void OnKillFocus(CWnd* pNewWnd);
  afx_msg BOOL OnEraseBkgnd(CDC* pDC);
  afx_msg void OnFaceClicked(UINT nId);
  DECLARE_MESSAGE_MAP()
};
