# The table view: the card layout, the selection, play checks and trump calls, the deal, the
# flights, the reviews and the table's own state (portable core, both trees), and the table
# view window over it (win64).
vorn_library(vorn_game_table_core
  SOURCES CardLayout.cpp CardLayoutHands.cpp CardSelection.cpp TrumpCall.cpp DealLayout.cpp
          FlyingCards.cpp ReviewLayers.cpp TableViewState.cpp
  LIBS vorn_rules vorn_afx_core vorn_net vorn_compat)
