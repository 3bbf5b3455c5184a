/*
 * Holds the word-dropping boss to three promises: its texts can be written and fit, one attack
 * drops ten words, and one kind of heart earns an achievement. The fights run frame by frame and
 * empty the field before each frame, so whatever is in the air afterwards is new.
 */
#include "bosses/fontaine/fontaine.h"

#include <gtest/gtest.h>

#include "bosses/fontaine/alphabet.h"
#include "bosses/fontaine/words.h"
#include "tests/support/battle.h"

namespace {

TEST(Fontaine, EveryTextCanBeWrittenAndEveryWordFitsTheField) {
    const auto check = [](std::span<const std::string_view> list, std::size_t longest) {
        for (const std::string_view text : list) {
            EXPECT_LE(text.size(), longest) << text;
            for (const char character : text) EXPECT_FALSE(glyph_of(character).empty()) << text;
        }
    };
    check(list_word, 4);
    check(list_word2, 61);
    check(list_word3, 4);
    check(list_word4, 4);
}

TEST(Fontaine, DropsTenWordsAndNoEleventh) {
    Battle game(kind<o_fontaine>);
    ASSERT_TRUE(game.reach_state(fontaine_state_words));
    int words = 0;
    while (game.boss().state == fontaine_state_words) {
        // A field that is not empty after the next frame means a word dropped in that frame, so a
        // frame adds 0 or 1.
        for (o_projectile* bullet : enemy_bullets()) bullet->projectile_destroy();
        game.survive(1);
        words += !enemy_bullets().empty();
    }
    EXPECT_EQ(words, 10);
}

TEST(Fontaine, OnlyAHeartOfLoveEarnsTheAchievement) {
    Battle game(kind<o_fontaine>, chara_alex, {.os = os_kind_windows});
    const auto catch_heart = [&](bool love) {
        Ref<o_projectile> heart;
        for (int frame = 0; frame < 20'000 && !heart; ++frame) {
            for (o_projectile* bullet : enemy_bullets()) bullet->projectile_destroy();
            battle.hp = battle.hp_max - 1;  // hearts come by chance only to the hurt
            game.run(1);
            for (o_projectile* bullet : enemy_bullets()) {
                // Takes only a heart of the wanted kind that starts between x 42 and 102.
                if (bullet->is_heart() && bullet->heart_earns.has_value() == love && std::abs(bullet->x - 72) < 30)
                    heart = *bullet;
            }
        }
        ASSERT_TRUE(heart);
        // The player is put under the heart again before each frame until the heart is gone.
        for (; heart; game.survive(1)) player().x = heart->x;
    };

    battle.boss_hp = 6000;
    ASSERT_TRUE(game.reach_state(fontaine_state_last_words));
    // The plain heart goes first, because an achievement already earned would hide a wrong award.
    catch_heart(false);
    EXPECT_FALSE(game.stand_ins().steam.has_achievement("ACV_LOVE"));
    catch_heart(true);
    EXPECT_TRUE(game.stand_ins().steam.has_achievement("ACV_LOVE"));
}

}  // namespace
