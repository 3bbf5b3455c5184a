option(CATCHFIRE_WERROR "Treat warnings as errors" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
set(CMAKE_CXX_FLAGS_SANITIZE "-O1 -g1")

# Without fused multiply-adds a seed gives the same fight on every processor.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -ffp-contract=off)
if(CATCHFIRE_WERROR)
    add_compile_options(-Werror)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# The game and its tests link this. The asset tools don't, so that a sanitized build bakes at full speed.
add_library(sanitizers INTERFACE)
if(CMAKE_BUILD_TYPE STREQUAL "Sanitize")
    set(sanitize -fsanitize=address,undefined,float-cast-overflow,float-divide-by-zero -fno-sanitize-recover=all)
    target_compile_options(sanitizers INTERFACE ${sanitize} -fno-omit-frame-pointer)
    target_compile_definitions(sanitizers INTERFACE _GLIBCXX_ASSERTIONS)
    target_link_options(sanitizers INTERFACE ${sanitize})
    target_sources(sanitizers INTERFACE ${PROJECT_SOURCE_DIR}/cmake/keep_libraries_loaded.cpp)
endif()

# Sets `out` to every source file below `folder`.
function(sources_in out folder)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    set(${out} ${found} PARENT_SCOPE)
endfunction()
