# The game, its tools and its tests.

pkg_check_modules(PLATFORM REQUIRED IMPORTED_TARGET sdl2 SDL2_ttf epoxy openal sndfile)
find_package(Threads REQUIRED)

# One library for each folder, linking only those below it.
function(add_layer name)
    sources_in(sources ${name})
    list(FILTER sources EXCLUDE REGEX "/engine/backend/|/app/main\\.cpp$|/bot_tactics\\.cpp$")
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()

add_layer(engine fmt::fmt sanitizers)
add_layer(services engine nlohmann_json::nlohmann_json)
add_layer(core services art sounds)
add_layer(combat core)
add_layer(flow combat)
add_layer(bosses flow)
add_layer(app bosses)

sources_in(backend_sources engine/backend)
add_library(backend STATIC ${backend_sources})
target_link_libraries(backend PUBLIC engine PRIVATE PkgConfig::PLATFORM Threads::Threads)

file(GLOB shader_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/shaders/*)
foreach(source ${shader_sources})
    cmake_path(GET source FILENAME name)
    configure_file(${source} ${DATA_DIR}/shaders/${name} COPYONLY)
endforeach()

# The bot's tactics for a fight live with its boss, in bot_tactics.cpp; the harness lists those that it finds, the
# common ones last.
file(GLOB tactics_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/bosses/*/bot_tactics.cpp)
list(SORT tactics_sources)
list(FILTER tactics_sources EXCLUDE REGEX "/bosses/common/")
list(APPEND tactics_sources ${PROJECT_SOURCE_DIR}/bosses/common/bot_tactics.cpp)
list(LENGTH tactics_sources tactics_count)
set(tactics_declarations "")
set(tactics_entries "")
foreach(source ${tactics_sources})
    cmake_path(GET source PARENT_PATH folder)
    cmake_path(GET folder FILENAME boss)
    string(APPEND tactics_declarations "extern const Tactics& ${boss}_tactics;\n")
    string(APPEND tactics_entries "        &${boss}_tactics,\n")
endforeach()
file(CONFIGURE OUTPUT ${GENERATED_DIR}/bot/tactics_list.cpp CONTENT [[
// Written by the build from the bot_tactics.cpp files that it found.
#include <array>

#include "tools/harness/bot/tactics.h"

@tactics_declarations@
std::span<const Tactics* const> all_tactics() {
    static const std::array<const Tactics*, @tactics_count@> found{{
@tactics_entries@    }};
    return found;
}
]] @ONLY)

sources_in(harness_sources tools/harness)
add_library(harness STATIC ${harness_sources} ${tactics_sources} ${GENERATED_DIR}/bot/tactics_list.cpp)
target_link_libraries(harness PUBLIC app backend)

add_executable(playtest tools/playtest/main.cpp)
target_link_libraries(playtest PRIVATE harness CLI11::CLI11)
add_test(NAME Playtest.TheCampaignUnlocksEverything COMMAND playtest --campaign --pilot bot --top-up)
# Nothing but a boss's own files names anything of it, so that it can go with them.
add_test(NAME Bosses.NoneIsNamedOutsideItsOwnFiles COMMAND ${PROJECT_SOURCE_DIR}/tools/check_bosses_apart.sh)
add_test(NAME Bosses.TheCheckFindsEveryWayOfNamingABoss COMMAND ${PROJECT_SOURCE_DIR}/tests/tools/bosses_apart_test.sh)

include(GoogleTest)
sources_in(test_sources tests)
list(FILTER test_sources EXCLUDE REGEX "/tests/tools/")
add_executable(catchfire_tests ${test_sources})
target_link_libraries(catchfire_tests PRIVATE harness GTest::gtest_main PkgConfig::PLATFORM)
add_dependencies(catchfire_tests audio_data)
set_source_files_properties(tests/core/music_test.cpp PROPERTIES COMPILE_DEFINITIONS DATA_FOLDER="${DATA_DIR}")
# Assertions take long to optimise and no time to run.
target_compile_options(catchfire_tests PRIVATE -O0)
gtest_discover_tests(catchfire_tests DISCOVERY_MODE PRE_TEST)

find_package(benchmark REQUIRED)
add_executable(frame_benchmark tools/benchmark/frame_benchmark.cpp tests/support/battle.cpp)
target_link_libraries(frame_benchmark PRIVATE harness benchmark::benchmark)

add_executable(frame_pacing tools/pacing/main.cpp)
target_link_libraries(frame_pacing PRIVATE harness CLI11::CLI11)
add_dependencies(frame_pacing audio_data)

add_library(mix STATIC tools/mix/mix.cpp)
target_link_libraries(mix PUBLIC synth_core)
add_executable(fight_mix tools/mix/main.cpp)
target_link_libraries(fight_mix PRIVATE mix app CLI11::CLI11)
target_compile_definitions(fight_mix PRIVATE DATA_FOLDER="${DATA_DIR}"
                                             MUSIC_FOLDER="${PROJECT_SOURCE_DIR}/assets/music")
add_dependencies(fight_mix audio_data)
add_library(heard STATIC tools/heard/heard.cpp)
target_link_libraries(heard PUBLIC synth_core)
add_executable(music_heard tools/heard/main.cpp)
target_link_libraries(music_heard PRIVATE heard mix CLI11::CLI11 fmt::fmt)
target_compile_definitions(music_heard PRIVATE DATA_FOLDER="${DATA_DIR}"
                                               MUSIC_FOLDER="${PROJECT_SOURCE_DIR}/assets/music")
add_dependencies(music_heard audio_data)
add_executable(mix_tests tests/tools/mix_test.cpp tests/tools/heard_test.cpp)
target_link_libraries(mix_tests PRIVATE mix heard GTest::gtest_main)
gtest_discover_tests(mix_tests DISCOVERY_MODE PRE_TEST)

add_executable(menu_shots tools/menu_shots/main.cpp)
target_link_libraries(menu_shots PRIVATE harness CLI11::CLI11)
