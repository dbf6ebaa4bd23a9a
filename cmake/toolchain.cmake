# Compiler, cache and linker settings shared by every target.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# Assets that the build makes (the sounds) land here; the game looks here after assets/.
set(COG_GENERATED_DIR ${PROJECT_BINARY_DIR}/generated)

find_program(CCACHE ccache)
if(CCACHE)
    # Relative paths let several checkouts share one cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# -Wrestrict misfires inside std::string with g++ 12. Contraction is off so that a seed replays
# the same game on every processor. The game is built with g++; clang builds only the fuzz targets, where
# its warnings are shown but do not stop the build.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -ffp-contract=off)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options(-Werror -Wno-restrict)
endif()

add_library(cog_common INTERFACE)
target_include_directories(cog_common INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_compile_definitions(cog_common INTERFACE GLM_FORCE_CTOR_INIT GLM_FORCE_PURE)
target_link_libraries(cog_common INTERFACE fmt::fmt Threads::Threads)
