# Table view: the card layout, selection and calls, deal and flights (both trees).
vorn_test(game_table_core_tests TIMEOUT 120
  SOURCES TableLayoutTests.cpp TableSelectionTests.cpp TableDealTests.cpp TableViewStateTests.cpp
  LIBS vorn_game_table_core)
