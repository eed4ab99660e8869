# How a folder becomes a target. Sources are globbed, so adding a file needs no change here.

# Adds every folder below `root` that has a CMakeLists.txt.
function(pemmle_add_folders root)
    file(GLOB_RECURSE lists CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${root}/*/CMakeLists.txt)
    foreach(list IN LISTS lists)
        cmake_path(GET list PARENT_PATH folder)
        add_subdirectory(${folder})
    endforeach()
endfunction()

# The heavy headers are compiled once for the game and once for its tests. The JSON library is not among
# them: few files use it, and it would slow down all the others.
set(PEMMLE_HEAVY_HEADERS
    <algorithm> <any> <array> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory>
    <optional> <ranges> <set> <span> <string> <unordered_map> <unordered_set> <utility> <variant> <vector>
    <fmt/format.h>)

function(pemmle_precompile name)
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/${name}.cpp)
    target_link_libraries(${name} PRIVATE pemmle_common)
    target_precompile_headers(${name} PRIVATE ${PEMMLE_HEAVY_HEADERS} ${ARGN})
endfunction()

add_library(pemmle_common INTERFACE)
target_include_directories(pemmle_common INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(pemmle_common INTERFACE fmt::fmt nlohmann_json::nlohmann_json Threads::Threads)
# The game's version, from the project's: the window, the package, the reports and the servers all take it from here.
configure_file(src/engine/core/version.h.in ${PROJECT_BINARY_DIR}/generated/engine/core/version.h @ONLY)
target_include_directories(pemmle_common INTERFACE ${PROJECT_BINARY_DIR}/generated)

pemmle_precompile(pemmle_pch)
pemmle_precompile(pemmle_test_pch <gtest/gtest.h> <gmock/gmock.h>)
target_link_libraries(pemmle_test_pch PRIVATE GTest::gmock)

# pemmle_library(name [LIBS ...]): this folder's sources, as the target `name`.
# Components register themselves, so a program gets every object file, not just those it names.
function(pemmle_library name)
    cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name}_objects OBJECT ${sources})
    target_link_libraries(${name}_objects PRIVATE pemmle_common ${ARG_LIBS})
    if(ARG_LIBS MATCHES "PkgConfig::")
        # Their flags differ from those that the shared header was compiled with.
        target_precompile_headers(${name}_objects PRIVATE ${PEMMLE_HEAVY_HEADERS})
    else()
        target_precompile_headers(${name}_objects REUSE_FROM pemmle_pch)
    endif()

    add_library(${name} INTERFACE)
    target_sources(${name} INTERFACE $<TARGET_OBJECTS:${name}_objects>)
    target_link_libraries(${name} INTERFACE pemmle_common)
    foreach(lib IN LISTS ARG_LIBS)
        if(lib MATCHES "^pemmle_")
            target_link_libraries(${name} INTERFACE ${lib})
        else()
            target_link_libraries(${name} INTERFACE $<LINK_ONLY:${lib}>)
        endif()
    endforeach()
endfunction()

# The game's folders call each other freely and are linked together as `pemmle_game`.
add_library(pemmle_game INTERFACE)
target_link_libraries(pemmle_game INTERFACE pemmle_engine)

# pemmle_game_folder(name [LIBS ...]): a library that is part of `pemmle_game`.
function(pemmle_game_folder name)
    pemmle_library(${name} ${ARGN})
    target_link_libraries(pemmle_game INTERFACE ${name})
endfunction()

# pemmle_tests(name [SERIAL] LIBS ...): this folder's tests, as one program.
# Each test runs in a process of its own, in the root of the repository. Those that run the engine do so with the
# guard on what deferred code stores. SERIAL ones run while no other test does, as those that time a server must.
include(GoogleTest)
function(pemmle_tests name)
    cmake_parse_arguments(ARG "SERIAL" "" "LIBS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    if(ARG_LIBS MATCHES "pemmle_(app|game|engine)")
        # The backend's tests have no engine, and the scenarios' games are drivers, which turn the guard on themselves.
        list(APPEND sources ${PROJECT_SOURCE_DIR}/tests/support/guard_stores.cpp)
    endif()
    add_executable(${name} ${sources})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests)
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(${name} PRIVATE pemmle_common GTest::gmock_main ${ARG_LIBS})
    target_precompile_headers(${name} REUSE_FROM pemmle_test_pch)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                         PROPERTIES LABELS "${name}" TIMEOUT 900 RUN_SERIAL ${ARG_SERIAL})
endfunction()

# The target `programs`: all that lands in bin/, without the tests. Call it after every folder was added.
function(pemmle_collect_programs folder)
    if(NOT TARGET programs)
        add_custom_target(programs)
    endif()
    get_directory_property(targets DIRECTORY ${folder} BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
        get_target_property(type ${target} TYPE)
        get_target_property(output ${target} RUNTIME_OUTPUT_DIRECTORY)
        if(type STREQUAL "EXECUTABLE" AND output STREQUAL CMAKE_RUNTIME_OUTPUT_DIRECTORY)
            add_dependencies(programs ${target})
        endif()
    endforeach()
    get_directory_property(children DIRECTORY ${folder} SUBDIRECTORIES)
    foreach(child IN LISTS children)
        pemmle_collect_programs(${child})
    endforeach()
endfunction()
