# Bakes assets/art into the atlas and one header per sheet.

find_package(Threads REQUIRED)
pkg_check_modules(RSVG REQUIRED IMPORTED_TARGET librsvg-2.0>=2.52 cairo)

add_library(art_sheets STATIC
    tools/art/atlas.cpp tools/art/directives.cpp tools/art/files.cpp tools/art/picture.cpp tools/art/sheet.cpp
    tools/art/svg.cpp)
target_link_libraries(art_sheets PUBLIC PkgConfig::RSVG fmt::fmt Threads::Threads)

add_executable(bake_art tools/art/bake_art.cpp)
target_link_libraries(bake_art PRIVATE art_sheets)

add_executable(contact_sheet tools/art/contact_sheet.cpp tools/art/contact_page.cpp)
target_link_libraries(contact_sheet PRIVATE art_sheets CLI11::CLI11)

add_library(colour_vision STATIC tools/art/colour_vision.cpp)

# Tells hostile bullets from their friend looks, in numbers: see docs/sprites.md.
add_executable(bullet_contrast tools/art/bullet_contrast.cpp tools/art/drawn_look.cpp)
target_link_libraries(bullet_contrast PRIVATE art_sheets colour_vision CLI11::CLI11)

add_executable(shot_strip tools/art/shot_strip.cpp)
target_link_libraries(shot_strip PRIVATE colour_vision fmt::fmt CLI11::CLI11)

