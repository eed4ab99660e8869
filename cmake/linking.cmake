# How the programs are linked.
#
# A program's code is read from its file a page at a time, as it first runs, and stays resident. A release puts each
# function in a section of its own and drops those that nothing calls, keeps one copy of functions whose code is the
# same and whose address nobody takes, and packs the relocations that the loader applies at the start into a few
# bitmaps. Debug builds keep every function for the debugger, and are linked with mold, which is quicker.

find_program(LLD ld.lld-19)
find_program(MOLD mold)

if(CMAKE_BUILD_TYPE STREQUAL "Release" AND LLD)
    add_compile_options(-ffunction-sections)
    add_link_options(-fuse-ld=lld-19 -Wl,--gc-sections -Wl,--icf=safe -Wl,-z,pack-relative-relocs)
elseif(MOLD)
    add_link_options(-fuse-ld=mold $<$<CONFIG:Release>:-Wl,--gc-sections> $<$<CONFIG:Release>:-Wl,--icf=safe>)
endif()
