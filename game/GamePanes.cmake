# The game's panes: seat panels and clocks, captured points, score board, chat and player
# panes with the details dialog. The portable cores build in both trees.
vorn_library(vorn_game_panes_core
  SOURCES SeatPanelCore.cpp PointCardSlots.cpp ScoreBoardCore.cpp GameChatLines.cpp
          UserInfoTexts.cpp
  LIBS vorn_game_core vorn_rules vorn_framework_core vorn_afx_core vorn_net vorn_compat)
if(VORN_WIN64)
  # The panes' windows over the framework's panes, the application and the skin library.
  vorn_library(vorn_game_panes
    SOURCES GamePanesHost.cpp SeatPanel.cpp UserInfoDlg.cpp TableView2.cpp AdvertBetViewEx.cpp
            ChatView.cpp ChatView2.cpp PlayerView.cpp
    LIBS vorn_game_panes_core vorn_game_core vorn_framework_panes vorn_framework_app
         vorn_framework_conn vorn_framework_skin vorn_framework_win vorn_controls_paint vorn_afx
         gdi32 user32 msimg32 comctl32 shell32)
  # The panes' forms and the details dialog (windres takes none of the C++ flags).
  add_library(vorn_res_game_panes OBJECT ${PROJECT_SOURCE_DIR}/res/dialogs/GamePanes.rc)
  target_include_directories(vorn_res_game_panes PRIVATE ${PROJECT_SOURCE_DIR}/res/dialogs)
endif()
