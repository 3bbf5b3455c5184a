/*
 * Checks what the game puts on screen, either as pixels captured from a rendered frame or as the
 * log lines and drawn characters it leaves behind. Each run starts from a fresh Harness, which is
 * booted or sent straight to a room. The tests then change settings, spawn or destroy instances
 * directly, and run the game before they look, so a change counts only once a later run has drawn
 * it.
 */
#include <gtest/gtest.h>

#include "core/backdrop.h"
#include "core/fade.h"
#include "core/layers.h"
#include "core/palette.h"
#include "core/pause_menu.h"
#include "core/settings.h"
#include "core/text_queue.h"
#include "core/window.h"
#include "engine/backend/image.h"
#include "engine/draw_list.h"
#include "tools/harness/harness.h"

namespace {

constexpr Color swatches[] = {key_color_base, key_color_dark, key_color_prim,
                              key_color_scnd, key_color_drkr, key_color_back};

// A stripe of each key colour, reaching beyond the field on both sides.
class TestCard : public Instance {
public:
    // Stripes start 10 apart, and the far corner is expected to be drawn too: the first covers
    // rows 0 to 9 and the second begins at row 10, with no gap.
    void draw() override {
        for (double top = 0; Color color : swatches) {
            draw_rectangle({-40, top}, {level_width + 40, top + 9}, color);
            top += 10;
        }
    }
};

TEST(Picture, KeyColoursAreReplacedExactlyAndOnlyTheFieldShows) {
    Harness game({.render = true});
    game.enter_room(rm_highscore);
    spawn<TestCard>({}, layer::surface);
    settings.screen_pixel_size = 1;

    for (auto [shape, index] :
         {std::pair(screen_shape_horizontal, 39), {screen_shape_square, 35}, {screen_shape_vertical, 37}}) {
        settings.screen_shape_type = shape;
        settings.palette_pos = index;
        change_window_size();
        change_color_palette();
        game.run();

        const Image picture = game.capture();
        // Takes a room position, so the same checks serve wherever a screen shape places the
        // field.
        const auto pixel = [&](Vec in_room) {
            const Vec at = room_to_gui(in_room);
            return picture.at(static_cast<int>(at.x), static_cast<int>(at.y));
        };
        const Palette& palette = palette_list[index];
        // The order must match `swatches`, and the step of 10 the stripes' spacing.
        for (double y = 0;
             Color color : {palette.base, palette.dark, palette.prim, palette.scnd, palette.drkr, palette.back}) {
            EXPECT_TRUE(pixel({0, y}) == color && pixel({143, y + 9}) == color) << palette.name << " at " << y;
            // Columns 0 and 143 are the field's edges. The stripes run on past them, so the back
            // colour at -1 and 144 shows that they were cut off.
            if (shape != screen_shape_vertical) {
                EXPECT_TRUE(pixel({-1, y}) == palette.back && pixel({144, y}) == palette.back) << palette.name;
            }
            y += 10;
        }
    }
}

TEST(Picture, AClosedWipeInCrtModeLooksLikeTheBareField) {
    const auto field_color = [](FadeState wipe) {
        Harness game({.render = true});
        game.boot();
        settings.screen_pixel_size = 1;
        settings.crt_enabled_saved = true;
        game.enter_room(rm_highscore);
        // A backdrop would show through the open wipe but not the closed one, and the two colours
        // would differ.
        for (Backdrop& pattern : each<Backdrop>()) pattern.destroy();
        spawn<hud_pixel_fade>({}, layer::fade).state = wipe;
        game.run();
        return game.capture().at(240, 135);
    };
    EXPECT_TRUE(field_color(pixel_fade_covered) == field_color(pixel_fade_shown));
}

TEST(Picture, SteamGetsTheScreenshotThatItAsksFor) {
    Harness game({.os = os_kind_windows, .render = true});
    game.boot();
    game.stand_ins().steam.press_screenshot_key();
    game.run(3);
    EXPECT_TRUE(game.logged(".png, 1440 x 810"));
}

TEST(Picture, WithoutTheCrtShadersTheGameSaysSoAndEnds) {
    struct : HeadlessDisplay {
        bool compiles(Shader) override { return false; }
    } old_card;
    // Declared after `old_card`, so it is destroyed first and the display outlives the game. The
    // display is swapped before boot, where the shaders' failure has to be met.
    Harness game;
    host.display = &old_card;
    game.boot();
    EXPECT_TRUE(game.logged("failed to compile the shaders"));
    EXPECT_TRUE(quit_requested());
}

class Menu : public PauseMenu {
public:
    bool is_open() const override { return open; }
    void draw() override {
        draw_nopixel_text({}, "hint ", {});
        draw_nopixel_text({}, "año ", {.show_in_pause = true});
        draw_nopixel_text({}, "after ", {});
    }

    bool open = false;
};

TEST(TextQueue, AnOpenMenuHidesEarlierTextsAndTheCrtWritesCapitalsOnceUncovered) {
    Harness game;
    game.enter_room(rm_highscore);
    // Leaves the test's own menu and wipe as the only ones, so that their states alone decide what
    // is written.
    for (PauseMenu& own : each<PauseMenu>()) own.destroy();
    for (hud_pixel_fade& own : each<hud_pixel_fade>()) own.destroy();
    Menu& menu = spawn<Menu>({}, layer::pause);
    auto& wipe = spawn<hud_pixel_fade>({}, layer::fade);
    const auto written = [&] {
        game.run();
        return draw_list.characters;
    };

    EXPECT_EQ(written(), "hint año after :Confirm:Select:Pause");
    menu.open = true;
    EXPECT_EQ(written(), "año after :Confirm:Select:Return");
    // The settings add up from here on: the CRT stays enabled, so the Korean case differs from the
    // one before it only in language, and keeps its small letters.
    settings.crt_enabled = true;
    EXPECT_EQ(written(), "");
    wipe.state = pixel_fade_shown;
    EXPECT_EQ(written(), "AÑO AFTER ");
    settings.lang = lang_korean;
    EXPECT_EQ(written(), "año after ");
}

}  // namespace
