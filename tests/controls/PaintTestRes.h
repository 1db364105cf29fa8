// Resource ids of the painted-control window tests.
#pragma once

#define IDD_PAINT_POPUP 1001
#define IDD_PAINT_LINKS 1002
#define IDC_PAINT_TEXT 1101
#define IDC_PAINT_LINK 1102
#define IDC_PAINT_CAPTION 1103
#define IDC_PAINT_WAITBAR 1104
#define IDC_PAINT_OTHER 1105
#define IDI_PAINT_FACE 1201
