# Skin manager, advert pane, browser control and its URL schemes. The skin.ini readers and the
# URL classifier build in both trees; the native tree has no skin library to apply.
vorn_library(vorn_framework_skin
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/GameSkin.cpp
  LIBS vorn_framework_core vorn_skin_rules vorn_afx_core vorn_net vorn_compat)
if(NOT VORN_WIN64)
  target_sources(vorn_framework_skin PRIVATE ${CMAKE_CURRENT_LIST_DIR}/GameSkinNoLibrary.cpp)
else()
  target_sources(vorn_framework_skin PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/GameSkinMenu.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GameSkinLibrary.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SkinButton.cpp)
  target_link_libraries(vorn_framework_skin PUBLIC vorn_controls_frame vorn_afx user32 gdi32 msimg32)
  # The skin menu and the advert pane's form (windres takes none of the C++ flags).
  add_library(vorn_res_skin OBJECT ${PROJECT_SOURCE_DIR}/res/dialogs/Skin.rc)
  target_include_directories(vorn_res_skin PRIVATE ${PROJECT_SOURCE_DIR}/res/dialogs)
endif()

# The advert pane, its browser control and the URL classifier (over the pane base and the
# application); the classifier's schemes, query appending and the link walk build in both trees.
vorn_library(vorn_framework_advert
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/NavUrl.cpp
          ${CMAKE_CURRENT_LIST_DIR}/GameHtmlCtrlLinks.cpp
  LIBS vorn_afx_core vorn_compat)
if(VORN_WIN64)
  target_sources(vorn_framework_advert PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/NavUrlWin.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GameHtmlCtrl.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AdvertView.cpp)
  target_link_libraries(vorn_framework_advert PUBLIC vorn_framework_panes vorn_framework_app
    vorn_framework_core vorn_controls_frame vorn_afx_doc vorn_afx oleaut32 ole32 uuid)
endif()
