/*
 * Looks a text up in the embedded JSON by table, key and language, falling back on English.
 */
#include "core/texts.h"

#include <nlohmann/json.hpp>

#include "texts_json.h"

namespace {

// Indexed by `Language`, so the order must match that enum.
constexpr std::array<std::string_view, language_count> language_tags{"en", "ja", "zh-TW", "zh-CN", "ko", "fr", "es"};

// An entry lists only the languages that differ from English.
std::string_view look_up(std::string_view table, std::string_view key, int lang) {
    static const nlohmann::json tables = nlohmann::json::parse(texts_json);
    const nlohmann::json& entry = tables.at(table).at(key);
    const auto translation = entry.find(language_tags.at(lang));
    const nlohmann::json& text = translation != entry.end() ? *translation : entry.at(language_tags[lang_english]);
    // A reference into the static tables: a copied string would die here and leave the returned
    // view dangling.
    return text.get_ref<const std::string&>();
}

}  // namespace

std::string_view text_pause(std::string_view key, int lang) {
    return look_up("pause", key, lang);
}

std::string_view text_game(std::string_view key, int lang) {
    return look_up("game", key, lang);
}

std::string_view text_chara(std::string_view key, int lang) {
    return look_up("chara", key, lang);
}
