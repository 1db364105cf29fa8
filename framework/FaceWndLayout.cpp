// The face picker's grid arithmetic, file names and remarks.
#include "framework/FaceWndLayout.h"

#include "net/DailyLog.h"
#include "net/SysUtil.h"

#include <climits>
#include <cstdio>
#include <cstring>

FaceRect FaceCellRect(int nCell) {
  FaceRect rc;
  rc.nLeft = (nCell % FACE_COLUMNS) * FACE_CELL_SIZE;
  rc.nTop = (nCell / FACE_COLUMNS) * FACE_CELL_SIZE;
  rc.nRight = rc.nLeft + FACE_CELL_SIZE;
  rc.nBottom = rc.nTop + FACE_CELL_SIZE;
  return rc;
}

void FaceGridSize(int nFaces, int* pnWidth, int* pnHeight) {
  int nRows = nFaces > 0 ? (nFaces + FACE_COLUMNS - 1) / FACE_COLUMNS : 0;
  if (pnWidth != nullptr) *pnWidth = FACE_COLUMNS * FACE_CELL_SIZE;
  if (pnHeight != nullptr) *pnHeight = nRows * FACE_CELL_SIZE;
}

int FaceNumberFromName(LPCSTR pszName) {
  if (pszName == nullptr) return 0;
  const char* p = pszName;
  while (*p == ' ' || (*p >= '\t' && *p <= '\r')) ++p;
  BOOL bNegative = FALSE;
  if (*p == '+' || *p == '-') bNegative = *p++ == '-';
  long long nValue = 0;
  for (; *p >= '0' && *p <= '9'; ++p) {
    if (nValue <= INT_MAX) nValue = nValue * 10 + (*p - '0');
  }
  if (nValue > INT_MAX) return bNegative ? INT_MIN : INT_MAX;
  return (int)(bNegative ? -nValue : nValue);
}

int FaceEntryNumber(LPCSTR pszName, DWORD dwAttributes) {
  if (dwAttributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY)) {
    LogPrintf("face file %s skipped: read-only or a folder", pszName);
    return 0;
  }
  int nFace = FaceNumberFromName(pszName);
  if (nFace <= 0 || nFace > 0xFFFF) {
    LogPrintf("face file %s skipped: no face number from 1 to 65535", pszName);
    return 0;
  }
  return nFace;
}

BOOL IsFaceCommand(UINT nId) { return nId >= 1 && nId <= FACE_MAX_CELLS; }

BOOL MakeFaceFilePath(LPCSTR pszFolder, LPCSTR pszName, CString* pPath) {
  if (pszFolder == nullptr || pszName == nullptr || pPath == nullptr) return FALSE;
  if (*pszName == 0 || strcmp(pszName, ".") == 0 || strcmp(pszName, "..") == 0 ||
      strpbrk(pszName, "\\/:") != nullptr) {
    LogPrintf("face file name %s refused", pszName);
    return FALSE;
  }
  if (strlen(pszFolder) + strlen(pszName) >= MAX_PATH) {
    LogPrintf("face file %s skipped: the path is too long", pszName);
    return FALSE;
  }
  pPath->Format("%s%s", pszFolder, pszName);
  return TRUE;
}

CString ReadFaceRemark(LPCSTR pszFolder, int nFace) {
  CString strIni;
  if (!MakeFaceFilePath(pszFolder, "face.ini", &strIni)) return CString();
  char szKey[16];
  snprintf(szKey, sizeof(szKey), "%d", nFace);
  // Room beyond the limit, so the cut below decides where a long remark ends.
  char szRemark[FACE_REMARK_BYTES + 8] = {0};
  GetPrivateProfileString("Remark", szKey, "", szRemark, sizeof(szRemark), strIni);
  szRemark[GbkSafeLength(szRemark, FACE_REMARK_BYTES)] = 0;
  return CString(szRemark);
}
