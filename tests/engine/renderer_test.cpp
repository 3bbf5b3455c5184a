/*
 * Draws small scenes on an offscreen OpenGL display and checks the pixels that come back. Nearly
 * every test hands its drawing to the fixture's shoot, which clears the world to one ground
 * colour, runs the drawing and returns the captured window; the counting helpers then boil that
 * image down to numbers. The fixture points the shared host and screen at its own display, so a
 * test that wants another view or window size sets it before calling shoot. Colours are compared
 * exactly, save under the CRT filter, where averages are used.
 */
#include <gtest/gtest.h>

#include <functional>

#include "art/characters.h"
#include "core/crt_filter.h"
#include "core/fonts.h"
#include "core/palette_list.h"
#include "core/platform.h"
#include "core/settings.h"
#include "engine/backend/gl_display.h"
#include "engine/backend/system.h"
#include "engine/draw_list.h"

// GoogleTest finds this by the namespace of Color, so it must stay outside the unnamed namespace
// below. The plus promotes a channel to int; a byte-sized one would otherwise print as a
// character.
void PrintTo(Color color, std::ostream* out) {
    *out << +color.r << "," << +color.g << "," << +color.b;
}

namespace {

constexpr int side = 128;
constexpr Vec whole{side, side};
// Marks a pixel that nothing has covered. Its channels are 64, 96 and 128, in that order.
constexpr Color ground = rgb(0x406080);
constexpr ScreenFont smooth_font{"screen_jp.otf", 64};

using Drawing = std::function<void()>;

class Gl : public testing::Test {
protected:
    // View and window have the same size and the view starts at the origin, so a world coordinate
    // is also a pixel coordinate in the captured image unless a test changes that.
    Gl() {
        host.display = display.get();
        screen = {{}, whole, whole};
        display->set_windowed(whole);
    }
    // Both are globals that outlive the test. This body runs before the display member is
    // destroyed, so host never points at a dead display.
    ~Gl() override {
        host = {};
        screen = {};
    }

    // The order is fixed: the world is cleared and drawn first, the GUI goes on top, and the
    // capture comes last. What returns is the whole window, with any bars beside the view.
    Image shoot(
        const Drawing& world, const Drawing& gui = [] {}) {
        begin_world_drawing();
        draw_clear(ground);
        world();
        begin_gui_drawing();
        gui();
        return display->capture();
    }

    // Initialised before the constructor's body, which already needs the pointer. GoogleTest
    // builds a fixture for each test, so no texture or cache carries over.
    std::unique_ptr<GlDisplay> display = open_offscreen(find_data_dir());
};

// Adds up whatever the test returns: a bool counts pixels, while an int is summed, which the CRT
// test uses to average a channel.
template <class Test>
int count_pixels(const Image& image, Test test) {
    int count = 0;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) count += test(x, y, image.at(x, y));
    }
    return count;
}

int count_color(const Image& image, Color wanted) {
    return count_pixels(image, [&](int, int, Color color) { return color == wanted; });
}

TEST_F(Gl, ARectangleCoversBothCornerPixelsAndNoMore) {
    const Image image = shoot([] {
        // The corners come in reverse on purpose of the check: columns 3 to 12 and rows 5 to 7,
        // both ends included, make 10 * 3 pixels. The second rectangle has equal, fractional
        // corners and still covers one pixel.
        draw_rectangle({12, 7}, {3, 5}, color_white);
        draw_rectangle({20.5, 20.5}, {20.5, 20.5}, key_color_prim);
    });
    EXPECT_EQ(image.at(3, 5), color_white);
    EXPECT_EQ(image.at(12, 7), color_white);
    EXPECT_EQ(count_color(image, color_white), 10 * 3);
    EXPECT_EQ(count_color(image, key_color_prim), 1);
}

