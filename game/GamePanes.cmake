# The game's panes: seat panels and clocks, captured points, score board, chat and player
# panes with the details dialog. The portable cores build in both trees.
vorn_library(vorn_game_panes_core
  SOURCES SeatPanelCore.cpp PointCardSlots.cpp ScoreBoardCore.cpp GameChatLines.cpp
          UserInfoTexts.cpp
  LIBS vorn_rules vorn_framework_core vorn_afx_core vorn_net vorn_compat)
