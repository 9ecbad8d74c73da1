# A clean build (CI builds twice from scratch) spends much of its time parsing the same standard,
# JSON and test headers in every file; POPFALL_PCH precompiles them once a target. Off for
# everyday builds, whose compiler cache already skips unchanged files.
set(POPFALL_PCH_HEADERS <string> <vector> <algorithm> <functional> <memory> <optional> <cmath> <string_view>
    <array> <cstdint> <map> <set> <unordered_map> <filesystem> <fstream> <sstream> <chrono> <nlohmann/json.hpp>)
set(POPFALL_TEST_PCH_HEADERS ${POPFALL_PCH_HEADERS} <gtest/gtest.h>)
if(POPFALL_PCH AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # Precompiled, the standard headers lose their system-header status in GCC, and its std::string
  # false alarms at -O3 (bounds, overflow, overread, overlap) surface as if they were ours.
  add_compile_options(-Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread -Wno-restrict)
endif()

# pf_library(NAME DIR <dir> [DEPS libs...] [EXCLUDE regex...] [GAME])
# Globs every .cpp below DIR (minus EXCLUDE) into a static library pf_NAME.
# GAME marks a library the game binary links.
function(pf_library name)
  cmake_parse_arguments(A "GAME;FLAT" "DIR" "DEPS;EXCLUDE" ${ARGN})
  if(A_FLAT)
    file(GLOB sources CONFIGURE_DEPENDS ${A_DIR}/*.cpp)
  else()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${A_DIR}/*.cpp)
  endif()
  foreach(rx ${A_EXCLUDE})
    list(FILTER sources EXCLUDE REGEX "${rx}")
  endforeach()
  if(NOT sources)
    set(stub ${CMAKE_BINARY_DIR}/stubs/pf_${name}_stub.cpp)
    file(WRITE ${stub} "namespace pf_stub_${name} { int anchor = 0; }\n")
    set(sources ${stub})
  endif()
  add_library(pf_${name} STATIC ${sources})
  target_include_directories(pf_${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(pf_${name} PUBLIC ${A_DEPS})
  target_include_directories(pf_${name} PUBLIC ${POPFALL_GENERATED_DIR})
  target_compile_definitions(pf_${name} PUBLIC $<$<CONFIG:Release>:POPFALL_RELEASE=1>)
  if(POPFALL_PCH)
    target_precompile_headers(pf_${name} PRIVATE ${POPFALL_PCH_HEADERS})
  endif()
  if(A_GAME)
    set_property(GLOBAL APPEND PROPERTY POPFALL_GAME_LIBS pf_${name})
  endif()
endfunction()

# pf_test(NAME SOURCES_DIR <dir> DEPS libs...): one GoogleTest binary, tests discovered by CTest.
function(pf_test name)
  cmake_parse_arguments(A "NEEDS_BINARY" "DIR" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${A_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(test_${name} ${sources})
  target_include_directories(test_${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests ${POPFALL_GENERATED_DIR})
  target_link_libraries(test_${name} PRIVATE ${A_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  if(POPFALL_PCH)
    target_precompile_headers(test_${name} PRIVATE ${POPFALL_TEST_PCH_HEADERS})
  endif()
  # GCC 12 at -O3 reports `"text" + std::string(...)` as an overlapping copy (a known false alarm).
  target_compile_options(test_${name} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)
  if(A_NEEDS_BINARY)
    add_dependencies(test_${name} popfall)
  endif()
  gtest_discover_tests(test_${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy;SDL_VIDEODRIVER=dummy")
endfunction()