TEST_F(Gl, EveryTexelLandsInItsPlaceAtAnyFractionFlipAndQuarterTurn) {
    const Image atlas = load_png(find_data_dir() / "atlas.png");
    const SpriteFrame& frame = s_alex->frames[0];
    // Gives the colour expected at a point measured from the sprite's origin in unscaled texels.
    // The frame's offset is taken off because the atlas holds just a part of the sprite's area;
    // outside that part, or where alpha is 0, the ground shows.
    const auto texel = [&](Vec from_origin) {
        // Floor and not a bare cast, which would round -0.5 to 0 and so fold the texels on both
        // sides of the origin together.
        const int x = static_cast<int>(std::floor(from_origin.x)) + s_alex->origin_x - frame.offset_x;
        const int y = static_cast<int>(std::floor(from_origin.y)) + s_alex->origin_y - frame.offset_y;
        if (x < 0 || y < 0 || x >= frame.width || y >= frame.height) return ground;
        const bool painted = atlas.bytes[atlas.offset(frame.atlas_x + x, frame.atlas_y + y) + 3] != 0;
        return painted ? atlas.at(frame.atlas_x + x, frame.atlas_y + y) : ground;
    };

    // Each pair is a position and the pixel the origin must snap to. Halves go down, so 64.5 gives
    // 64 and 63.5 gives 63, while 64.51 gives 65.
    for (const auto& [place, pixel] : {std::pair{64.0, 64}, {64.3, 64}, {64.5, 64}, {63.5, 63}, {64.51, 65}}) {
        for (const double angle : {0, 90, 180, 270}) {
            for (const Vec scale : {Vec{1, 1}, {-1, 1}, {2, -3}}) {
                const Image image = shoot([&, at = Vec{place, place}] {
                    draw_sprite(s_alex, 0, at, {scale.x, scale.y, angle});
                });
                const auto wrong = [&, origin = pixel](int x, int y, Color color) {
                    // Works backwards from screen to texel: take the pixel's centre, undo the
                    // turn, then undo the scale. Unturned at scale 2, pixel 66 gives 2.5 / 2 =
                    // 1.25, thus texel 1. Centres divided by 1, 2 or 3 never fall on a whole
                    // number, so a rounding error in the turn cannot tip the floor.
                    const Vec turned = along(-angle, x + 0.5 - origin) + along(-angle - 90, y + 0.5 - origin);
                    return color != texel({turned.x / scale.x, turned.y / scale.y});
                };
                EXPECT_EQ(count_pixels(image, wrong), 0) << place << " at " << angle << " by " << scale.x;
            }
        }
    }
}

TEST_F(Gl, OutlinesFogAndShapesKeepTheirOrderInOneDrawCall) {
    const Image image = shoot([] {
        for (int i = 0; i < 300; ++i) {
            draw_sprite(s_alex, 0, {64, 64}, {.outline = 1});
            // Paints over the sprite just drawn. If shapes and sprites were sorted apart to save
            // draw calls, remains of the earlier sprites would show.
            draw_circle({64, 64}, 40, ground);
        }
        // Holds until the lambda ends, so it tints the last sprite together with its outline and
        // none of the earlier ones.
        const Fog fog(key_color_drkr);
        draw_sprite(s_alex, 0, {64, 64}, {.outline = 1});
    });
    EXPECT_EQ(display->draw_calls(), 2);  // and one to show the application surface

    const Image body = shoot([] { draw_sprite(s_alex, 0, {64, 64}); });
    const auto wrong = [&](int x, int y, Color color) {
        // A pixel belongs to the outlined figure if its 3 by 3 surroundings hold any of the body,
        // that is, fewer than 9 ground pixels. The clamp keeps the crop inside the image; at an
        // edge it is off centre, which makes no difference while the sprite stays away from there.
        const Image around = body.cropped(std::clamp(x - 1, 0, side - 3), std::clamp(y - 1, 0, side - 3), 3, 3);
        return color != (count_color(around, ground) < 9 ? key_color_drkr : ground);
    };
    EXPECT_EQ(count_pixels(image, wrong), 0);
}

