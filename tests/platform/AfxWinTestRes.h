// Resource ids of the window-layer tests.
#pragma once
#define IDD_TEST_KEYS 1000
#define IDC_TEST_EDIT 1001
#define IDC_TEST_LABEL 1002
#define IDR_TEST_POPUP 2000
#define ID_TEST_ITEM_RED 2001
#define ID_TEST_ITEM_GREEN 2002
#define IDS_TEST_PROMPT 3000
