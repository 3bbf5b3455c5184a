/*
 * Holds the lettering of the menus to the space it has, in each language. Menu pages are driven by
 * a MenuPlayer, and what they drew is read back from the global draw_list, so a check sees the
 * last frame alone, and a frame must run between a change of settings and the check. Sprite font
 * texts are also measured straight from the text tables, without a menu. The expectations are
 * non-fatal, so a run goes on to report further misfits.
 */
#include "core/fonts.h"
#include "core/settings.h"
#include "core/window.h"
#include "engine/draw_list.h"
#include "flow/menu/credits.h"
#include "tests/flow/menu_player.h"

namespace {

// A piece of lettering on one row, in room pixels.
struct Span {
    std::string text;
    double left, right, y;
};

// The last frame's labels, and the glyphs of its small sprite font.
struct Lettering {
    std::vector<Span> labels, glyphs;

    // A command holds one kind of draw at a time, so at most one of the two tests succeeds. Other
    // kinds, such as filled quads, match neither and are passed over.
    Lettering() {
        for (const DrawCommand& command : draw_list.commands) {
            if (const auto* text = std::get_if<TextDraw>(&command)) add(*text);
            if (const auto* sprite = std::get_if<SpriteDraw>(&command)) add(*sprite);
        }
    }

    void add(const TextDraw& draw) {
        // The draw holds only a start and a length into draw_list.characters, so the text has to
        // be copied out before the list is refilled.
        const std::string text = draw_list.characters.substr(draw.start, draw.length);
        // Fonts that are not smooth are placed and measured in dots. With two dots a pixel, a
        // centred text 80 dots wide at x 144, at a style scale of 1, comes to x 72 and a width of
        // 40, hence to a span from 52 to 92.
        const double shrink = draw.font.smooth ? 1 : 1 / pixel_font_dots;
        const Vec at = draw.at * shrink;
        const double width = text_width(draw.font, text) * draw.style.xscale * shrink;
        const double left = at.x - (draw.style.halign == HAlign::center ? width / 2 : 0);
        labels.push_back({text, left, left + width, at.y});
    }