TEST_F(Gl, TheViewIsEnlargedAndCentredInAWiderWindow) {
    // The view of 128 is shown at double size in a window 296 wide, which leaves 40 columns, 20 on
    // each side. World point (0, 0) lies 10 and 20 inside the view, so it lands at 20 + 2 * 10 =
    // 40 and 2 * 20 = 40, as a block of 2 by 2.
    screen = {{-10, -20}, whole, whole * 2};
    display->set_windowed({side * 2 + 40, side * 2});
    const Image image = shoot([] { draw_rectangle({}, {}, color_white); });
    EXPECT_EQ(image.at(19, 0), color_black);
    EXPECT_EQ(image.at(20, 0), ground);
    EXPECT_EQ(count_color(image.cropped(40, 40, 2, 2), color_white), 4);
    EXPECT_EQ(count_color(image, color_white), 4);
}

TEST_F(Gl, EachKeyColourIsReplacedExactlyInEveryPalette) {
    const std::array uniforms{"colorBase", "colorDark", "colorPrim", "colorScnd", "colorDrkr", "colorBack"};
    // The first six follow the order of the uniforms. White and the mask colour have no uniform,
    // so they stand in both lists to prove that the shader leaves them alone.
    const auto colors_of = [](const Palette& p) {
        return std::array{p.base, p.dark, p.prim, p.scnd, p.drkr, p.back, color_white, key_color_mask};
    };
    for (const Palette& palette : palette_list) {
        const auto colors = colors_of(palette);
        const Image image = shoot([&] {
            const UseShader shader({"sh_color_palette"});
            for (std::size_t i = 0; i < uniforms.size(); ++i) {
                // This shader takes channels from 0 to 1, unlike the single-colour one further
                // down, which is given 0 to 255.
                shader.set(uniforms[i], {colors[i].r / 255.0, colors[i].g / 255.0, colors[i].b / 255.0});
            }
            // The first palette's colours serve as the keys. Each fills one pixel of the top row,
            // and the check below reads them back in the same order.
            for (Vec at; const Color key : colors_of(palette_list[0])) {
                draw_rectangle(at, at, key);
                ++at.x;
            }
        });
        for (int x = 0; const Color expected : colors) EXPECT_EQ(image.at(x++, 0), expected) << palette.name;
    }
}

TEST_F(Gl, TheMaskShaderLeavesOutPureYellowAlone) {
    // One step of green away from pure yellow, so a shader that matched with any tolerance would
    // drop these pixels too.
    constexpr Color nearly_yellow = rgb(0xFFFE00);
    const Image image = shoot([&] {
        const Surface surface{make_surface().id, side, side};
        {
            // Drawing goes to the surface until this leaves its scope, which must happen before
            // the surface itself is drawn.
            const DrawTo target(surface);
            draw_clear(nearly_yellow);
            draw_rectangle({0, 0}, {9, 4}, key_color_mask);
        }
        const UseShader shader({"sh_reverse_mask"});
        draw_surface(surface, {}, whole);
    });
    EXPECT_EQ(image.at(9, 4), ground);
    // The masked rectangle is 10 by 5 with both corners included, hence the 50 missing pixels.
    EXPECT_EQ(count_color(image, nearly_yellow), side * side - 50);
}

TEST_F(Gl, TheSingleColourShaderPaintsEveryVisiblePixel) {
    const Drawing hero = [] { draw_sprite(s_alex, 0, {64, 64}); };
    const Image image = shoot([&] {
        const UseShader shader({"sh_single_color"});
        shader.set("DrawColor", {241, 209, 167});
        hero();
    });
    // A second shot without the shader tells how many pixels the sprite covers: all that are no
    // longer ground.
    EXPECT_EQ(count_color(image, rgb(0xF1D1A7)), side * side - count_color(shoot(hero), ground));
}

