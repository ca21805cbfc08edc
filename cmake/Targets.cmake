# The two kinds of target that the project is made of: layers and test programs.

include(GoogleTest)

set(TARNVALE_STANDARD_HEADERS
    <algorithm> <array> <atomic> <chrono> <cmath> <cstdint> <deque> <filesystem> <functional> <map> <memory> <mutex>
    <optional> <set> <span> <string> <string_view> <thread> <unordered_map> <utility> <vector>)

function(tarnvale_precompiled name)
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/${name}.cpp)
    target_precompile_headers(${name} PRIVATE ${ARGN})
endfunction()

tarnvale_precompiled(standard_pch ${TARNVALE_STANDARD_HEADERS})
tarnvale_precompiled(test_pch ${TARNVALE_STANDARD_HEADERS} <gmock/gmock.h> <gtest/gtest.h>)
target_link_libraries(test_pch PRIVATE GTest::gmock)

# tarnvale_layer(<folder> [USES <layers>...] [LIBRARIES <libraries>...])
# Makes a library of the sources in <folder>; screens/city becomes the target screens_city. A main.cpp is left for a
# program to add. tools/check_layers.py reads these calls.
function(tarnvale_layer folder)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES;LIBRARIES")
    string(REPLACE "/" "_" name ${folder})
    string(REPLACE "/" "_" uses "${arg_USES}")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${uses} PRIVATE ${arg_LIBRARIES})
    target_precompile_headers(${name} REUSE_FROM standard_pch)
endfunction()

add_custom_target(threaded_tests)

# tarnvale_tests(<folder> USES <targets>... [LABEL <label>] [NEEDS_PACK])
# Makes the program <folder>_tests; ctest runs each of its tests in a process of its own. Tests labelled "threaded"
# also run under the thread sanitizer.
function(tarnvale_tests folder)
    cmake_parse_arguments(PARSE_ARGV 1 arg "NEEDS_PACK" "LABEL" "USES")
    string(REPLACE "/" "_" name ${folder}_tests)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    add_executable(${name} ${sources})
    target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${name} PRIVATE ${arg_USES} support GTest::gmock_main)
    target_precompile_headers(${name} REUSE_FROM test_pch)
    if(arg_NEEDS_PACK)
        add_dependencies(${name} pack)
    endif()
    if(NOT arg_LABEL)
        set(arg_LABEL unit)
    elseif(arg_LABEL STREQUAL "threaded")
        add_dependencies(threaded_tests ${name})
    endif()
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                         PROPERTIES LABELS ${arg_LABEL})
endfunction()
