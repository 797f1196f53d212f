# Compiler settings that every target shares. They are the same everywhere so that one precompiled header serves all.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_LINK_DEPENDS_NO_SHARED ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/lib)

# The packs do not depend on compiler settings, so all presets share them. Programs find them at ../../content.
cmake_path(GET CMAKE_BINARY_DIR PARENT_PATH BRAKENHOLD_BUILD_ROOT)
set(BRAKENHOLD_CONTENT_DIR ${BRAKENHOLD_BUILD_ROOT}/content)

# Battle numbers depend on exact rounding: no fused multiply-add.
add_compile_options(-ffp-contract=off -pthread -fno-semantic-interposition)
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # g++ 12 reports overlaps and overflows that are not there in optimised std::string code.
    add_compile_options(-Wno-restrict -Wno-stringop-overflow -Wno-stringop-overread -Wno-array-bounds
                        -Wno-maybe-uninitialized)
endif()
add_link_options(-pthread)

set(BRAKENHOLD_SANITIZERS "" CACHE STRING "The value of -fsanitize=, or empty for none")
if(BRAKENHOLD_SANITIZERS)
    add_compile_options(-fsanitize=${BRAKENHOLD_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${BRAKENHOLD_SANITIZERS})
else()
    # A library that uses what it does not depend on fails to link.
    add_link_options(LINKER:--no-undefined)
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # Without the inode cache, every compilation would digest the precompiled header anew.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_INODECACHE=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
    add_compile_options(-fpch-preprocess)
endif()

include_directories(${CMAKE_SOURCE_DIR})
find_package(PkgConfig REQUIRED)
