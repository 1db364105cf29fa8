vorn_test(game_panes_core_tests TIMEOUT 60
  SOURCES PanesSeatPanelTest.cpp PanesPointCardsTest.cpp PanesScoreBoardTest.cpp
          PanesChatLinesTest.cpp PanesUserInfoTest.cpp
  LIBS vorn_game_panes_core)