TEST_F(Gl, ScreenTextIsAlignedAndOnlyASmoothFontBlends) {
    const auto write = [&](const ScreenFont& font, double scale) {
        return shoot([&] {
            // Right and middle alignment at the centre put both lines left of column 64, \"Hi\"
            // above row 64 and \"H\" below it. So the upper quarter must hold more ink, and the
            // two left quarters together must hold all of it.
            draw_text(font, "Hi\nH", {64, 64}, {color_white, HAlign::right, VAlign::middle, scale, scale});
        });
    };
    const auto blended = [](int, int, Color color) { return color != ground && color != color_white; };
    EXPECT_GT(count_pixels(write(smooth_font, 0.375), blended), 0);

    const Image image = write({"pixel.ttf", 32, false}, 0.5);
    EXPECT_EQ(count_pixels(image, blended), 0);
    const int upper = count_color(image.cropped(0, 0, 64, 64), color_white);
    const int lower = count_color(image.cropped(0, 64, 64, 64), color_white);
    EXPECT_GT(lower, 0);
    EXPECT_GT(upper, lower);
    EXPECT_EQ(count_color(image, color_white), upper + lower);
}

// Runs of inked columns, each a glyph that touches no other.
int glyphs_apart(const Image& image) {
    int runs = 0;
    bool inked_before = false;
    for (int x = 0; x < image.width; ++x) {
        const bool inked = count_pixels(image.cropped(x, 0, 1, image.height),
                                        [](int, int, Color color) { return color == color_white; }) > 0;
        // Counts a run at its first inked column. Since inked_before starts out false, a glyph
        // that begins in column 0 is counted as well.
        runs += inked && !inked_before;
        inked_before = inked;
    }
    return runs;
}

// Its capitals fill their whole width. Menus are measured by `text_width`, and drawn beside what it gives.
TEST_F(Gl, ThePixelFontsCapitalsStandApartAndAreAsWideAsMeasured) {
    const ScreenFont font = font_pixel(lang_english);
    // The numbers leave out the space, which has no ink: \"WINDOW SHAPE\" has 6 + 5 glyphs.
    for (const auto& [text, glyphs] : {std::pair{"RESUME", 6}, {"EXIT GAME", 8}, {"WINDOW SHAPE", 11}}) {
        SCOPED_TRACE(text);
        const Image image = shoot([&] { draw_text(font, text, {0, 0}); });
        EXPECT_EQ(glyphs_apart(image), glyphs);
        const double width = text_width(font, text);
        // Nothing may be inked from the measured width onwards, and the check after it wants ink
        // in the last two columns before it. Together they catch a measure that is too narrow or
        // too wide.
        EXPECT_EQ(
            count_color(image.cropped(static_cast<int>(width), 0, side - static_cast<int>(width), side), color_white),
            0);
        EXPECT_GT(count_color(image.cropped(static_cast<int>(width) - 2, 0, 2, side), color_white), 0);
    }
}

// Anything outside the image counts as blank, so the neighbour checks below need no guards at the
// edges.
bool inked(const Image& image, int x, int y) {
    return x >= 0 && y >= 0 && x < image.width && y < image.height && image.at(x, y) == color_white;
}

// Kana's strokes are a dot thick in the font, and the CRT filter would blur them away; kanji have no room to spare.
TEST_F(Gl, TheJapanesePixelFontThickensItsStrokesAndKeepsItsGaps) {
    const ScreenFont bold = font_pixel(lang_japanese);
    ScreenFont plain = bold;
    plain.bold = false;
    constexpr const char* text = "リトライ 操作";
    const Image thin = shoot([&] { draw_text(plain, text, {0, 0}); });
    const Image thick = shoot([&] { draw_text(bold, text, {0, 0}); });

    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            if (inked(thin, x, y)) {
                EXPECT_TRUE(inked(thick, x, y));
                continue;
            }
            // A gap is a blank dot with ink on both sides, in its row or in its column. Thickening
            // may fill other blanks but not these, or strokes would run together.
            const bool gap_across = inked(thin, x - 1, y) && inked(thin, x + 1, y);
            const bool gap_down = inked(thin, x, y - 1) && inked(thin, x, y + 1);
            EXPECT_FALSE((gap_across || gap_down) && inked(thick, x, y)) << "a gap closed at " << x << ", " << y;
        }
    }
    const int thin_dots = count_color(thin, color_white);
    EXPECT_GT(thin_dots, 0);
    // Without this, a bold font drawn just like the plain one would pass the loop above.
    EXPECT_GT(count_color(thick, color_white), thin_dots * 3 / 2);
}

