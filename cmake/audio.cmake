# Bakes assets/music and assets/sounds into Ogg files.

pkg_check_modules(SYNTH_SNDFILE REQUIRED IMPORTED_TARGET sndfile)

sources_in(synth_sources tools/synth)
list(FILTER synth_sources EXCLUDE REGEX "/main\\.cpp$")
add_library(synth_core STATIC ${synth_sources})
target_compile_options(synth_core PRIVATE -O2)
target_link_libraries(synth_core PRIVATE fmt::fmt PkgConfig::SYNTH_SNDFILE)
add_executable(synth tools/synth/main.cpp)
target_link_libraries(synth PRIVATE synth_core)
add_executable(music_report tools/music_report/main.cpp)
target_link_libraries(music_report PRIVATE synth_core fmt::fmt)

# Adds a rule for each source, baking it to `folder` of the data, and appends what it makes to `audio_files`.
function(bake_audio folder)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;DEPENDS")
    foreach(source ${arg_SOURCES})
        cmake_path(GET source STEM name)
        set(ogg ${DATA_DIR}/${folder}/${name}.ogg)
        add_custom_command(OUTPUT ${ogg} COMMAND synth ${source} ${ogg} DEPENDS synth ${source} ${arg_DEPENDS}
                           COMMENT "Baking ${folder}/${name}.ogg" VERBATIM)
        list(APPEND audio_files ${ogg})
    endforeach()
    file(MAKE_DIRECTORY ${DATA_DIR}/${folder})
    set(audio_files ${audio_files} PARENT_SCOPE)
endfunction()

# Writes the header that names the effects, touching it only when its text changes.
function(write_sounds_header)
    set(index 0)
    foreach(source ${ARGN})
        cmake_path(GET source STEM name)
        string(APPEND constants "inline constexpr Sound ${name}{${index}, \"${name}\"};\n")
        string(APPEND names "    ${name},\n")
        math(EXPR index "${index} + 1")
    endforeach()
    file(CONFIGURE OUTPUT ${GENERATED_DIR}/audio/sounds.h CONTENT [[
// Generated from the files in assets/sounds.
#pragma once

#include <array>

#include "engine/audio.h"

@constants@
inline constexpr std::array all_sounds{
@names@};
]] @ONLY)
endfunction()

# Writes the header that tells the game where each track resumes: the second of its score's `loop` line, so that the
# score stays the one place that says it.
function(write_music_header)
    set(count 0)
    foreach(source ${ARGN})
        file(STRINGS ${source} loop_line REGEX "^loop ")
        if(loop_line)
            cmake_path(GET source STEM name)
            string(REGEX REPLACE "^track_" "" track ${name})
            string(REGEX REPLACE "^loop +([0-9.]+).*" "\\1" seconds "${loop_line}")
            string(APPEND rows "    {${track}, ${seconds}},\n")
            math(EXPR count "${count} + 1")
        endif()
    endforeach()
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${ARGN})
    file(CONFIGURE OUTPUT ${GENERATED_DIR}/audio/music.h CONTENT [[
// Generated from the loop lines of the files in assets/music.
#pragma once

#include <array>

struct MusicLoop {
    int track;
    double seconds;  // where the track resumes once it has played to its end
};

inline constexpr std::array<MusicLoop, @count@> music_loops{{
@rows@}};
]] @ONLY)
endfunction()

file(GLOB effect_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/sounds/*.sound)
file(GLOB track_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/music/*.score)
file(GLOB track_includes CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/music/*.inc)
bake_audio(sounds SOURCES ${effect_sources})
bake_audio(music SOURCES ${track_sources} DEPENDS ${track_includes})
add_custom_target(audio_data ALL DEPENDS ${audio_files})

write_sounds_header(${effect_sources})
write_music_header(${track_sources})
add_library(sounds INTERFACE)
target_include_directories(sounds INTERFACE ${GENERATED_DIR})

include(GoogleTest)
add_executable(synth_tests tests/tools/synth_test.cpp tests/tools/baked_audio_test.cpp)
target_link_libraries(synth_tests PRIVATE synth_core heard mix sounds fmt::fmt GTest::gtest_main)
target_compile_definitions(synth_tests PRIVATE DATA_FOLDER="${DATA_DIR}"
                                              MUSIC_FOLDER="${PROJECT_SOURCE_DIR}/assets/music")
target_compile_options(synth_tests PRIVATE -O0)
add_dependencies(synth_tests audio_data)
gtest_discover_tests(synth_tests DISCOVERY_MODE PRE_TEST)
