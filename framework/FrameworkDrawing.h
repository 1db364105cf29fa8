// Drawing helpers of the framework: transparent copies by key colour or by mask, bitmap
// tiling anchored at the DC's origin, and text measuring.
#pragma once

#include "compat/Win32Compat.h"  // winsock2.h before windows.h

// Copies the source region to the target, leaving the target unchanged where the source has
// the key colour.
void TransparentBltDC(HDC hdcDest, int x, int y, int nWidth, int nHeight, HDC hdcSrc, int xSrc,
                      int ySrc, COLORREF crKey);
// The same from the top-left corner of a bitmap.
void TransparentBltBitmap(HDC hdcDest, int x, int y, int nWidth, int nHeight, HBITMAP hBitmap,
                          COLORREF crKey);
// Copies the source region where the monochrome mask (at the same source position) is black;
// the target stays unchanged where the mask is white.
void TransparentBltMask(HDC hdcDest, int x, int y, int nWidth, int nHeight, HDC hdcSrc,
                        HDC hdcMask, int xSrc, int ySrc);
// Fills the rectangle with the bitmap repeated on a grid anchored at (0, 0); with no bitmap
// (or one without width) fills it with the colour.
void TileBitmap(HDC hdc, const RECT& rect, HBITMAP hBitmap, COLORREF crFill);
// Width and height of the text in the font; the DC's font is restored.
SIZE GetTextSize(HDC hdc, HFONT hFont, LPCSTR pszText);

// Plays a wave resource of type "SOUND" from memory, asynchronously, without the default sound
// and without interrupting a sound that is playing. FALSE when it is missing or not played.
BOOL PlayResourceSound(UINT nId);
// The same with the caller's flags (plus no default sound and from memory).
BOOL PlayResourceSoundEx(UINT nId, UINT nFlags);
