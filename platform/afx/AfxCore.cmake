# Strings and collections: portable, built in both trees.
vorn_library(vorn_afx_core
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/AfxString.cpp ${CMAKE_CURRENT_LIST_DIR}/AfxColl.cpp
  LIBS vorn_compat)
if(VORN_WIN64)
  target_link_libraries(vorn_afx_core PUBLIC user32)   # LoadStringA
endif()
