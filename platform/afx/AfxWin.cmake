# Windows, message maps, application and threads, dialogs, controls and GDI (win64 only).
vorn_library(vorn_afx
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/AfxObject.cpp
          ${CMAKE_CURRENT_LIST_DIR}/AfxWnd.cpp
          ${CMAKE_CURRENT_LIST_DIR}/AfxWndMsg.cpp
          ${CMAKE_CURRENT_LIST_DIR}/AfxThread.cpp
          ${CMAKE_CURRENT_LIST_DIR}/AfxApp.cpp
          ${CMAKE_CURRENT_LIST_DIR}/AfxDialog.cpp
          ${CMAKE_CURRENT_LIST_DIR}/AfxGdi.cpp
          ${CMAKE_CURRENT_LIST_DIR}/AfxMenu.cpp
          ${CMAKE_CURRENT_LIST_DIR}/AfxControls.cpp
  LIBS vorn_afx_core vorn_compat user32 gdi32 comctl32 comdlg32 ole32 oleaut32 uuid shell32
       msimg32 winmm)
# GetSafeHwnd and friends answer NULL for a NULL object, as callers of this layer expect:
# the compiler must not assume that "this" is never NULL, here or at the call sites.
target_compile_options(vorn_afx PUBLIC -fno-delete-null-pointer-checks)
target_compile_options(vorn_afx PRIVATE -Wno-nonnull-compare)
