#include <gtest/gtest.h>

#include <algorithm>
#include <codecvt>
#include <locale>
#include <map>
#include <nlohmann/json.hpp>

#include "core/fonts.h"
#include "core/texts.h"
#include "texts_json.h"
#include "tools/art/files.h"

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

namespace {

// A subset font at a size in field pixels to the em, with field pixels between its characters that are not blanks.
class Font {
public:
    Font(const std::string& file, float size, double tracking = 0)
        : bytes_(art::read_file(FONT_FOLDER "/" + file)), tracking_(tracking) {
        EXPECT_TRUE(stbtt_InitFont(&info_, reinterpret_cast<const unsigned char*>(bytes_.data()), 0)) << file;
        scale_ = stbtt_ScaleForMappingEmToPixels(&info_, size);
    }

    // Of the widest line. A missing glyph fails the test.
    double width_of(const std::u32string& text) const {
        double widest = 0;
        double line = 0;
        char32_t before = '\n';
        for (char32_t character : text) {
            if (character == '\n') {
                line = 0;
                before = character;
                continue;
            }
            const int glyph = stbtt_FindGlyphIndex(&info_, static_cast<int>(character));
            EXPECT_NE(glyph, 0) << "no glyph for U+" << std::hex << static_cast<int>(character);
            int advance = 0;
            stbtt_GetGlyphHMetrics(&info_, glyph, &advance, nullptr);
            if (before != '\n' && before != ' ' && character != ' ') line += tracking_;
            before = character;
            widest = std::max(widest, line += advance * scale_);
        }
        return widest;
    }

private:
    std::string bytes_;
    double tracking_;
    stbtt_fontinfo info_{};
    double scale_ = 0;
};

std::u32string decoded(const std::string& utf8) {
    return std::wstring_convert<std::codecvt_utf8<char32_t>, char32_t>().from_bytes(utf8);
}

std::u32string upper_cased(std::u32string text) {
    for (char32_t& c : text) {
        if ((c >= U'a' && c <= U'z') || (c >= U'à' && c <= U'þ')) c -= U'a' - U'A';
    }
    return text;
}

bool is_in_sprite_font(const std::string& table, const std::string& key) {
    return table == "chara" || key.ends_with("unlock") || key == "crtmodeunlocked";
}

// Field pixels between a text's start and whatever follows it: a value, the tutorial's picture or the field's edge.
// Lessons without a picture begin 6 px inside the panel's dark middle, and may run to 6 px short of its other side.
double room_for(const std::string& key) {
    constexpr double whole_panel = 120;
    static const std::map<std::string, double> rooms{
        {"scale:", 90},         {"fullscreen:", 84},    {"window shape:", 63},  {"show ads", 80},
        {"tuto1", 58},          {"tuto2", 58},          {"tuto3", whole_panel}, {"tuto4", 68},
        {"tuto5", whole_panel}, {"tuto6", whole_panel}, {"tuto7", whole_panel}, {"cleared", 128}};
    constexpr double menu_row = 88;
    constexpr double across_the_field = 136;  // 4 px from each edge
    if (key == "unsaved" || key == "open twice") return across_the_field;
    return rooms.contains(key) ? rooms.at(key) : menu_row;
}

// Of the size that the widths are measured at, which is that of the menus. The pixel font in CRT mode has one size.
double scale_of(const std::string& key) {
    constexpr double menus = 0.5;
    constexpr double small_print = 0.4;
    return key == "unsaved" || key == "open twice" ? small_print / menus : 1;
}

TEST(ScreenFonts, EveryTextHasItsGlyphsAndFitsItsRoomWithAndWithoutTheCrt) {
    struct Script {
        const char* tag;
        const char* font;
        bool has_pixel_font;
    };
    const Script languages[] = {{"en", "screen_jp.otf", true},     {"ja", "screen_jp.otf", true},
                                {"zh-TW", "screen_tc.otf", false}, {"zh-CN", "screen_sc.otf", false},
                                {"ko", "screen_kr.otf", false},    {"fr", "screen_jp.otf", true},
                                {"es", "screen_jp.otf", true}};
    const auto tables = nlohmann::json::parse(texts_json);
    for (const Script& language : languages) {
        const Font screen_font(language.font, 8);
        const Font crt_font = language.has_pixel_font ? Font("pixel.ttf", 8, pixel_font_tracking / pixel_font_dots)
                                                      : Font(language.font, 9.6f);
        for (const auto& [name, table] : tables.items()) {
            for (const auto& [key, entry] : table.items()) {
                if (is_in_sprite_font(name, key)) continue;
                SCOPED_TRACE(key + " in " + language.tag);
                const std::u32string text = decoded(entry.value(language.tag, entry.at("en").get<std::string>()));
                EXPECT_LE(screen_font.width_of(text) * scale_of(key), room_for(key));
                if (std::ranges::count(language_list, key) > 0) continue;  // CRT mode has its own names for these
                if (language.has_pixel_font) {
                    EXPECT_LE(crt_font.width_of(upper_cased(text)), room_for(key));
                } else {
                    EXPECT_LE(crt_font.width_of(text) * scale_of(key), room_for(key));
                }
            }
        }
    }
}

}  // namespace
