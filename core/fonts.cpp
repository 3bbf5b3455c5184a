/*
 * Ties each sprite font to the characters its pictures show, and chooses a font file for longer
 * texts by language. Languages without a pixel font fall back to their screen font in CRT mode,
 * with a larger size to make up for it.
 */
#include "core/fonts.h"

#include "art/fonts.h"

namespace {

constexpr std::string_view digits = "01234567890";
constexpr std::string_view letters = "abcdefghijklmnopqrstuvwxyz,.!?-1234567890";
// The order of the characters has to follow that of the sprite's pictures, so a new one needs its
// picture in the same place.
constexpr std::string_view letters_and_kana =
    "abcdefghijklmnopqrstuvwxyz,.!?-1234567890:→←/"
    "あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほまみむめもやゐゆゑよらりるれろわをん"
    "゛゜ー'。、ぁぃぅぇぉゃゅょっがぎぐげござじずぜぞだぢづでどばびぶべぼぱぴぷぺぽ＠＿（）ö";
// Leaves out everything from "＠" on. Both `find` and `substr` count bytes, so characters of
// several bytes are not cut apart.
constexpr std::string_view colored_letters_and_kana = letters_and_kana.substr(0, letters_and_kana.find("＠"));

// Names for the font's yes-or-no argument, which would say nothing as a bare true or false.
constexpr bool proportional = true;
constexpr bool fixed = false;

// Kana drawn in strokes of one pixel need two pixels between them, where letters of two pixels need one.
constexpr int kana_cell = 9;

constexpr int screen_font_size = 64;
constexpr int pixel_font_size = 16;

}  // namespace

// The `extern` declarations in the header give these constants external linkage. Without that
// include, each would be private to this file.
constexpr SpriteFont fo_zef_s{s_fo_zef_s, digits, proportional, 0};
constexpr SpriteFont fo_zef_m{s_fo_zef_m, digits, proportional, 0};
constexpr SpriteFont fo_zef_l{s_fo_zef_l, digits, proportional, 0};
constexpr SpriteFont fo_velvetdrop_small{s_fo_velvetdrop_small, letters_and_kana, fixed, -1, kana_cell};
constexpr SpriteFont fo_velvetdrop_small_color{s_fo_velvetdrop_small_color, colored_letters_and_kana, fixed, -1,
                                               kana_cell};
constexpr SpriteFont fo_velvetdrop_mid{s_fo_velvetdrop_mid, letters, proportional, -1};
constexpr SpriteFont fo_velvetdrop_mid_color{s_fo_velvetdrop_mid_color, letters, proportional, -1};
constexpr SpriteFont fo_velvetdrop_mid_outline{s_fo_velvetdrop_mid_outline, letters, proportional, -1};
constexpr SpriteFont fo_velvetdrop{s_fo_velvetdrop, "abcdefghijklmnopqrstuvwxyz,.!?★1234567890-", fixed, 0};
// This sprite has its characters in an order of its own, so it cannot share the string above.
constexpr SpriteFont fo_velvetdrop_outline{s_fo_velvetdrop_outline, "anhcreuvlmygxi!k.?3pt6s0o,d8-w2fq★495j17bz", fixed,
                                           -3};
// The one font here with capitals, and it has no digits.
constexpr SpriteFont fo_vokex{s_fo_vokex, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz-.!", proportional, -1};

// One typeface, in the letter forms of each region.
ScreenFont font_nopixel(Language lang) {
    switch (lang) {
        case lang_traditional_chinese: return {"screen_tc.otf", screen_font_size};
        case lang_simplified_chinese: return {"screen_sc.otf", screen_font_size};
        case lang_korean: return {"screen_kr.otf", screen_font_size};
        // Any language not named above, English and French among them, shares this file with
        // Japanese.
        default: return {"screen_jp.otf", screen_font_size};
    }
}

// Kana are drawn in strokes one dot thick, which the filter's blur would wash away. Letters and kanji have stems of
// two.
ScreenFont font_pixel(Language lang) {
    // Lets callers ask for any language without checking first.
    if (!has_pixel_font(lang)) return font_nopixel(lang);
    return {"pixel.ttf", pixel_font_size, false, pixel_font_tracking, lang == lang_japanese};
}

// A text of size 10 becomes 12 in Chinese or Korean, and stays 10 elsewhere.
double font_pixel_ratio(Language lang) {
    return has_pixel_font(lang) ? 1 : 1.2;
}

// Lists the exceptions, so a language added later counts as having a pixel font until it is named
// here.
bool has_pixel_font(Language lang) {
    return lang != lang_traditional_chinese && lang != lang_simplified_chinese && lang != lang_korean;
}
