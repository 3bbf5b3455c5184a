# The game's executable, its icon, and what `cmake --install` puts on a desktop.

add_executable(bake_icon tools/art/bake_icon.cpp)
target_link_libraries(bake_icon PRIVATE art_sheets)
add_custom_command(
    OUTPUT ${DATA_DIR}/icon.png
    COMMAND bake_icon ${art_folder}/characters.sheet ${DATA_DIR}/icon.png
    DEPENDS bake_icon ${art_folder}/characters.sheet
    COMMENT "Baking the icon"
    VERBATIM)

add_executable(catchfire app/main.cpp ${DATA_DIR}/icon.png)
target_link_libraries(catchfire PRIVATE app backend CLI11::CLI11)
add_dependencies(catchfire audio_data)

# The game looks for its data at ../share/catchfire from its executable, so these two folders are not configurable.
install(TARGETS catchfire DESTINATION bin)
install(DIRECTORY ${DATA_DIR}/ DESTINATION share/catchfire)
install(FILES assets/desktop/catchfire.desktop DESTINATION share/applications)
install(FILES ${DATA_DIR}/icon.png DESTINATION share/icons/hicolor/256x256/apps RENAME catchfire.png)
install(FILES assets/desktop/font-licences.txt assets/desktop/code-licences.txt DESTINATION share/doc/catchfire)

# Tests of the executable itself.
function(add_refusal_test name expected)
    add_test(NAME CommandLine.${name} COMMAND ${PROJECT_SOURCE_DIR}/tests/app/expect_refusal.sh ${expected} ${ARGN})
endfunction()
add_refusal_test(AnUnknownArgumentShowsTheUsage "Usage:" $<TARGET_FILE:catchfire> --frobnicate)
add_refusal_test(NoDisplayIsExplained "no usable display" env SDL_VIDEODRIVER=none $<TARGET_FILE:catchfire>)
