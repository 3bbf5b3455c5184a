/*
 * Checks the sizes that change_window_size() works out from the settings and the display. Each
 * case changes the global settings, calls it, and reads the results back from screen and
 * host.display. The last test reaches the CRT setting by way of change_color_palette().
 */
#include "core/window.h"

#include <gtest/gtest.h>

#include "core/palette.h"
#include "core/settings.h"
#include "tools/harness/harness.h"

namespace {

void expect_size(Vec actual, Vec expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-6);
    EXPECT_NEAR(actual.y, expected.y, 1e-6);
}

// The window is the view times the scale: 480 * 3 = 1440. With the CRT on, the horizontal picture
// narrows to 360 * 3 = 1080 while the window stays 1440 wide. The corner centres the view on an
// area of 144 by 256: (144 - 480) / 2 = -168 and (256 - 270) / 2 = -7.
TEST(Window, WindowedSizes) {
    const struct {
        ScreenShape shape;
        bool crt;
        double scale;
        Vec view, window, gui, corner;
    } cases[] = {
        {screen_shape_horizontal, false, 3, {480, 270}, {1440, 810}, {1440, 810}, {-168, -7}},
        {screen_shape_horizontal, true, 3, {360, 270}, {1440, 810}, {1080, 810}, {-108, -7}},
        {screen_shape_vertical, true, 3, {144, 256}, {432, 768}, {432, 768}, {0, 0}},
        {screen_shape_square, false, 2, {270, 270}, {540, 540}, {540, 540}, {-63, -7}},
    };
    Harness game;
    game.boot();
    for (const auto& row : cases) {
        settings.screen_shape_type = row.shape;
        settings.crt_enabled = row.crt;
        settings.screen_pixel_size = row.scale;
        change_window_size();
        expect_size(screen.view_size, row.view);
        expect_size(host.display->window_size(), row.window);
        expect_size(screen.gui_size, row.gui);
        expect_size(screen.view_corner, row.corner);
    }
}

// The view takes on the display's proportions. On phones it never gets smaller than 144 by 256: a
// display of 1080 by 2340 has the scale 1080 / 144 = 7.5 and so a height of 2340 / 7.5 = 312.
TEST(Window, FullScreenSizes) {
    const struct {
        OsKind os;
        ScreenShape shape_before;
        Vec display, view;
    } cases[] = {
        {os_kind_linux, screen_shape_horizontal, {1920, 1080}, {480, 270}},
        {os_kind_linux, screen_shape_horizontal, {2560, 1600}, {432, 270}},
        {os_kind_linux, screen_shape_vertical, {2560, 1600}, {409.6, 256}},
        {os_kind_android, screen_shape_horizontal, {1080, 1920}, {144, 256}},
        {os_kind_android, screen_shape_horizontal, {1080, 2340}, {144, 312}},
        {os_kind_ios, screen_shape_horizontal, {1536, 2048}, {192, 256}},
        {os_kind_ios, screen_shape_horizontal, {2000, 1000}, {512, 256}},
    };
    for (const auto& row : cases) {
        Harness game({.os = row.os, .display_size = row.display});
        settings.screen_shape_type = row.shape_before;
        // Applied once while still windowed, so that the switch to full screen starts from
        // shape_before.
        change_window_size();
        settings.windowmode = windowmode_fullscreen;
        change_window_size();
        expect_size(screen.view_size, row.view);
        expect_size(screen.view_size * settings.screen_pixel_size, row.display);
        expect_size(screen.gui_size, row.display);
        // A desktop's full screen is horizontal, whatever shape the window had: the legend and the curve follow it.
        if (row.os == os_kind_linux) {
            EXPECT_EQ(settings.screen_shape_type, screen_shape_horizontal);
        }

        // A round trip: touch() takes a point of the room, the device holds it in window
        // coordinates, and window_to_room() has to lead back to it.
        game.touch({30, 240});
        expect_size(window_to_room(devices.touches[0].position), {30, 240});
    }
}

TEST(Window, APaletteForcesTheCrtOnlyWhileItIsInUse) {
    Harness game;
    game.boot();
    for (bool own_choice : {false, true}) {
        settings.crt_enabled_saved = own_choice;
        // Palette 16 forces the CRT and 17 does not. The order matters, since 17 then shows that
        // the forcing ends and the saved choice returns.
        for (int palette : {16, 17}) {
            settings.palette_pos = palette;
            change_color_palette();
            EXPECT_EQ(settings.crt_enabled, palette == 16 || own_choice);
            EXPECT_EQ(geometry.game_width, settings.crt_enabled ? 360 : 480);
        }
    }
}

}  // namespace
