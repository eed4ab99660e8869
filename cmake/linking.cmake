# How the programs are linked, and in what order a release lays out its code.
#
# A program's code is read from its file a page at a time, as it first runs, and stays resident. A release puts each
# function in a section of its own and lays out first, in the order of cmake/function-order.txt, the functions that a
# session of play runs; what only a rare path calls stays together behind them and is never read in. It drops the
# code that nothing calls, keeps one copy of functions whose code is the same and whose address nobody takes, and packs
# the relocations that the loader applies at the start into a few bitmaps. Debug builds keep every function for the
# debugger, and are linked with mold, which is quicker.
#
# scripts/order-functions writes the order anew from a build configured with PEMMLE_RECORD_CALLS (the `record` preset),
# whose programs note each function as it first runs. A function that the order does not name is laid out after those
# that it does, so an order that is out of date costs memory, never correctness.

set(PEMMLE_RECORD_CALLS OFF CACHE BOOL "Build programs that note which functions run, for scripts/order-functions")
set(PEMMLE_FUNCTION_ORDER ${PROJECT_SOURCE_DIR}/cmake/function-order.txt)

find_program(LLD ld.lld-19)
find_program(MOLD mold)

# Clang is told where lld is; GCC would know it only by its plain name, often an older lld, and links with mold.
if(CMAKE_BUILD_TYPE STREQUAL "Release" AND LLD AND CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    add_compile_options(-ffunction-sections)
    add_link_options(--ld-path=${LLD} -Wl,--gc-sections -Wl,--icf=safe -Wl,-z,pack-relative-relocs)
    if(NOT PEMMLE_RECORD_CALLS)
        add_link_options(-Wl,--symbol-ordering-file=${PEMMLE_FUNCTION_ORDER} -Wl,--no-warn-symbol-ordering)
    endif()
elseif(MOLD)
    add_link_options(-fuse-ld=mold $<$<CONFIG:Release>:-Wl,--gc-sections> $<$<CONFIG:Release>:-Wl,--icf=safe>)
endif()

if(PEMMLE_RECORD_CALLS)
    add_library(pemmle_record_calls STATIC ${PROJECT_SOURCE_DIR}/cmake/record_calls.cpp)
    link_libraries(pemmle_record_calls)
    # Set after the recorder is made, so that its own code calls nothing.
    add_compile_options(-fsanitize-coverage=func,trace-pc-guard)
endif()

# pemmle_relink_on_new_order(folder): every program in the folder and below is linked again when the order changes.
function(pemmle_relink_on_new_order folder)
    get_directory_property(targets DIRECTORY ${folder} BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
        get_target_property(type ${target} TYPE)
        if(type STREQUAL "EXECUTABLE")
            set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${PEMMLE_FUNCTION_ORDER})
        endif()
    endforeach()
    get_directory_property(children DIRECTORY ${folder} SUBDIRECTORIES)
    foreach(child IN LISTS children)
        pemmle_relink_on_new_order(${child})
    endforeach()
endfunction()