TEST_F(Gl, TextSurvivesTheCacheFillingUpInMidFrame) {
    const Drawing greet = [] { draw_text(smooth_font, "Hi", {}); };
    const Image expected = shoot(greet);
    const Image image = shoot([&] {
        greet();
        // The numbers start at the view's far corner and so stay out of sight. They only take up
        // room in the cache, and the picture must equal the one of the greeting alone.
        for (int i = 0; i < 100; ++i) draw_text(smooth_font, std::to_string(i), whole, {.xscale = 5, .yscale = 5});
    });
    EXPECT_TRUE(image.bytes == expected.bytes);
    EXPECT_TRUE(shoot(greet).bytes == expected.bytes);
}

TEST_F(Gl, ACopiedPictureLandsWhereADrawnOneWould) {
    const Image image = shoot([] {
        const Surface mark{make_surface().id, 20, 10};
        const Surface copy{make_surface().id, side, side};
        {
            const DrawTo target(mark);
            draw_clear(key_color_prim);
            draw_rectangle({0, 0}, {2, 1}, color_white);
        }
        {
            const DrawTo target(copy);
            draw_clear(key_color_dark);
            draw_surface(mark, {5, 7}, {20, 10});
            // Hangs over the edge: of 20 by 10 pixels only 8 by 4 fit. The white corner of 3 by 2
            // is inside both times, so white counts 2 * 6 and the rest 200 - 6 plus 32 - 6.
            draw_surface(mark, {120, 124}, {20, 10});
        }
        draw_surface(copy, {}, whole);
    });
    EXPECT_EQ(image.at(4, 7), key_color_dark);
    EXPECT_EQ(image.at(5, 7), color_white);
    EXPECT_EQ(image.at(7, 8), color_white);
    EXPECT_EQ(image.at(8, 8), key_color_prim);
    EXPECT_EQ(image.at(24, 16), key_color_prim);
    EXPECT_EQ(image.at(25, 17), key_color_dark);
    EXPECT_EQ(count_color(image, color_white), 2 * 6);
    EXPECT_EQ(count_color(image, key_color_prim), 20 * 10 - 6 + 8 * 4 - 6);
}

