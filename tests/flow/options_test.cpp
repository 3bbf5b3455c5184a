/*
 * Works the option and palette pages through a MenuPlayer and checks the outcome in the global
 * settings, the palette in use and the size of the window. A restart is played by letting one
 * MenuPlayer go out of scope and building another on the same TempFolder, which is declared first
 * so that it outlives both. What is to survive must therefore pass through the save, so the pages
 * are left before the scope ends.
 */
#include "core/music.h"
#include "core/palette.h"
#include "core/settings.h"
#include "tests/flow/menu_player.h"

namespace {

Vec window() {
    return host.display->window_size();
}

// With every palette unlocked, a step of the carousel is a step in palette_list, so the way to a
// palette is a difference of indices: from position 3 to index 7 it is 4 to the right. With locked
// palettes in between, that count would be too high. The confirm leads back to the main page.
void wear_palette(MenuPlayer& player, std::string_view name) {
    progress.palette_progress.fill(true);
    player.enter_room(rm_title);  // whose menu lists them
    player.wait_for_title();
    player.choose(pause_item_palette);
    player.move(static_cast<int>(find_palette(name) - palette_list.data()) - settings.palette_pos);
    player.confirm();
}

TEST(Options, EachTakesEffectAndSurvivesARestart) {
    const TempFolder saves;
    Settings chosen;
    {
        MenuPlayer player({.save_dir = saves.path()});
        progress.crtmode_unlocked = true;
        player.enter_room(rm_title);
        player.wait_for_title();
        wear_palette(player, "hell");
        EXPECT_EQ(palettes.color_palette->name, "hell");

        player.choose(pause_item_option);
        // Sound is pressed twice, to end at 3. The controls legend comes before the window shape,
        // because a vertical window does not let it be turned on.
        for (const OptionItem item : {option_item_music, option_item_sound, option_item_sound, option_item_controls,
                                      option_item_scale, option_item_window_shape, option_item_crt_mode}) {
            player.choose(item);
        }
        player.choose(option_item_language);
        // The first row leads back and the languages follow it, hence the 1 added to lang_french.
        // The second pair of calls returns to that row and leaves the page.
        player.move(1 + lang_french);
        player.confirm();
        player.move(-1 - lang_french);
        player.confirm();
        player.choose(option_item_back);
        player.run(30);

        // One press takes the music from 5 to 4, and the gain is the cube of the tenths: 0.4 cubed
        // is 0.064.
        EXPECT_NEAR(mixer().gain(music.bgm), 0.4 * 0.4 * 0.4, 1e-6);
        EXPECT_EQ(settings.option_sound, 3);
        EXPECT_TRUE(settings.show_controls);
        EXPECT_TRUE(settings.crt_enabled);
        EXPECT_EQ(settings.lang, lang_french);
        EXPECT_EQ(window(), (Vec{144, 256} * 4));
        chosen = settings;
    }
    const MenuPlayer player({.save_dir = saves.path()});
    EXPECT_EQ(settings, chosen);
    EXPECT_EQ(window(), (Vec{144, 256} * 4));
    EXPECT_EQ(palettes.color_palette->name, "hell");
}

TEST(Options, ValuesWrapRound) {
    MenuPlayer player;
    player.choose(pause_item_option);
    // Collects what the option shows after each press, so the value before the first press is not
    // in the string. Music goes down and jumps from 0 to 10; the scale goes up and jumps from 5 to
    // 1.
    const auto values = [&](OptionItem item, int presses) {
        std::string seen;
        for (int i = 0; i < presses; ++i) {
            player.choose(item);
            seen += option_value(item) + ' ';
        }
        return seen;
    };
    EXPECT_EQ(values(option_item_music, 7), "4 3 2 1 0 10 9 ");
    EXPECT_EQ(values(option_item_scale, 4), "x4 x5 x1 x2 ");
    EXPECT_EQ(values(option_item_window_shape, 3), "vert square horiz ");
}

// On a display tall enough for more, the scales stop at the largest that a save takes back.
TEST(Options, TheLargestScaleOfferedSurvivesARestart) {
    const TempFolder saves;
    int largest = 0;
    {
        MenuPlayer player({.save_dir = saves.path(), .display_size = {15360, 8640}});
        player.choose(pause_item_option);
        // Presses until the scales come round to 1, noting the largest met. The bound of 40 ends
        // the loop should they never do so. The loop after it goes round again to the largest,
        // which was seen on the first round.
        for (int press = 0; press < 40 && settings.screen_pixel_size != 1; ++press) {
            player.choose(option_item_scale);
            largest = std::max(largest, static_cast<int>(settings.screen_pixel_size));
        }
        while (settings.screen_pixel_size != largest) player.choose(option_item_scale);
        player.choose(option_item_back);
    }
    const MenuPlayer player({.save_dir = saves.path(), .display_size = {15360, 8640}});
    EXPECT_EQ(settings.screen_pixel_size, largest);
    EXPECT_EQ(largest, max_window_scale);
}

TEST(Options, FullScreenSetsTheWindowAsideAndGivesItBackEvenAfterARestart) {
    const TempFolder saves;
    {
        MenuPlayer player({.save_dir = saves.path()});
        player.choose(pause_item_option);
        player.choose(option_item_window_shape);
        player.choose(option_item_controls);
        EXPECT_FALSE(settings.show_controls) << "a vertical window has no legend";

        // In full screen the scale and shape items must leave the window's own values alone: the
        // shape still reads horizontal after the press, and the way back after the restart gives a
        // vertical window at scale 3.
        for (const OptionItem item : {option_item_fullscreen, option_item_scale, option_item_window_shape}) {
            player.choose(item);
        }
        EXPECT_EQ(settings.screen_shape_type, screen_shape_horizontal);
        // The page is left by the start button here, not by its back item, and the settings must
        // reach the save all the same.
        player.start();
    }
    MenuPlayer player({.save_dir = saves.path()});
    EXPECT_EQ(window(), (Vec{1920, 1080}));
    EXPECT_EQ(settings.screen_shape_type, screen_shape_horizontal);
    player.choose(pause_item_option);
    player.choose(option_item_fullscreen);
    EXPECT_EQ(window(), (Vec{144, 256} * 3));
}

// Each opens a new window, at the player's scale where it fits, and else at the largest that does.
TEST(Options, OnASmallDisplayAnotherShapeOrTheWayBackFromFullScreenFitsTheWindowToIt) {
    // On 1366 by 768 a horizontal window at scale 3 would be 1440 wide, so it gets 2. A vertical
    // one at 3 is 432 by 768 and just fits, while a square one would be 810 high and drops to 2.
    MenuPlayer player({.display_size = {1366, 768}});
    EXPECT_EQ(window(), (Vec{480, 270} * 2));
    player.choose(pause_item_option);
    player.choose(option_item_window_shape);
    EXPECT_EQ(window(), (Vec{144, 256} * 3));
    player.choose(option_item_window_shape);
    EXPECT_EQ(window(), (Vec{270, 270} * 2));
    player.choose(option_item_window_shape);
    EXPECT_EQ(window(), (Vec{480, 270} * 2));
    player.choose(option_item_fullscreen);
    player.choose(option_item_fullscreen);
    EXPECT_EQ(window(), (Vec{480, 270} * 2));
    // The player's own scale is kept apart from the one in use, so a window that had to shrink
    // does not lower it for the next shape.
    EXPECT_EQ(settings.screen_pixel_size_saved, 3);
}

TEST(Options, TheCrtItemIsRefusedOn8bitAlone) {
    MenuPlayer player;
    progress.crtmode_unlocked = true;
    player.menu().offer_crt_mode();
    // The columns are the palette, whether CRT mode is on once it is worn, and whether it is on
    // after the item is pressed. Each row starts from the state the last one left, so the order
    // matters: gb-vivid turns on what the row before had switched off.
    for (const auto& [palette, before, after] : {std::tuple{"8bit", false, false},
                                                 {"8bit crt", true, false},
                                                 {"gb-vivid", true, false},
                                                 {"slimy", false, true}}) {
        SCOPED_TRACE(palette);
        wear_palette(player, palette);
        EXPECT_EQ(settings.crt_enabled, before);
        player.choose(pause_item_option);
        player.choose(option_item_crt_mode);
        EXPECT_EQ(settings.crt_enabled, after);
        EXPECT_EQ(settings.crt_enabled_saved, after);
        player.start();
    }
}

TEST(Options, TheEncounterItemAfterTheCrtUnlockIsSaved) {
    const TempFolder saves;
    {
        MenuPlayer player({.os = os_kind_android, .save_dir = saves.path()});
        player.menu().offer_crt_mode();
        player.choose(pause_item_option);
        // The list is searched as it stands now, so the item is found wherever the offer of CRT
        // mode has left it.
        player.choose(option_item_encounter);
        player.choose(option_item_back);
    }
    const MenuPlayer player({.os = os_kind_android, .save_dir = saves.path()});
    EXPECT_TRUE(settings.desable_encounter_screen);
}

// The list is made with the menu, so palettes unlocked in a room join it in the next one.
TEST(Palettes, TheCarouselHoldsOnlyWhatWasUnlockedWhenTheRoomBeganAndWraps) {
    MenuPlayer player;
    // Too late for the title's menu: its carousel still holds a single palette, so a step to the
    // right ends on position 0 again.
    progress.palette_progress[3] = progress.palette_progress[40] = true;
    player.choose(pause_item_palette);
    player.move(1);
    EXPECT_EQ(settings.palette_pos, 0);
    player.confirm();

    player.visit_level_select();
    player.start();
    player.choose(pause_item_palette);
    // To the left of 0 the carousel wraps to the highest unlocked index, then passes over the
    // locked ones down to 3 and 0.
    for (const int expected : {40, 3, 0}) {
        player.move(-1);
        EXPECT_EQ(settings.palette_pos, expected);
    }
    EXPECT_EQ(palettes.color_palette, boss_data[1].palette);
}

}  // namespace
