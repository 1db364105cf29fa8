// CMultiGradient band arithmetic: runs, steps, rotation and cutting (portable).
#include "controls/MultiGradient.h"

#include <cstdarg>
#include <cstdlib>

// Cuts a linear gradient of several colours into solid bands that a painter can lay end to end.
// GetBands applies the rotation and the cut; it relies on GetRunBands, which gives each pair of
// neighbouring colours its share of the length and lets GetStepBands work out the single bands.
// Bands are appended to the caller's array, which is not emptied first. SetColours must have
// filled m_colours and m_shares, with one share fewer than colours, or no bands result.
CMultiGradient::CMultiGradient() : m_nDirection(GRADIENT_LEFT_TO_RIGHT) {}

CMultiGradient::~CMultiGradient()
{
  m_colours.RemoveAll();
  m_shares.RemoveAll();
}

void CMultiGradient::SetColours(int nCount, ...)
{
  // The run shares divide by nCount - 1, and the list must hold what nCount claims.
  if (nCount < 2)
    return;
  m_colours.RemoveAll();
  m_shares.RemoveAll();
  va_list args;
  va_start(args, nCount);
  // Each argument is read as a 32-bit value without any check, so the caller must pass exactly
  // nCount colours.
  for (int i = 0; i < nCount; ++i)
    m_colours.Add((COLORREF)va_arg(args, unsigned int));
  va_end(args);
  for (int i = 0; i < nCount - 1; ++i)
    m_shares.Add(100.0 / (nCount - 1));
}

RECT CMultiGradient::GetBandRect(RECT rect, int nFrom, int nTo) const
{
  RECT rcBand = rect;
  BOOL bAcross = m_nDirection == GRADIENT_LEFT_TO_RIGHT || m_nDirection == GRADIENT_RIGHT_TO_LEFT;
  if (nTo == -1)
    nTo = bAcross ? rect.right - rect.left : rect.bottom - rect.top;
  switch (m_nDirection) {
  case GRADIENT_LEFT_TO_RIGHT:
    rcBand.left = rect.left + nFrom;
    rcBand.right = rect.left + nTo;
    break;
  // Offsets count back from the right edge, so the two ends swap: in a rect from 0 to 100 the
  // stretch [10, 30) becomes 70 to 90.
  case GRADIENT_RIGHT_TO_LEFT:
    rcBand.left = rect.right - nTo;
    rcBand.right = rect.right - nFrom;
    break;
  case GRADIENT_TOP_TO_BOTTOM:
    rcBand.top = rect.top + nFrom;
    rcBand.bottom = rect.top + nTo;
    break;
  default:
    rcBand.top = rect.bottom - nTo;
    rcBand.bottom = rect.bottom - nFrom;
    break;
  }
  return rcBand;
}

static void AddBand(CGradientBandArray& bands, COLORREF crColour, int nSize)
{
  GradientBand band = {crColour, nSize};
  bands.Add(band);
}

void CMultiGradient::GetBands(CGradientBandArray& bands, int nPhase, int nLength, int nFrom, int nTo,
                              UINT nMaxColours)
{
  // A zero length must leave here, as the phase loop would not end and the modulo would divide by
  // zero.
  if (nLength == 0) {
    GetRunBands(bands, nLength, nFrom, nTo, nMaxColours);
    return;
  }
  // The % operator keeps the sign, so a negative phase is lifted first: -30 on a length of 100
  // becomes 70.
  while (nPhase < 0)
    nPhase += nLength;
  nPhase %= nLength;
  if (nPhase == 0 || m_colours.GetSize() < 2) {
    GetRunBands(bands, nLength, nFrom, nTo, nMaxColours);
    return;
  }
  if (nTo == -1)
    nTo = nLength;

  // The whole length is built uncut, because the rotation can bring bands from outside [nFrom,
  // nTo) into it.
  CGradientBandArray full;
  GetRunBands(full, nLength, 0, -1, nMaxColours);
  if (full.GetSize() < 2) {
    AddBand(bands, m_colours[0], nTo - nFrom);
    return;
  }

  // The last nPhase pixels move to the front, keeping their order.
  CGradientBandArray rotated;
  int nMoved = 0;
  int nLast = full.GetSize() - 1;
  // Bands of 40, 40 and 20 with a phase of 30: the 20 moves whole, then 10 is split off the second
  // 40, giving 10, 20, 40, 30. The reference shrinks the split band in place, so the loop below
  // adds only its rest.
  while (nMoved < nPhase && nLast >= 0) {
    GradientBand& band = full[nLast];
    if (nMoved + band.m_nSize <= nPhase) {
      rotated.InsertAt(0, band);
      nMoved += band.m_nSize;
      nLast--;
    } else {
      GradientBand part = {band.m_crColour, nPhase - nMoved};
      rotated.InsertAt(0, part);
      band.m_nSize -= part.m_nSize;
      nMoved = nPhase;
    }
  }
  for (int i = 0; i <= nLast; ++i)
    rotated.Add(full[i]);

  int nPos = 0;
  for (int i = 0; i < rotated.GetSize(); ++i) {
    int nStart = nPos;
    int nEnd = nPos + rotated[i].m_nSize;
    nPos = nEnd;
    if (nEnd <= nFrom)
      continue;
    AddBand(bands, rotated[i].m_crColour, (nEnd < nTo ? nEnd : nTo) - (nStart > nFrom ? nStart : nFrom));
    if (nEnd >= nTo)
      break;
  }
}

