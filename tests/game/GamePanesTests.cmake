vorn_test(game_panes_core_tests TIMEOUT 60
  SOURCES PanesSeatPanelTest.cpp PanesPointCardsTest.cpp PanesScoreBoardTest.cpp
          PanesChatLinesTest.cpp PanesUserInfoTest.cpp
  LIBS vorn_game_panes_core)
if(VORN_WIN64)
  vorn_test(game_panes_window_tests GUI TIMEOUT 180
    SOURCES PanesWineApp.cpp PanesSeatPanelWineTest.cpp PanesUserInfoWineTest.cpp
            PanesScoreBoardWineTest.cpp PanesChatWineTest.cpp
            PanesPlayerWineTest.cpp PanesTestRes.rc
            $<TARGET_OBJECTS:vorn_res_game_panes>
    LIBS vorn_game_panes)
endif()
