# Frame, document/view, form views, splitter, dialog bar, files, internet and the browser view.
vorn_library(vorn_afx_doc
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/AfxFile.cpp
          ${CMAKE_CURRENT_LIST_DIR}/AfxInet.cpp
          ${CMAKE_CURRENT_LIST_DIR}/AfxFrame.cpp
          ${CMAKE_CURRENT_LIST_DIR}/AfxDocView.cpp
          ${CMAKE_CURRENT_LIST_DIR}/AfxSplitter.cpp
          ${CMAKE_CURRENT_LIST_DIR}/AfxHtml.cpp
  LIBS vorn_afx vorn_afx_core wininet)
