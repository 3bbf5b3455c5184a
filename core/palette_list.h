/*
 * Defines the colour vocabulary of the game: a small set of key colours that drawing code uses,
 * and a table of palettes that say what each key turns into. A palette has one colour for each
 * role, and the first table entry holds the keys themselves, which is how a key is matched to its
 * role. Everything is a compile-time constant with a single address across the program, so other
 * code can keep pointers to entries instead of copies, as `PaletteChoice` does.
 */
#pragma once

#include <array>
#include <string_view>

#include "engine/color.h"

// The world is drawn in these colours, and the palette pass replaces them by a palette's.
inline constexpr Color key_color_base = rgb(0x000000);
// The key constants have to equal the roles of the first entry in `palette_list`, because
// `palette_color` compares with that entry and not with these names. Dark is 0x0000FF in both
// places; if just one of them changed, `palette_color` would hand this key back unreplaced.
inline constexpr Color key_color_dark = rgb(0x0000FF);
// No two keys may share a value. `palette_color` takes the first role that matches, so if this one
// equalled `key_color_dark`, it would come out as the dark colour.
inline constexpr Color key_color_prim = rgb(0x00FF00);
inline constexpr Color key_color_scnd = rgb(0xFF0000);
inline constexpr Color key_color_drkr = rgb(0xFF00FF);
inline constexpr Color key_color_back = rgb(0x00FFFF);

// Marks the hole in the side background. No palette replaces it.
inline constexpr Color key_color_mask = rgb(0xFFFF00);

// The table fills this struct by position, so the order of the fields is part of its format: five
// colours, the name, then the back colour. Swapping two colour fields would still compile but
// would exchange their roles in every entry. Two roles may share a colour, as base and back do in
// "slimy", so a role cannot be told from a finished colour.
struct Palette {
    Color base;
    Color dark;
    Color prim;
    Color scnd;
    Color drkr;  // also tints the side pattern
    // More than a label: `find_palette` searches by it, and the CRT mode is forced by it. Renaming
    // "slimy" here alone would make `PaletteChoice` start with null pointers. The view does not
    // own its text, so it needs something lasting, such as a literal.
    std::string_view name;
    Color back;  // also fills everything outside the play field

    // The name takes part in the comparison. "8bit crt" and "8bit" have the same six colours and
    // differ by name alone.
    constexpr bool operator==(const Palette&) const = default;
};

