/*
 * Feeds SDL events and virtual gamepads to the input pump and checks what it leaves in the global
 * devices. Each step is one frame: next_frame() clears the old edges, queues the events and polls
 * once. So pressed and released tell of that frame alone, while held lasts until a release. The
 * window is offscreen, and gamepads are allowed to work without focus.
 */
#include "engine/backend/input_pump.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/backend/gl_display.h"
#include "engine/backend/system.h"
#include "engine/input.h"

namespace {

class Pump : public testing::Test {
protected:
    Pump() {
        // SDL ignores gamepads while no window has the focus.
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        // devices is global, so it is emptied before and after each test, lest a held key reach
        // the next one.
        devices = {};
        host.display = display.get();
    }
    ~Pump() override {
        devices = {};
        // Runs before the members are destroyed, so host lets go of its pointer while the display
        // still exists.
        host = {};
    }

    // The edges are forgotten before polling; the other way round, those of this frame would be
    // gone before a test could look. Returns what poll() returns, which is false once SDL_QUIT has
    // come in.
    bool next_frame(std::initializer_list<SDL_Event> events = {}) {
        devices.forget_edges();
        for (SDL_Event event : events) SDL_PushEvent(&event);
        return pump.poll();
    }

    // Declared before the pump, so it is created first and destroyed last.
    std::unique_ptr<GlDisplay> display = open_offscreen(find_data_dir(), {400, 800});
    InputPump pump{true};
};

SDL_Event key(Uint32 type, SDL_Scancode position, SDL_Keycode label = SDLK_UNKNOWN) {
    return {.key = {.type = type, .keysym = {.scancode = position, .sym = label}}};
}

// x and y are fractions of the window, as SDL gives them for touches, and not pixels.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x = 0, float y = 0) {
    return {.tfinger = {.type = type, .touchId = 1, .fingerId = id, .x = x, .y = y}};
}

SDL_Joystick* plug_virtual_pad() {
    return SDL_JoystickOpen(SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                      SDL_CONTROLLER_BUTTON_MAX, 0));
}

TEST_F(Pump, KeysGoByPositionAndATapInsideOneFrameCounts) {
    // The key at W's position bears the label Z, and the position decides. Escape goes down and up
    // before the single poll, so it has both edges but is not held.
    next_frame({key(SDL_KEYDOWN, SDL_SCANCODE_W, SDLK_z), key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE),
                key(SDL_KEYUP, SDL_SCANCODE_ESCAPE)});
    EXPECT_TRUE(devices[Key::w].held);
    EXPECT_FALSE(devices[Key::z].pressed);
    EXPECT_TRUE(devices[Key::escape].pressed);
    EXPECT_TRUE(devices[Key::escape].released);
    EXPECT_FALSE(devices[Key::escape].held);
}

TEST_F(Pump, LosingFocusReleasesEverythingAndClosingIsReported) {
    EXPECT_TRUE(next_frame({key(SDL_KEYDOWN, SDL_SCANCODE_LEFT), finger(SDL_FINGERDOWN, 7)}));
    next_frame({{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}}});
    EXPECT_TRUE(devices[Key::left].released);
    EXPECT_FALSE(devices[Key::left].held);

    // The finger was let go along with the focus, so its movement alone must not bring the contact
    // back.
    next_frame({finger(SDL_FINGERMOTION, 7)});
    EXPECT_FALSE(devices.touches[0].contact.held);
    EXPECT_FALSE(next_frame({{.type = SDL_QUIT}}));
}

TEST_F(Pump, FingersKeepTheirDevicesAndTheMouseIsTheFirst) {
    next_frame({finger(SDL_FINGERDOWN, 7), finger(SDL_FINGERDOWN, 9)});
    // Finger 9 stays in slot 1 although slot 0 falls free. In the window of 400 by 800 its
    // position becomes 0.25 * 400 = 100 and 0.5 * 800 = 400.
    next_frame({finger(SDL_FINGERUP, 7), finger(SDL_FINGERMOTION, 9, 0.25F, 0.5F)});
    EXPECT_TRUE(devices.touches[0].contact.released);
    EXPECT_TRUE(devices.touches[1].contact.held);
    EXPECT_EQ(devices.touches[1].position, (Vec{100, 400}));

    // Mouse events carry pixels already, so 30 and 40 arrive unscaled.
    next_frame({{.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 30, .y = 40}}});
    EXPECT_TRUE(devices.touches[0].contact.pressed);
    EXPECT_EQ(devices.touches[0].position, (Vec{30, 40}));
}

// The first pad appears in slot 0 and the second in slot 4.
TEST_F(Pump, PadsComeAndGoInPlay) {
    if (SDL_NumJoysticks() > 0) GTEST_SKIP() << "a real gamepad holds the first slot";

    SDL_Joystick* first = plug_virtual_pad();
    next_frame();
    EXPECT_TRUE(devices.pads[0].connected);
    EXPECT_FALSE(devices.pads[4].connected);

    SDL_Joystick* second = plug_virtual_pad();
    // A frame passes before any button is pressed, so that the pump can take up the new pad first.
    next_frame();
    SDL_JoystickSetVirtualButton(first, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
    SDL_JoystickSetVirtualAxis(first, SDL_CONTROLLER_AXIS_LEFTX, SDL_JOYSTICK_AXIS_MIN);
    SDL_JoystickSetVirtualButton(second, SDL_CONTROLLER_BUTTON_START, SDL_PRESSED);
    next_frame();
    EXPECT_TRUE(devices.pads[0][PadButton::face1].pressed);
    // The lowest axis value, -32768, has to give exactly -1.
    EXPECT_EQ(devices.pads[0].stick, (Vec{-1, 0}));
    EXPECT_TRUE(devices.pads[4][PadButton::start].pressed);

    // The pad that is left moves up, and inherits nothing that the other held.
    SDL_JoystickDetachVirtual(0);
    next_frame();
    EXPECT_FALSE(devices.pads[4].connected);
    EXPECT_FALSE(devices.pads[0][PadButton::face1].held);
    EXPECT_EQ(devices.pads[0].stick, Vec{});
    SDL_JoystickSetVirtualButton(second, SDL_CONTROLLER_BUTTON_DPAD_UP, SDL_PRESSED);
    next_frame();
    EXPECT_TRUE(devices.pads[0][PadButton::up].pressed);

    // Index 0 is now the second pad, since SDL's device indices moved up when the first was
    // detached.
    SDL_JoystickDetachVirtual(0);
    next_frame();
    EXPECT_FALSE(devices.pads[0].connected);
}

}  // namespace
