#pragma once

#include <array>
#include <string_view>

enum Language : int {
    lang_english,
    lang_japanese,
    lang_traditional_chinese,
    lang_simplified_chinese,
    lang_korean,
    lang_french,
    lang_spanish,
};

inline constexpr int language_count = 7;

// The keys of the languages' names in `text_pause`.
inline constexpr std::array<std::string_view, language_count> language_list{
    "english", "japanese", "traditional chinese", "simplified chinese", "korean", "french", "spanish"};

// The same names as CRT mode's pixel font can show them.
inline constexpr std::array<std::string_view, language_count> language_list_p{
    "english p", "japanese p", "traditional chinese p", "simplified chinese p", "korean p", "french p", "spanish p"};

// The texts of assets/texts/texts.json, in UTF-8. They last for the whole run. An unknown key or language throws.
std::string_view text_pause(std::string_view key, int lang);  // menus and options
std::string_view text_game(std::string_view key, int lang);   // battle, pop-ups, tutorial and control legend
std::string_view text_chara(std::string_view key, int lang);  // the characters' names
