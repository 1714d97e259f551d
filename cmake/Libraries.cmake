# Libraries come from the Debian packages in packages.txt. Header-only ones on the default path (Asio, CLI11, GLM,
# nlohmann/json) need no entry.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(SQLiteCpp REQUIRED)

foreach(library freetype2 glesv2 icu-i18n icu-uc libcrypto libcurl liblzma libmicrohttpd ogg openal sdl2 sqlite3
                stb vorbis vorbisenc vorbisfile yaml-cpp)
    pkg_check_modules(${library} QUIET REQUIRED IMPORTED_TARGET ${library})
endforeach()

find_library(TINYGLTF tinygltf REQUIRED)

# The tests and benchmarks talk to the servers through a client of another make than the game's.
if(OUTPACE_TESTS)
    pkg_check_modules(cpp-httplib QUIET REQUIRED IMPORTED_TARGET cpp-httplib)
endif()