void CMultiGradient::GetRunBands(CGradientBandArray& bands, int nLength, int nFrom, int nTo, UINT nMaxColours)
{
  if (nTo == -1)
    nTo = nLength;
  int nColours = m_colours.GetSize();
  if (nColours == 0)
    return;
  if (nColours == 1) {
    AddBand(bands, m_colours[0], nTo - nFrom);
    return;
  }
  int nRuns = nColours - 1;
  // The colour limit is shared evenly by the runs; a quotient of 0 still gives one band per run.
  UINT nPerRun = nMaxColours / (UINT)nRuns;
  double dCumulative = 0;
  int nRunStart = 0;
  for (int i = 0; i < nRuns; ++i) {
    dCumulative += i < m_shares.GetSize() ? m_shares[i] : 0;
    // Run ends are truncated, so the last one is set to nLength to lose no pixel: three equal runs
    // over 100 end at 33, 66 and 100.
    int nRunEnd = i == nRuns - 1 ? nLength : (int)(nLength * dCumulative * 0.01);
    if (nRunEnd >= nFrom) {
      int nCutEnd = nRunEnd < nTo ? nRunEnd : nTo;
      GetStepBands(bands, m_colours[i], m_colours[i + 1], nRunEnd - nRunStart,
                   (nRunStart > nFrom ? nRunStart : nFrom) - nRunStart, nCutEnd - nRunStart, nPerRun);
      if (nCutEnd == nTo)
        return;
    }
    nRunStart = nRunEnd;
  }
}

void CMultiGradient::GetStepBands(CGradientBandArray& bands, COLORREF crStart, COLORREF crEnd, int nLength,
                                  int nFrom, int nTo, UINT nMaxColours)
{
  if (nTo == -1)
    nTo = nLength;
  int nR = GetRValue(crStart), nG = GetGValue(crStart), nB = GetBValue(crStart);
  int dR = GetRValue(crEnd) - nR, dG = GetGValue(crEnd) - nG, dB = GetBValue(crEnd) - nB;
  // The largest channel difference sets the number of bands, as more would only repeat colours;
  // the colour limit and the pixel length then cap it.
  UINT nSteps = (UINT)abs(dR);
  if ((UINT)abs(dG) > nSteps)
    nSteps = (UINT)abs(dG);
  if ((UINT)abs(dB) > nSteps)
    nSteps = (UINT)abs(dB);
  if (nSteps > nMaxColours)
    nSteps = nMaxColours;
  if (nSteps > (UINT)nLength)
    nSteps = (UINT)nLength;
  // Equal colours give no difference; one band keeps the divisions below valid.
  if (nSteps == 0)
    nSteps = 1;

  // The increments are held in single precision and multiplied out in double: the band
  // colours follow the rounded increments (20 x 2.55f gives 50, not 51).
  float fR = (float)dR / (float)nSteps, fG = (float)dG / (float)nSteps, fB = (float)dB / (float)nSteps;
  float fStep = (float)nLength / (float)nSteps;
  // Band i starts from crStart plus i increments, so a run stops short of crEnd, which opens the
  // next run.
  for (UINT i = 0; i < nSteps; ++i) {
    double dI = (double)i;
    int nS = (int)(dI * fStep);
    int nE = i == nSteps - 1 ? nLength : (int)((dI + 1.0) * fStep);
    if (nE < nFrom)
      continue;
    BOOL bLast = nE >= nTo;
    if (nS < nFrom)
      nS = nFrom;
    if (nE > nTo)
      nE = nTo;
    AddBand(bands,
            RGB((BYTE)(nR + (int)(dI * fR)), (BYTE)(nG + (int)(dI * fG)), (BYTE)(nB + (int)(dI * fB))),
            nE - nS);
    if (bLast)
      break;
  }
}