    void add(const SpriteDraw& draw) {
        const auto frames = fo_velvetdrop_small.glyphs->frames;
        // Compared by address, so a sprite counts only if it is one of this font's own frames, not
        // if it merely looks alike.
        if (std::ranges::none_of(frames, [&](const SpriteFrame& frame) { return &frame == draw.picture; })) return;
        // Kana in CRT mode are drawn at the texts' resolution; nothing else in the menus draws the font enlarged.
        const double shrink = draw.xscale == pixel_font_dots ? 1 / pixel_font_dots : 1;
        // The offset of the ink is enlarged with the glyph, but the width is taken as it is, being
        // in room pixels already: x 40, left 3 and a scale of 2 give (40 + 6) / 2 = 23, and a
        // picture 7 wide ends at 30.
        const double left = (draw.x + draw.left * draw.xscale) * shrink;
        glyphs.push_back({"a glyph", left, left + draw.picture->width, draw.y * shrink + 4});
    }
};

// Checks the last frame: spans keep `margin` pixels from both sides of the field, labels have some
// width, and no label crosses a glyph on its row. Labels are not compared with each other. At
// least one label is required, since a page that drew nothing would pass all the rest; glyphs may
// be absent.
void expect_tidy(double margin) {
    const Lettering seen;
    EXPECT_FALSE(seen.labels.empty());
    for (const auto* spans : {&seen.labels, &seen.glyphs}) {
        for (const Span& span : *spans) {
            EXPECT_GE(span.left, margin) << span.text;
            EXPECT_LE(span.right, level_width - margin) << span.text << " at y " << span.y;
        }
    }
    for (const Span& label : seen.labels) {
        EXPECT_GT(label.right, label.left) << "an empty label at y " << label.y;
        for (const Span& glyph : seen.glyphs) {
            // Rows count as the same when their y differ by less than 5. The strict comparisons
            // let spans touch: a glyph that ends at 50 beside a label that starts at 50 passes.
            const bool same_row = std::abs(glyph.y - label.y) < 5;
            EXPECT_FALSE(same_row && glyph.left < label.right && label.left < glyph.right) << label.text;
        }
    }
}

// Expects the main page to be open and goes back to it at the end, so that it can be called again
// for the next language. The first frame redraws the page under the settings just made.
void check_pages(MenuPlayer& player) {
    constexpr double board_rim = 14;
    player.run();
    expect_tidy(board_rim);

    player.choose(pause_item_option);
    player.choose(option_item_language);
    // The list has one row more than there are languages, so row runs up to language_count itself.
    // Each move ends with a frame, which gives the next check a new picture.
    for (int row = 0; row <= language_count; ++row, player.move(1)) expect_tidy(0);
    player.move(-language_count);
    player.confirm();
    expect_tidy(0);
    player.choose(option_item_back);
}

// At one window pixel to a room pixel and with no margin round the field, every text is drawn in room coordinates.
TEST(MenuLayout, EveryPageFitsTheFieldInEveryLanguageWithAndWithoutTheCrt) {
    for (const OsKind os : {os_kind_linux, os_kind_android}) {
        MenuPlayer player({.os = os, .display_size = {level_width, level_height}, .render = true});
        progress.crtmode_unlocked = true;
        // Replaces the page that was made before CRT mode was unlocked.
        player.menu().option_page = {};
        settings.screen_pixel_size = 1;
        for (const bool crt : {false, true}) {
            for (int lang = 0; lang < language_count; ++lang) {
                SCOPED_TRACE(testing::Message() << "system " << os << ", language " << lang << ", CRT " << crt);
                settings.lang = static_cast<Language>(lang);
                settings.crt_enabled = crt;
                settings.screen_shape_type = screen_shape_vertical;
                // The window is sized while the shape is still vertical. The change to square
                // after it is not applied to the window, so one window pixel stays one room pixel
                // while the longer name is measured.
                change_window_size();
                settings.screen_shape_type = screen_shape_square;  // only for its name, which is the longest
                check_pages(player);
            }
        }
    }
}

// Fitting is not enough: a text may be narrow and still hold a character for which the font has no
// glyph.
void expect_fits(const SpriteFont& font, std::string_view text, double room) {
    EXPECT_TRUE(can_draw(font, text)) << text;
    EXPECT_LE(text_width(font, text), room) << text;
}

TEST(MenuLayout, SpriteFontTextsHaveTheirGlyphsAndFitTheirPanels) {
    constexpr double panel_inside = 132;
    constexpr double title_inside = 130;
    for (int lang = 0; lang < language_count; ++lang) {
        for (const char* key : {"levelunlock", "paletteunlock", "charaunlock", "newunlock", "gamecleared"}) {
            // The dashes are measured with the title, so the words themselves have less than
            // title_inside.
            expect_fits(fo_velvetdrop_small_color, '-' + std::string(text_game(key, lang)) + '-', title_inside);
        }
        for (const char* key : {"palette title", "option title", "credit title", "horizontal", "vertical", "square"}) {
            expect_fits(fo_velvetdrop_small, text_pause(key, lang), panel_inside);
        }
        for (const CharacterData& character : character_data) {
            expect_fits(fo_velvetdrop_small, text_chara(character.name_key, lang), panel_inside);
        }
        expect_fits(fo_velvetdrop_small, text_game("crtmodeunlocked", lang), panel_inside);
    }
    for (const BossData& boss : boss_data) expect_fits(fo_velvetdrop_mid, boss.name, result_panel_size.x - 4);
    for (const Palette& palette : palette_list) expect_fits(fo_velvetdrop_small, palette.name, 84);
    expect_fits(fo_velvetdrop_small, credit_text, level_width);
}

// The ink of each glyph that a line draws, in order: its left and right edges, and whether it is kana.
struct Ink {
    double left, right;
    bool kana;
};

// Draws one line and reads its glyphs back from the draw list, which is emptied before, so that
// nothing else is counted, and again after. The line must come out as sprites alone, as std::get
// throws on any other command.
std::vector<Ink> glyph_inks(const SpriteFont& font, std::string_view line) {
    draw_list.commands.clear();
    draw_text(font, line, {});
    std::vector<Ink> inks;
    for (const DrawCommand& command : draw_list.commands) {
        const auto& glyph = std::get<SpriteDraw>(command);
        inks.push_back({glyph.x + glyph.left, glyph.x + glyph.left + glyph.picture->width, false});
    }
    draw_list.commands.clear();
    for (Ink& ink : inks) {
        // Spaces have no ink, so they are skipped to keep characters and inks in step: in "a b"
        // the second ink belongs to b.
        std::string_view character = take_character(line);
        while (character == " ") character = take_character(line);
        // In UTF-8, hiragana and katakana take three bytes, the first of them 0xe3: U+30A2 is e3
        // 82 a2. The cast matters where char is signed, since the byte would then be -29 and never
        // equal 227.
        ink.kana = character.size() == 3 && static_cast<unsigned char>(character.front()) == 0xe3;
    }
    return inks;
}

// Kana are drawn in strokes of one pixel, and read as one scrawl unless two columns part them.
TEST(MenuLayout, SpriteFontGlyphsStandApart) {
    std::vector<std::pair<const SpriteFont*, std::string>> texts;
    for (int lang = 0; lang < language_count; ++lang) {
        for (const char* key : {"levelunlock", "paletteunlock", "charaunlock", "newunlock", "gamecleared"}) {
            texts.emplace_back(&fo_velvetdrop_small_color, text_game(key, lang));
        }
        for (const char* key : {"palette title", "option title", "credit title", "horizontal", "vertical", "square"}) {
            texts.emplace_back(&fo_velvetdrop_small, text_pause(key, lang));
        }
        for (const char* key : {"gameover", "crtmodeunlocked"}) {
            texts.emplace_back(&fo_velvetdrop_small, text_game(key, lang));
        }
        for (const CharacterData& character : character_data) {
            texts.emplace_back(&fo_velvetdrop_small, text_chara(character.name_key, lang));
        }
    }
    // Lines are measured one by one, because the first glyph of a line has no neighbour in the
    // line above. A line with fewer than two glyphs has no gap to check.
    for (const auto& [font, text] : texts) {
        std::string_view lines = text;
        while (!lines.empty()) {
            const std::string_view line = take_line(lines);
            const std::vector<Ink> inks = glyph_inks(*font, line);
            for (std::size_t i = 1; i < inks.size(); ++i) {
                // The gap depends on both neighbours: after a kana whose ink ends at 12, another
                // kana must start at 14 or later, any other glyph at 13.
                const double clear = inks[i - 1].kana && inks[i].kana ? 2 : 1;
                EXPECT_GE(inks[i].left - inks[i - 1].right, clear) << line << ", glyph " << i;
            }
        }
    }
}

// The glyphs of the small sprite fonts that are kana, by their pictures.
bool is_kana_picture(const SpriteFrame* picture) {
    for (const SpriteFont* font : {&fo_velvetdrop_small, &fo_velvetdrop_small_color}) {
        std::string_view characters = font->characters;
        for (const SpriteFrame& frame : font->glyphs->frames) {
            // Frames and characters run in parallel, so one character is taken for each frame,
            // whether it matches or not. A picture from neither font ends in false.
            const std::string_view character = take_character(characters);
            if (&frame == picture) return static_cast<unsigned char>(character.front()) == 0xe3;
        }
    }
    return false;
}

// The tube breaks strokes of one pixel apart. At the texts' two dots a pixel a glyph that is also drawn a dot to its
// right and a dot lower has strokes of three dots, as bold as the pixel font's labels beside it.
TEST(MenuLayout, InCrtModeKanaOfTheSpriteFontsAreDrawnADotBolderAtTheResolutionOfTheTexts) {
    MenuPlayer player;
    progress.crtmode_unlocked = true;
    settings.lang = lang_japanese;
    settings.crt_enabled = true;
    change_window_size();
    const auto expect_bold_kana = [](const char* page) {
        std::vector<SpriteDraw> kana;
        for (const DrawCommand& command : draw_list.commands) {
            const auto* sprite = std::get_if<SpriteDraw>(&command);
            if (sprite && is_kana_picture(sprite->picture)) kana.push_back(*sprite);
        }
        // Without this, a page with no kana would pass, as the loop below would have nothing to
        // check.
        EXPECT_FALSE(kana.empty()) << page;
        // Each drawing needs a partner one dot beside it and one a dot above or below. The
        // smallest set in which all have both is a square of four: (0,0), (1,0), (0,1) and (1,1).
        // Both directions are tried, as the copy on the right has its partner on the left.
        const auto drawn_at = [&](const SpriteDraw& glyph, Vec dot) {
            return std::ranges::any_of(kana, [&](const SpriteDraw& other) {
                return other.picture == glyph.picture && other.x == glyph.x + dot.x && other.y == glyph.y + dot.y;
            });
        };
        for (const SpriteDraw& glyph : kana) {
            EXPECT_EQ(glyph.xscale, pixel_font_dots) << page << " at " << glyph.x << ", " << glyph.y;
            EXPECT_TRUE(drawn_at(glyph, {1, 0}) || drawn_at(glyph, {-1, 0})) << page;
            EXPECT_TRUE(drawn_at(glyph, {0, 1}) || drawn_at(glyph, {0, -1})) << page;
        }
    };

    player.choose(pause_item_option);
    player.run();
    expect_bold_kana("the option page, with its title and the shape's value");
    player.choose(option_item_back);
    player.choose(pause_item_palette);
    player.run(20);
    expect_bold_kana("the palette page");
}

}  // namespace
