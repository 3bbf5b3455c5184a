/*
 * Checks the game's constant tables against each other: what the boss levels unlock, and whether
 * the sprite fonts can draw the texts meant for them. The tests walk the tables directly, without
 * a harness. An entry added to one table without its counterpart in another fails here, with its
 * index, name or text in the message.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/boss_data.h"
#include "core/fonts.h"

namespace {

TEST(BossTable, EveryProgressIndexPaletteAndCharacterBelongsToOneLevel) {
    // A plain set shows only missing progress indices, while the multisets keep duplicates: a
    // palette that two levels unlock counts 2 and fails.
    std::set<int> indices;
    std::multiset<int> palettes;
    std::multiset<int> characters;
    for (const BossData& level : boss_data) {
        EXPECT_NE(level.palette, nullptr) << level.name;
        indices.insert(level.uniq_id);
        palettes.insert(level.unlock_palettes.begin(), level.unlock_palettes.end());
        characters.insert(level.unlock_chara);
    }
    // Progress indices run from 0 up to and including level_count. Palettes and characters start
    // at 1, so number 0 needs no level to unlock it.
    for (int i = 0; i <= level_count; ++i) EXPECT_TRUE(indices.contains(i)) << i;
    for (int i = 1; i < palette_count; ++i) EXPECT_EQ(palettes.count(i), 1) << i;
    for (int i = 1; i < character_count; ++i) EXPECT_EQ(characters.count(i), 1) << i;
}

TEST(SpriteFonts, HaveOnePictureForEachCharacter) {
    for (const SpriteFont& font :
         {fo_zef_s, fo_zef_m, fo_zef_l, fo_velvetdrop_small, fo_velvetdrop_small_color, fo_velvetdrop_mid,
          fo_velvetdrop_mid_color, fo_velvetdrop_mid_outline, fo_velvetdrop, fo_velvetdrop_outline, fo_vokex}) {
        int characters = 0;
        // Counts characters rather than bytes, since one character may take several bytes. The
        // loop ends because take_character() shortens rest.
        for (std::string_view rest = font.characters; !rest.empty(); take_character(rest)) ++characters;
        EXPECT_EQ(characters, font.glyphs->frame_count()) << font.glyphs->name;
    }
}

TEST(SpriteFonts, CanDrawEveryTextThatIsGivenToThem) {
    const auto expect_glyphs = [](const SpriteFont& font, std::string_view text) {
        EXPECT_TRUE(can_draw(font, text)) << text << " in " << font.glyphs->name;
    };
    for (const BossData& level : boss_data) {
        expect_glyphs(fo_velvetdrop_mid, level.name);
        expect_glyphs(fo_vokex, level.cutin_name.text);
    }
    for (const CharacterData& character : character_data) expect_glyphs(fo_vokex, character.cutin_name.text);
    for (const Palette& palette : palette_list) expect_glyphs(fo_velvetdrop_small, palette.name);

    // This one font has to serve all languages, so a translation that brings in a new character
    // needs a glyph for it here.
    for (int lang = 0; lang < language_count; ++lang) {
        for (const CharacterData& character : character_data) {
            expect_glyphs(fo_velvetdrop_small_color, text_chara(character.name_key, lang));
        }
        for (const char* key : {"palette title", "option title", "credit title"}) {
            expect_glyphs(fo_velvetdrop_small_color, text_pause(key, lang));
        }
        for (const char* key : {"maxchain", "time", "levelunlock", "paletteunlock", "charaunlock", "gameover",
                                "newunlock", "crtmodeunlocked", "gamecleared"}) {
            expect_glyphs(fo_velvetdrop_small_color, text_game(key, lang));
        }
    }
}

}  // namespace
