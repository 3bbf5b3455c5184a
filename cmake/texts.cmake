# Compiles assets/texts into the game, and cuts the screen fonts down to the characters that the texts use.

set(texts_file ${PROJECT_SOURCE_DIR}/assets/texts/texts.json)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${texts_file})
file(READ ${texts_file} texts_json)
file(CONFIGURE OUTPUT ${GENERATED_DIR}/texts_json.h @ONLY CONTENT [[
// Copied from assets/texts/texts.json by the build.
#pragma once

inline constexpr char texts_json[] = R"json(@texts_json@)json";
]])

find_program(HB_SUBSET hb-subset REQUIRED)
set(font_folders /usr/share/fonts /usr/local/share/fonts)
find_file(SCREEN_FONT NotoSansCJK-Bold.ttc PATHS ${font_folders} PATH_SUFFIXES opentype/noto noto-cjk REQUIRED)
find_file(PIXEL_FONT DotGothic16-Regular.ttf PATHS ${font_folders} PATH_SUFFIXES truetype/dotgothic16 TTF REQUIRED)

# ASCII and Latin-1 are kept whole, with the few letters that complete their two cases: CRT mode upper-cases its texts.
# The name table carries the font's licence.
function(subset_font name source face)
    set(subset ${DATA_DIR}/fonts/${name})
    add_custom_command(
        OUTPUT ${subset}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${DATA_DIR}/fonts
        COMMAND ${HB_SUBSET} --font-file=${source} --face-index=${face} --text-file=${texts_file}
                --unicodes+=20-7E,A0-FF,152,153,178 --layout-features=kern --name-IDs=* --output-file=${subset}
        DEPENDS ${texts_file} ${source}
        COMMENT "Subsetting ${name}"
        VERBATIM)
    target_sources(screen_fonts PRIVATE ${subset})
endfunction()

add_custom_target(screen_fonts)
add_dependencies(art screen_fonts)

# Each face of the collection draws the shared Han characters in its own region's forms.
subset_font(screen_jp.otf ${SCREEN_FONT} 0)
subset_font(screen_kr.otf ${SCREEN_FONT} 1)
subset_font(screen_sc.otf ${SCREEN_FONT} 2)
subset_font(screen_tc.otf ${SCREEN_FONT} 3)
subset_font(pixel.ttf ${PIXEL_FONT} 0)
