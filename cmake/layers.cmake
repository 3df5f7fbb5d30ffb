# One library per layer, built from every .cpp below its folders, and one test
# program per layer from every *_test.cpp. What a layer may include is decided by
# what it links, so the layering is enforced by the build.

# zentaly_layer(<target> DIRS <dir>... [EXCLUDE <regex>] [DEPS <target>...] [TEST_DEPS <target>...])
function(zentaly_layer target)
  cmake_parse_arguments(L "" "EXCLUDE" "DIRS;DEPS;TEST_DEPS" ${ARGN})
  set(srcs)
  set(tests)
  foreach(dir IN LISTS L_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND srcs ${found})
  endforeach()
  if(L_EXCLUDE)
    list(FILTER srcs EXCLUDE REGEX "${L_EXCLUDE}")
  endif()
  set(tests ${srcs})
  list(FILTER tests INCLUDE REGEX "_test\\.cpp$")
  list(FILTER srcs EXCLUDE REGEX "_test\\.cpp$")
  list(FILTER srcs EXCLUDE REGEX "_bench\\.cpp$")

  if(srcs)
    add_library(${target} STATIC ${srcs})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC ${L_DEPS} PRIVATE zentaly_warnings)
  else()
    # A module whose folder is still empty (or holds headers only).
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} INTERFACE ${L_DEPS})
  endif()

  if(tests)
    add_executable(${target}_tests ${tests})
    target_link_libraries(${target}_tests PRIVATE ${target} ${L_TEST_DEPS} GTest::gmock GTest::gtest_main zentaly_warnings)
    gtest_discover_tests(${target}_tests
      WORKING_DIRECTORY ${PROJECT_BINARY_DIR}
      PROPERTIES ENVIRONMENT "ZENTALY_BUILD_DIR=${PROJECT_BINARY_DIR};ZENTALY_SOURCE_DIR=${PROJECT_SOURCE_DIR}"
      DISCOVERY_TIMEOUT 60)
  endif()
endfunction()
