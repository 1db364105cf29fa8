// Ids of the game application's dialogs and their controls.
#pragma once

// Gives the dialogs (IDD_) and their controls (IDC_) distinct numbers, which resource scripts and
// code must share to mean the same item.
#define IDD_DIALOGBAR 141
#define IDD_GAMESET 145
#define IDD_EXIT_ANSWER 267
#define IDD_EXIT_REQUEST 274
#define IDD_RESULT 287

#define IDC_TOP 1046
#define IDC_SILENCE 1032
#define IDC_REJECT_KANPAI 1067
#define IDC_EXIT_PORTRAIT 1077
#define IDC_EXIT_NAME 1079
#define IDC_EXIT_AGREE 1080
#define IDC_EXIT_REFUSE 1083
#define IDC_EXIT_REASON_EDIT 1084
#define IDC_EXIT_REQUEST 1085
#define IDC_EXIT_REASON_SHOW 1086
#define IDC_RESULT_CLOSE 1087
