# The libraries, all from Debian's packages (see packages.txt).

find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(pugixml REQUIRED)
find_package(GTest REQUIRED)

pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image)
pkg_check_modules(FONTS REQUIRED IMPORTED_TARGET freetype2 harfbuzz)
pkg_check_modules(NETTLE REQUIRED IMPORTED_TARGET nettle)
pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)
pkg_check_modules(CURL REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(MICROHTTPD REQUIRED IMPORTED_TARGET libmicrohttpd)
pkg_check_modules(SPDLOG REQUIRED IMPORTED_TARGET spdlog)

# The game opens libcurl only for a request that needs it, so its engine takes curl's headers alone.
add_library(CurlHeaders INTERFACE)
target_include_directories(CurlHeaders INTERFACE ${CURL_INCLUDE_DIRS})

add_library(pemmle_sqlite INTERFACE)
target_link_libraries(pemmle_sqlite INTERFACE SQLiteCpp sqlite3)
