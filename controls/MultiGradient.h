// CMultiGradient: a linear gradient through any number of colours, cut into solid bands.
#pragma once

#include "compat/Win32Compat.h"
#include "afx/AfxColl.h"

#ifdef _WIN32
class CDC;
#endif

// One solid band of a gradient: its colour and its length along the direction.
struct GradientBand
{
  COLORREF m_crColour;
  int m_nSize;
};

typedef CArray<GradientBand, const GradientBand&> CGradientBandArray;

// Directions of m_nDirection: the first colour lies at the start edge.
enum
{
  GRADIENT_LEFT_TO_RIGHT = 0,
  GRADIENT_RIGHT_TO_LEFT = 1,
  GRADIENT_TOP_TO_BOTTOM = 2,
  GRADIENT_BOTTOM_TO_TOP = 3
};

// In the band operations nTo = -1 means the whole length and nMaxColours = (UINT)-1 no limit.
class CMultiGradient
{
public:
  CMultiGradient();
  virtual ~CMultiGradient();

#ifdef _WIN32
  // Paints the stretch [nFrom, nTo) of the gradient, measured from the start edge of rect.
  virtual void Draw(CDC* pDC, RECT rect, int nFrom, int nTo, int nPhase);
#endif
  // The bands of a gradient of nLength pixels rotated forward by nPhase and cut to [nFrom, nTo).
  virtual void GetBands(CGradientBandArray& bands, int nPhase, int nLength, int nFrom, int nTo,
                        UINT nMaxColours);
  // The unrotated bands of all runs, cut to [nFrom, nTo).
  virtual void GetRunBands(CGradientBandArray& bands, int nLength, int nFrom, int nTo, UINT nMaxColours);
  // The bands of one run from crStart towards crEnd, cut to [nFrom, nTo).
  virtual void GetStepBands(CGradientBandArray& bands, COLORREF crStart, COLORREF crEnd, int nLength,
                            int nFrom, int nTo, UINT nMaxColours);

  // nCount colours follow; the runs between them get equal shares. Fewer than two colours
  // leave the gradient as it was.
  void SetColours(int nCount, ...);
  // The part of rect that the stretch [nFrom, nTo) covers in the current direction.
  RECT GetBandRect(RECT rect, int nFrom, int nTo) const;

  CDWordArray m_colours;               // from the start edge to the end edge
  CArray<double, double> m_shares;     // per run, percent of the length
  int m_nDirection;                    // GRADIENT_*
};
