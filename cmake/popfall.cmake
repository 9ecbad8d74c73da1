# A clean build (CI builds twice from scratch) spends much of its time parsing the same standard,
# JSON and test headers in every file; POPFALL_PCH precompiles them once for all libraries and
# once for all tests (one 130 MB header a target cost minutes and gigabytes). Off for everyday
# builds, whose compiler cache already skips unchanged files.
set(POPFALL_PCH_HEADERS <string> <vector> <algorithm> <functional> <memory> <optional> <cmath> <string_view>
    <array> <cstdint> <map> <set> <unordered_map> <filesystem> <fstream> <sstream> <chrono> <nlohmann/json.hpp>)
set(POPFALL_TEST_PCH_HEADERS ${POPFALL_PCH_HEADERS} <gtest/gtest.h>)
if(POPFALL_PCH AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # Precompiled, the standard headers lose their system-header status in GCC, and its std::string
  # false alarms at -O3 (bounds, overflow, overread, overlap) surface as if they were ours.
  add_compile_options(-Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread)
endif()
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # GCC 12 inlines std::string's copies at -O3 and then warns of overlaps no call can make.
  add_compile_options(-Wno-restrict)
endif()
if(POPFALL_PCH)
  # The hosts compile with the flags every library and test shares; a target whose flags made the
  # header unusable would fail the build on -Winvalid-pch.
  set(pch_source ${CMAKE_BINARY_DIR}/stubs/pf_pch.cpp)
  file(WRITE ${pch_source} "namespace pf_pch { int anchor = 0; }\n")
  add_library(pf_pch_host STATIC ${pch_source})
  target_compile_definitions(pf_pch_host PUBLIC $<$<CONFIG:Release>:POPFALL_RELEASE=1>)
  target_precompile_headers(pf_pch_host PRIVATE ${POPFALL_PCH_HEADERS})
  add_library(pf_test_pch_host STATIC ${pch_source})
  target_compile_definitions(pf_test_pch_host PUBLIC $<$<CONFIG:Release>:POPFALL_RELEASE=1>)
  target_link_libraries(pf_test_pch_host PRIVATE GTest::gtest)
  target_precompile_headers(pf_test_pch_host PRIVATE ${POPFALL_TEST_PCH_HEADERS})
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
    target_precompile_headers(pf_${name} REUSE_FROM pf_pch_host)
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
    target_precompile_headers(test_${name} REUSE_FROM pf_test_pch_host)
  endif()
  if(A_NEEDS_BINARY)
    add_dependencies(test_${name} popfall)
  endif()
  gtest_discover_tests(test_${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy;SDL_VIDEODRIVER=dummy")
endfunction()
