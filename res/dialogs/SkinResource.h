// Resource ids of the skin menu and the advert pane.
#pragma once

#define IDR_SKINMENU 131
#define IDM_SKINMORE 32781
#define IDD_ADVERT 132
#define IDC_ADVERT_PLACE 135
