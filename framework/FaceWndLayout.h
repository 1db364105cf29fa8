// The face picker's grid and files without a window: cell places, the picker's size, face
// numbers from file names, the file paths and the remarks of face.ini.
#pragma once

#include "afx/AfxString.h"
#include "compat/Win32Compat.h"

enum {
  FACE_CELL_SIZE = 24,     // a cell is 24 x 24 pixels
  FACE_COLUMNS = 10,       // ten cells a row
  FACE_IMAGE_SIZE = 20,    // the pictures are 20 x 20
  FACE_MAX_CELLS = 256,    // cells made at most; also the highest face number a click sends
  FACE_REMARK_BYTES = 253  // longest tooltip kept
};

#ifndef FILE_ATTRIBUTE_READONLY
#define FILE_ATTRIBUTE_READONLY 0x00000001
#endif
#ifndef FILE_ATTRIBUTE_DIRECTORY
#define FILE_ATTRIBUTE_DIRECTORY 0x00000010
#endif

struct FaceRect {
  int nLeft, nTop, nRight, nBottom;
};

// Cell i: left (i mod 10) x 24, top (i div 10) x 24, 24 x 24.
FaceRect FaceCellRect(int nCell);
// 240 wide, 24 for each row of ten (a partial row counts); 0 high without faces.
void FaceGridSize(int nFaces, int* pnWidth, int* pnHeight);
// The leading decimal number of a file name as the C atoi reads it ("12a.bmp" and "012.bmp"
// give 12); a number too large for an int gives INT_MAX, so it never wraps into range.
int FaceNumberFromName(LPCSTR pszName);
// The face number an enumerated entry stands for, or 0 when it gives no cell: a read-only file,
// a folder, a name without a number above 0, or a number no control id can carry (above 65535,
// which a command message would cut into another face's number). Every refusal is logged.
int FaceEntryNumber(LPCSTR pszName, DWORD dwAttributes);
// Only commands 1 to 256 pick a face.
BOOL IsFaceCommand(UINT nId);
// The face folder followed by a plain file name; FALSE (logged) for a name that would leave
// the folder or a path longer than MAX_PATH - 1.
BOOL MakeFaceFilePath(LPCSTR pszFolder, LPCSTR pszName, CString* pPath);
// "face.ini" [Remark] key nFace: at most 253 bytes, never half a double-byte character; empty
// when the file or key is missing.
CString ReadFaceRemark(LPCSTR pszFolder, int nFace);
