// Resource ids of the operation pane.
#pragma once

#define IDD_OPERATE 257
#define IDC_OPERATE_RULES 1001
#define IDC_OPERATE_SETTINGS 1002
#define IDC_OPERATE_SPARE 1003
#define IDC_OPERATE_EXIT 1004