// A picture that is drawn the same way again is kept, which costs no draw call; so each step checks that no change is
// missed.
TEST_F(Gl, APictureIsDrawnAnewWheneverItsDrawingChanges) {
    // Made once, outside the loop, so that a kept picture can pass from one frame to the next.
    const Surface surface{make_surface().id, side, side};
    struct Step {
        Color fill;
        double mark_at;
        bool scribbled_on_later;
        bool kept;
    };
    // Draw calls of the latest frame that drew the picture once. A kept picture must cost fewer;
    // the scribbled frame is not recorded, since it draws into the surface twice.
    int calls_when_drawn = 0;
    // In turn: drawn at first, repeated, scribbled on, back to the plain drawing, mark moved, fill
    // changed, repeated. The fourth step equals the second, but the scribble in between must force
    // it to be drawn again.
    for (const Step& step : {Step{ground, 0, false, false},
                             {ground, 0, false, true},
                             {ground, 0, true, false},
                             {ground, 0, false, false},
                             {ground, 50, false, false},
                             {key_color_dark, 50, false, false},
                             {key_color_dark, 50, false, true}}) {
        const auto& [fill, mark_at, scribbled_on_later, kept] = step;
        const Image image = shoot([&] {
            {
                const DrawTo target(surface);
                draw_clear(step.fill);
                draw_rectangle({step.mark_at, 0}, {step.mark_at + 9, 9}, color_white);
            }
            if (step.scribbled_on_later) {
                const DrawTo again(surface);
                draw_rectangle({100, 100}, {109, 109}, key_color_prim);
            }
            draw_surface(surface, {}, whole);
        });
        EXPECT_EQ(image.at(static_cast<int>(mark_at), 0), color_white);
        EXPECT_EQ(count_color(image, color_white), 100);
        EXPECT_EQ(count_color(image, key_color_prim), scribbled_on_later ? 100 : 0);
        // This point lies outside the mark in both its places and outside the scribble, so it
        // shows the fill.
        EXPECT_EQ(image.at(64, 64), fill);
        if (kept) {
            EXPECT_LT(display->draw_calls(), calls_when_drawn);
        } else if (!scribbled_on_later) {
            calls_when_drawn = display->draw_calls();
        }
    }
}

// Showing a surface at another size, as a stale handle of it would, makes its texture anew, blank; so the next frame
// must draw its picture again even if it is drawn the same way.
TEST_F(Gl, APictureIsDrawnAgainOnceItsTextureWasMadeAnew) {
    const Surface surface{make_surface().id, side, side};
    const Surface smaller{surface.id, side / 2, side / 2};
    // The first two frames let the picture be kept, the third remakes the texture through the
    // smaller handle, and the last must notice. The third frame's own picture is not checked.
    for (const bool shown_smaller : {false, false, true, false}) {
        const Image image = shoot([&] {
            {
                const DrawTo target(surface);
                draw_clear(key_color_dark);
                draw_rectangle({0, 0}, {9, 9}, color_white);
            }
            if (shown_smaller) draw_surface(smaller, {}, whole);
            draw_surface(surface, {}, whole);
        });
        if (shown_smaller) continue;
        EXPECT_EQ(count_color(image, color_white), 100);
        EXPECT_EQ(image.at(64, 64), key_color_dark);
    }
}

TEST_F(Gl, TheCrtFilterKeepsTheColoursAndFollowsTheWindow) {
    ASSERT_TRUE(all_crt_shaders_compiled());
    // An earlier game on a phone would have left the screen flat.
    platform = {};
    settings = {};
    // One filter serves both window sizes, so it has to adapt when the window grows from 256 to
    // 512.
    CrtFilter filter;
    for (const int scale : {2, 4}) {
        screen.gui_size = whole * scale;
        display->set_windowed(screen.gui_size);
        const Image image = shoot([] {}, [&] { filter.draw(application_surface()); });

        constexpr int patch = 8;
        // Single pixels vary under the filter, so 64 of them are averaged. With the tolerance of
        // 20, red may lie between 44 and 84.
        const Image middle = image.cropped(image.width / 2, image.height / 2, patch, patch);
        for (const auto channel : {&Color::r, &Color::g, &Color::b}) {
            const int sum = count_pixels(middle, [&](int, int, Color color) { return color.*channel; });
            EXPECT_NEAR(sum / double{patch * patch}, ground.*channel, 20);
        }
        EXPECT_LT(image.at(image.width - 1, image.height - 1).b, 32) << "the corner shows the bezel";
    }
}

TEST_F(Gl, FailuresAreReported) {
    EXPECT_FALSE(display->compiles({"no_such_shader"}));
    // On Linux, writing to this device fails as if the disk were full.
    EXPECT_FALSE(display->save_screenshot("/dev/full"));
    // From here until the fixture's destructor clears it, host still holds the old pointer, so
    // nothing may be drawn.
    display.reset();
    EXPECT_THROW(open_offscreen("no_such_folder"), std::runtime_error);
}

}  // namespace
