// The screenshot saver: the whole primary screen as a JPEG file. The capture's pixels become
// packed RGB rows, bottom row first, which the writer turns top-down into the file.
#pragma once

#include "compat/Win32Compat.h"
#include "afx/AfxString.h"

enum { SCREENSHOT_QUALITY = 75 };

// A 5-bit colour channel as 8 bits: 0 -> 0, 31 -> 255, otherwise 8k + 8.
BYTE ExpandChannel5(int k);

// Converts nHeight device-independent rows of nBits per pixel (32: B, G, R, unused; 16: five
// bits each of red 10-14, green 5-9, blue 0-4), each row padded to 4 bytes, into nWidth x
// nHeight x 3 bytes R, G, B without padding, in the same row order. FALSE for other depths.
BOOL ConvertScreenBits(const BYTE* pDib, int nWidth, int nHeight, int nBits, BYTE* pRgb);

// Writes nWidth x nHeight packed RGB pixels whose first row is the picture's bottom row as a
// baseline JPEG of the quality (0-100). FALSE without pixels, when the file cannot be opened
// (after telling the user "JpegFile :\nCan't open %s\n") or when writing fails; a failed file
// is removed.
BOOL WriteRgbToJpeg(LPCSTR pszPath, const BYTE* pPixels, int nWidth, int nHeight, int nQuality);

// The file name of a screenshot without ".jpg": "%s_%d_%d%d_%d" with the application name,
// the user id, the year, month x 100 + day and hour x 10000 + minute x 100 + second.
CString MakeScreenshotName(LPCSTR pszAppName, int nUserId, int nYear, int nMonth, int nDay,
                           int nHour, int nMinute, int nSecond);
// The folder of a file path as a link: "file:///" + the path up to its last backslash, with
// every backslash turned into a forward slash.
CString MakeScreenshotFolderLink(LPCSTR pszPath);

#ifdef _WIN32
// Captures the desktop (16 or 32 bits per pixel; other depths save nothing) into pszPath.
void CaptureScreenToJpeg(LPCSTR pszPath, int nQuality);
#endif
