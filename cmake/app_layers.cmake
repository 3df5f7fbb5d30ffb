# core/ stands on the engine; screens/ and each games/<family>/ stand on core/ only.

# App-wide tables that core reads at start-up are compiled in from content/, so the asset
# generator and the code share one source and a table can never be missing at run time.
set(ZENTALY_EMBEDDED_CONTENT pictures/picture_names.json words/adjective_images.json words/singular_plural.json
  animations/animator_controllers.json animations/characters.json tracing/line_strokes.json
  tracing/letter_strokes.json)
set(embedded_cpp ${PROJECT_BINARY_DIR}/generated/embedded_content.cpp)
set(embedded_body "")
foreach(rel IN LISTS ZENTALY_EMBEDDED_CONTENT)
  set(src ${PROJECT_SOURCE_DIR}/content/${rel})
  if(EXISTS ${src})
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${src})
    file(READ ${src} text)
    string(APPEND embedded_body "    {\"${rel}\", R\"zentaly_json(${text})zentaly_json\"},\n")
  endif()
endforeach()
file(CONFIGURE OUTPUT ${embedded_cpp} CONTENT "// Generated from content/ at configure time.
#include \"core/content/embedded_content.h\"

#include <map>

namespace Zentaly {

std::string_view EmbeddedContent(std::string_view name) {
  static const std::map<std::string_view, std::string_view> files = {
${embedded_body}  };
  auto it = files.find(name);
  return it == files.end() ? std::string_view{} : it->second;
}

}  // namespace Zentaly
" @ONLY)
add_library(core_content STATIC ${embedded_cpp})
target_include_directories(core_content PUBLIC ${PROJECT_SOURCE_DIR})
# core/testing/ holds content only tests use (the demo game and its start scene): a library
# of its own that the tests link and the app never does.
zentaly_layer(core DIRS core EXCLUDE "/core/testing/" DEPS engine core_content TEST_DEPS engine_testing core_testing)
add_library(core_testing STATIC ${PROJECT_SOURCE_DIR}/core/testing/demo_game.cpp)
target_link_libraries(core_testing PUBLIC core PRIVATE zentaly_warnings)

set(ZENTALY_GAME_FAMILIES matching sorting patterns counting words questions lifeskills)
set(ZENTALY_GAME_LIBS)
foreach(family IN LISTS ZENTALY_GAME_FAMILIES)
  if(IS_DIRECTORY ${PROJECT_SOURCE_DIR}/games/${family})
    zentaly_layer(games_${family} DIRS games/${family} DEPS core TEST_DEPS engine_testing zentaly_app_lib zentaly_test_fixture)
    list(APPEND ZENTALY_GAME_LIBS games_${family})
  endif()
endforeach()

find_package(OpenSSL REQUIRED)
pkg_check_modules(SCREENS_HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
zentaly_layer(screens DIRS screens DEPS core PkgConfig::PCRE2 TEST_DEPS engine_testing zentaly_app_lib
  zentaly_test_fixture core_testing OpenSSL::SSL OpenSSL::Crypto PkgConfig::SCREENS_HTTPLIB)
