// Resource ids of the document/view tests.
#pragma once

#define IDR_TESTFRAME 128
#define IDM_TESTEXIT 1004
#define IDD_TESTFORM 300
#define IDC_TESTEDIT 1001
#define IDD_TESTPANE 301
#define IDD_TESTBAR 310
#define IDC_TESTBARBUTTON 1046
