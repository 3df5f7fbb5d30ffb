# core/ stands on the engine; screens/ and each games/<family>/ stand on core/ only.
zentaly_layer(core DIRS core DEPS engine TEST_DEPS engine_testing)

set(ZENTALY_GAME_FAMILIES matching sorting patterns counting words questions lifeskills)
set(ZENTALY_GAME_LIBS)
foreach(family IN LISTS ZENTALY_GAME_FAMILIES)
  if(IS_DIRECTORY ${PROJECT_SOURCE_DIR}/games/${family})
    zentaly_layer(games_${family} DIRS games/${family} DEPS core TEST_DEPS engine_testing zentaly_app_lib)
    list(APPEND ZENTALY_GAME_LIBS games_${family})
  endif()
endforeach()

zentaly_layer(screens DIRS screens DEPS core TEST_DEPS engine_testing zentaly_app_lib)