set(art_folder ${PROJECT_SOURCE_DIR}/assets/art)
file(GLOB_RECURSE art_sheet_files CONFIGURE_DEPENDS ${art_folder}/*.sheet)
file(GLOB_RECURSE art_svg_files CONFIGURE_DEPENDS ${art_folder}/*.svg)

# A sheet that is gone takes its header along before anything is compiled, so that an include left behind fails in
# this build and not only in the next. The bake removes them too, but only once the build has planned its work.
file(GLOB_RECURSE baked_headers ${GENERATED_DIR}/art/*.h)
foreach(header IN LISTS baked_headers)
    file(RELATIVE_PATH name ${GENERATED_DIR}/art ${header})
    cmake_path(REPLACE_EXTENSION name .sheet)
    if(NOT EXISTS ${art_folder}/${name})
        file(REMOVE ${header})
    endif()
endforeach()

set(art_code ${GENERATED_DIR}/art/sprite_data.cpp)
foreach(sheet IN LISTS art_sheet_files)
    file(RELATIVE_PATH name ${art_folder} ${sheet})
    cmake_path(REPLACE_EXTENSION name .h)
    list(APPEND art_code ${GENERATED_DIR}/art/${name})
endforeach()

# The bake leaves unchanged files alone, and Ninja then spares whatever depends on them.
add_custom_command(
    OUTPUT ${art_code} ${DATA_DIR}/atlas.png
    COMMAND bake_art ${art_folder} ${GENERATED_DIR}/art ${DATA_DIR}/atlas.png ${art_sheet_files}
    DEPENDS bake_art ${art_sheet_files} ${art_svg_files}
    COMMENT "Baking the art"
    VERBATIM)

# Whatever links this is compiled after the headers have been written.
add_library(art STATIC ${art_code})

include(GoogleTest)
add_executable(art_tests tests/tools/art_test.cpp tests/tools/colour_vision_test.cpp tests/tools/screen_fonts_test.cpp)
target_link_libraries(art_tests PRIVATE art art_sheets colour_vision nlohmann_json::nlohmann_json GTest::gtest_main)
target_compile_definitions(art_tests PRIVATE FONT_FOLDER="${DATA_DIR}/fonts")
target_compile_options(art_tests PRIVATE -O0)
gtest_discover_tests(art_tests DISCOVERY_MODE PRE_TEST)

# Every hostile bullet must stay apart from its friend look in every palette, also for colour-blind players. The
# prototype objects never appear in the game.
set(contrast_sheets ${art_sheet_files})
list(FILTER contrast_sheets EXCLUDE REGEX "/prototype\\.sheet$")
file(GLOB_RECURSE contrast_code CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/bosses/*.cpp ${PROJECT_SOURCE_DIR}/combat/*.cpp)
list(FILTER contrast_code EXCLUDE REGEX "/prototype/|/bot_tactics\\.cpp$")
list(TRANSFORM contrast_code PREPEND "--source=")
add_test(NAME Art.HostileAndFriendLooksApartInEveryPalette
         COMMAND bullet_contrast ${contrast_sheets} ${contrast_code} --as-made --check friends)

# The measure must catch a pair whose bands differ while one look's ring is the other's body: the shogun's throwing star
# beside a friend's star in ukiyoe, as a player with deuteranopia sees them.
set(crossed_rings ${PROJECT_SOURCE_DIR}/tests/tools/sheets/crossed_rings.sheet --palette ukiyoe)
add_test(NAME Art.CrossedRingsPassBandByBand COMMAND bullet_contrast ${crossed_rings} --check friends)
add_test(NAME Art.CrossedRingsFailRingAgainstBody COMMAND bullet_contrast ${crossed_rings} --check rings)
set_tests_properties(Art.CrossedRingsFailRingAgainstBody PROPERTIES PASS_REGULAR_EXPRESSION
                     "ukiyoe +deuteranopia +rings +0\\.[0-9]+ +dark ring / s_star_projectile_friend:")

# A friend mostly of the ring's colour is no foe's ring when it is an outline around a broad hole; base in thin lines is
# no hole.
set(hollow_friends ${PROJECT_SOURCE_DIR}/tests/tools/sheets/hollow_friends.sheet --palette ukiyoe --check rings --all)
add_test(NAME Art.HollowFriendPassesRingAgainstBody COMMAND bullet_contrast ${hollow_friends})
set_tests_properties(Art.HollowFriendPassesRingAgainstBody PROPERTIES PASS_REGULAR_EXPRESSION
                     "ukiyoe +deuteranopia +rings +1\\.[0-9]+ +dark ring / s_bun_projectile_friend: 5[0-9]% .* hole of 4[0-9]%")
add_test(NAME Art.ThinLinedFriendFailsRingAgainstBody COMMAND bullet_contrast ${hollow_friends})
set_tests_properties(Art.ThinLinedFriendFailsRingAgainstBody PROPERTIES PASS_REGULAR_EXPRESSION
                     "ukiyoe +deuteranopia +rings +0\\.[0-9]+ +dark ring / s_stripes_projectile_friend: .* hole of 0%")

# A pickup's edge is all its outline, and where prim is the grey of the hostiles' ring that edge alone is most of a small
# pickup: one that keeps the rest base is as far as the palette lets it be, one with prim inside could be farther.
set(outlined_pickups ${PROJECT_SOURCE_DIR}/tests/tools/sheets/outlined_pickups.sheet --palette ukiyoe --check rings)
add_test(NAME Art.HollowPickupPassesAsFarAsThePaletteLets COMMAND bullet_contrast ${outlined_pickups}
                                                                  --pickup=s_hollow_drop)
set_tests_properties(Art.HollowPickupPassesAsFarAsThePaletteLets PROPERTIES PASS_REGULAR_EXPRESSION
                     "rings: 0 failing, 1 palette-limited \\(ukiyoe 1\\)")
add_test(NAME Art.FilledPickupFailsShortOfThePalettesBound COMMAND bullet_contrast ${outlined_pickups}
                                                                   --pickup=s_filled_drop)
set_tests_properties(Art.FilledPickupFailsShortOfThePalettesBound PROPERTIES PASS_REGULAR_EXPRESSION
                     "ukiyoe +deuteranopia +rings +0\\.[0-9]+ +dark ring / s_filled_drop: .* makes 0\\.8[78]")

# The same as the game draws them: turned, through the CRT filter, among hearts, pickups and the player's shots, no
# friend mostly the colour of the hostiles' ring, and seen on the field, the boss, the lettering and the Break's aura;
# every `_projectile` of the characters is a shot. Its figures are in docs/sprites.md.
file(STRINGS ${art_folder}/characters.sheet player_shots REGEX "^sprite s_[a-z_]+_projectile$")
list(TRANSFORM player_shots REPLACE "^sprite " "--shot=")
add_test(NAME Art.HostileLooksSeenAndApartAsDrawn
         COMMAND bullet_contrast ${contrast_sheets} ${contrast_code} --shot=s_projectile_heart ${player_shots}
                 --pickup=s_drop --pickup=s_drop_shield --aura=s_chainhigh_fire)
