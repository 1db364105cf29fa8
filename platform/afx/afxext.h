// The frame, document/view, splitter, file, internet and browser-view half of the layer.
#pragma once

#include "afx/afxwin.h"
#include "afx/AfxFile.h"
#include "afx/AfxInet.h"
#include "afx/AfxFrame.h"
#include "afx/AfxDocView.h"
#include "afx/AfxSplitter.h"
#include "afx/AfxHtml.h"
