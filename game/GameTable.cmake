# The table view: the card layout, the selection, play checks and trump calls, the deal, the
# flights, the reviews and the table's own state (portable core, both trees), and the table
# view window over it (win64).
vorn_library(vorn_game_table_core
  SOURCES CardLayout.cpp CardLayoutHands.cpp CardSelection.cpp TrumpCall.cpp DealLayout.cpp
          FlyingCards.cpp ReviewLayers.cpp TableViewState.cpp SoundPlayerIds.cpp
          TableNotifyReaders.cpp
  LIBS vorn_rules vorn_afx_core vorn_net vorn_compat)
if(VORN_WIN64)
  # The table view window: painting, buttons, notifications and the own play.
  vorn_library(vorn_game_table
    SOURCES TableView.cpp TableViewPaint.cpp TableViewNotify.cpp TableViewPlay.cpp
            TablePicture.cpp MaskedPictures.cpp
    LIBS vorn_game_table_core vorn_game_panes vorn_game_request vorn_game_core vorn_game_extras
         vorn_framework_panes vorn_framework_app vorn_framework_skin vorn_framework_win
         vorn_afx_doc vorn_afx msimg32 winmm gdi32 user32)
  # stb_image for the PNG pictures (its own folder: the mingw tree must not see /usr/include).
  target_include_directories(vorn_game_table SYSTEM PRIVATE /usr/include/stb)
  # The table view's form (windres takes none of the C++ flags).
  add_library(vorn_res_table OBJECT ${PROJECT_SOURCE_DIR}/res/dialogs/Table.rc)
  target_include_directories(vorn_res_table PRIVATE ${PROJECT_SOURCE_DIR}/res/dialogs)
endif()
