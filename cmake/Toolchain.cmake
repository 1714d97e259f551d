set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# The build folder is laid out like an installation, so the programs find their content the same way in both.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(OUTPACE_CONTENT_DIR ${PROJECT_BINARY_DIR}/share/outpace)

find_program(CCACHE ccache)
if(CCACHE)
    # Relative paths let every checkout of the project share one cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()

# No fused multiply-add: prices and powers are exact single-precision results, the same on every machine.
add_compile_options(-ffp-contract=off -Wall -Wextra -Wno-missing-field-initializers -Werror)
# The standard library of Debian 12 trips this warning itself, in std::stable_sort.
add_compile_options(-Wno-deprecated-declarations)
# Every program carries a build id, which keys what it keeps in the cache folder, such as the car pictures.
add_link_options(-fuse-ld=mold -Wl,--build-id=sha1)

if(OUTPACE_SANITIZE)
    add_compile_options(-fsanitize=address,undefined,fuzzer-no-link -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()
