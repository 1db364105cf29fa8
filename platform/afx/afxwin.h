// The window layer of our MFC-compatible classes: include this one header.
#pragma once

#include "afx/AfxString.h"
#include "afx/AfxColl.h"
#include "afx/AfxObject.h"
#include "afx/AfxTypes.h"
#include "afx/AfxMsgMap.h"
#include "afx/AfxGdi.h"
#include "afx/AfxWnd.h"
#include "afx/AfxMenu.h"
#include "afx/AfxApp.h"
#include "afx/AfxDialog.h"
#include "afx/AfxControls.h"