// Saves refer to palettes by their place here. The first is never applied: it stands for the level's own palette.
inline constexpr std::array<Palette, 44> palette_list{{
    {rgb(0x000000), rgb(0x0000FF), rgb(0x00FF00), rgb(0xFF0000), rgb(0xFF00FF), "-original-", rgb(0x00FFFF)},
    {rgb(0x8644FF), rgb(0x65DDC2), rgb(0xFFDDA0), rgb(0xFF8DEE), rgb(0xB263FF), "slimy", rgb(0x8644FF)},
    {rgb(0xB263FF), rgb(0xFF8DEE), rgb(0x92DBFF), rgb(0xFFDDA0), rgb(0xFFC2A1), "sugary", rgb(0xFFDDA0)},
    {rgb(0x8925D7), rgb(0xB263FF), rgb(0xFFDDA0), rgb(0xF972A8), rgb(0xF63F9F), "hell", rgb(0xF972A8)},
    {rgb(0x329DFF), rgb(0xFF8DEE), rgb(0x92DBFF), rgb(0xFFE38C), rgb(0x92DBFF), "donut", rgb(0x4FBDFF)},
    {rgb(0x300D80), rgb(0x7300FF), rgb(0xFFF4BF), rgb(0xE899F4), rgb(0x4A07C4), "mortal", rgb(0x300D80)},
    {rgb(0x694EBA), rgb(0x1CC19C), rgb(0xFFE6CA), rgb(0x49F7A6), rgb(0x1CC19C), "froggy", rgb(0x089784)},
    {rgb(0x3067FF), rgb(0x329DFF), rgb(0xFFE6CA), rgb(0x92DBFF), rgb(0x4FBDFF), "rainy", rgb(0x3067FF)},
    {rgb(0x7E99CF), rgb(0x94B6DE), rgb(0xFFE6CA), rgb(0xFFBFD8), rgb(0xFFBFD8), "rust", rgb(0x7E99CF)},
    {rgb(0x994D57), rgb(0xCC5D5F), rgb(0xFFDDA0), rgb(0x59E787), rgb(0x59E787), "avocado", rgb(0x4EC475)},
    {rgb(0x6E06AE), rgb(0xB263FF), rgb(0xFFE6CA), rgb(0x52FFE7), rgb(0x3F0373), "spooky", rgb(0x290748)},
    {rgb(0x994D57), rgb(0xFF5F69), rgb(0x49F7A6), rgb(0xFFE38C), rgb(0xCC5D5F), "bamboo", rgb(0x994D57)},
    {rgb(0x6E06AE), rgb(0x8644FF), rgb(0xFFE6CA), rgb(0xF78A2D), rgb(0x8925D7), "bandit", rgb(0x6E06AE)},
    {rgb(0x0080CA), rgb(0x4FBDFF), rgb(0x52FFE7), rgb(0xFFE38C), rgb(0xFFE38C), "electric", rgb(0x11ADC1)},
    {rgb(0x7300FF), rgb(0xFF72DF), rgb(0x65DDC2), rgb(0xFFE38C), rgb(0x7300FF), "balloon", rgb(0x8644FF)},
    {rgb(0x521B37), rgb(0xD60467), rgb(0xFFCD6C), rgb(0x1CC19C), rgb(0x089784), "traditional", rgb(0x6B243C)},
    {rgb(0x0E0521), rgb(0x7300FF), rgb(0xFF72DF), rgb(0xA4EF33), rgb(0x7300FF), "8bit crt", rgb(0x0E0521)},
    {rgb(0x0E0521), rgb(0x7300FF), rgb(0xFF72DF), rgb(0xA4EF33), rgb(0x7300FF), "8bit", rgb(0x0E0521)},
    {rgb(0x8925D7), rgb(0xB263FF), rgb(0xFFF4BF), rgb(0xA4EF33), rgb(0x59E787), "poisonous", rgb(0x44C23D)},
    {rgb(0x47333A), rgb(0x994D57), rgb(0xFFCD6C), rgb(0x4FBDFF), rgb(0xCFA764), "treasure", rgb(0x47333A)},
    {rgb(0xB263FF), rgb(0xFF8DEE), rgb(0xFFE6CA), rgb(0xFFBFD8), rgb(0xC37FFF), "ink", rgb(0xFFBFD8)},
    {rgb(0x6B243C), rgb(0xCC5D5F), rgb(0xFFCD6C), rgb(0x48CAD8), rgb(0x11ADC1), "hazel", rgb(0x994D57)},
    {rgb(0x994D57), rgb(0x1CC19C), rgb(0xFF8DEE), rgb(0xFFC2A1), rgb(0xFF8DEE), "tea time", rgb(0xFFC2A1)},
    {rgb(0x994D57), rgb(0xFF5F69), rgb(0x59E787), rgb(0xFFCD6C), rgb(0xFF8E66), "combo meals", rgb(0xF9B573)},
    {rgb(0x994D57), rgb(0xCC5D5F), rgb(0x49F7A6), rgb(0xFFCD6C), rgb(0xCC5D5F), "pool", rgb(0x1CC19C)},
    {rgb(0x994D57), rgb(0xFF8E66), rgb(0x48CAD8), rgb(0xFFE66C), rgb(0x48CAD8), "pudding", rgb(0xFFE66C)},
    {rgb(0x0E0521), rgb(0x4C4B78), rgb(0x11ADC1), rgb(0xFFBF3F), rgb(0xFFBF3F), "egyptian", rgb(0x0E0521)},
    {rgb(0x7300FF), rgb(0xFF72DF), rgb(0xFFF4BF), rgb(0x49F7A6), rgb(0xC37FFF), "cosmo", rgb(0x7300FF)},
    {rgb(0x8925D7), rgb(0x1CC19C), rgb(0x52FFE7), rgb(0xFF8DEE), rgb(0xFF72DF), "blossom", rgb(0xE431B8)},
    {rgb(0x7300FF), rgb(0x4FBDFF), rgb(0xFFF4BF), rgb(0xFF8DEE), rgb(0xFF8DEE), "ditto", rgb(0x329DFF)},
    {rgb(0x6E06AE), rgb(0xF63F9F), rgb(0x1CC19C), rgb(0xFF72DF), rgb(0xF972A8), "ukiyoe", rgb(0xFFE6CA)},
    {rgb(0x2A3B5A), rgb(0x578B74), rgb(0xFBF7F3), rgb(0xE5B083), rgb(0xE5B083), "vintage", rgb(0x2A3B5A)},
    {rgb(0x204631), rgb(0x527F39), rgb(0xD7E894), rgb(0xAEC440), rgb(0xAEC440), "gb-vivid", rgb(0x527F39)},
    {rgb(0x33372A), rgb(0x4E553A), rgb(0xBDCF85), rgb(0x758056), rgb(0x616A46), "gb-faded", rgb(0x758056)},
    {rgb(0x1A080E), rgb(0x543246), rgb(0xFFCE9C), rgb(0xCF7862), rgb(0x773A4D), "nero", rgb(0x3D203B)},
    {rgb(0x4C1AFF), rgb(0x31007D), rgb(0xF6FF00), rgb(0xFF31E4), rgb(0x00D0FF), "cyber punk", rgb(0x2A005A)},
    {rgb(0x564756), rgb(0x5ACCA0), rgb(0xE5F7D2), rgb(0x507DBA), rgb(0xE5F7D2), "kindness", rgb(0x507DBA)},
    {rgb(0x0D2B45), rgb(0x36405C), rgb(0xFFD4A3), rgb(0xD08159), rgb(0x8D697A), "slso8", rgb(0x544E68)},
    {rgb(0x74569B), rgb(0x96FBC7), rgb(0xF7FFAE), rgb(0xFFB3CB), rgb(0xD8BFD8), "blessing", rgb(0xFFB3CB)},
    {rgb(0x900C3F), rgb(0xE84A5F), rgb(0xFECEAB), rgb(0xCCAFAF), rgb(0xFF847C), "odd", rgb(0x99B898)},
    {rgb(0x0F0F1B), rgb(0x343651), rgb(0xFAFBF6), rgb(0x565A75), rgb(0x222237), "monochrome", rgb(0x0F0F1B)},
    {rgb(0x000000), rgb(0xFF0000), rgb(0xFFFFFF), rgb(0xFF0000), rgb(0xFFFFFF), "red-white", rgb(0x000000)},
    {rgb(0x2A313B), rgb(0xEAE7D6), rgb(0xBFDC36), rgb(0xFF614C), rgb(0xBFDC36), "haiku", rgb(0x2A313B)},
    {rgb(0x393939), rgb(0x664141), rgb(0xA57B74), rgb(0xB51230), rgb(0xB51230), "crimson", rgb(0x393939)},
}};

// Shown for a level that is not yet open.
inline constexpr Palette palette_locked{rgb(0x8E3BFF), rgb(0xC37FFF), rgb(0xFFBFD8), rgb(0xE899F4),
                                        rgb(0x8E3BFF), "locked",      rgb(0xB263FF)};

// Null when no palette has that name.
constexpr const Palette* find_palette(std::string_view name) {
    // The loop variable has to be a reference: the address returned must be that of the table
    // entry, which outlives the call, and not that of a local copy. If a name occurred twice, the
    // earlier entry would be found.
    for (const Palette& palette : palette_list) {
        if (palette.name == name) return &palette;
    }
    // The locked palette is outside the table, so it has no index that a setting could select, but
    // it can still be found by name.
    return name == palette_locked.name ? &palette_locked : nullptr;
}
