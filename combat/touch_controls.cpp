/*
 * Turns fingers on the on-screen buttons into the flags in `input`, and draws those buttons. The
 * buttons poll in begin_step(), so the flags are up by the time any step() reads them. They only
 * raise flags and never clear them, which lets touch and keyboard work side by side.
 */
#include "combat/touch_controls.h"

#include "art/combat.h"
#include "combat/arena.h"
#include "combat/player.h"
#include "core/battle_state.h"
#include "core/camera.h"
#include "core/layers.h"
#include "core/platform.h"
#include "engine/draw.h"
#include "engine/input.h"
#include "engine/surface.h"

namespace {

constexpr int button_depth = layer::pause - 20;
constexpr double repeat_frames = 30;

// `how` picks which contact flag to test. Touches come in window coordinates and must be converted
// before they are compared with a shape in the room.
bool touched(const Instance& button, bool Button::*how) {
    return std::ranges::any_of(devices.touches, [&](const Touch& touch) {
        return touch.contact.*how && button.shape().contains(window_to_room(touch.position));
    });
}

}  // namespace

void TouchWidget::set_up(Sprite look, Vec shift) {
    sprite = look;
    // The frame shows whether a button is held and is set by hand, so it must not animate.
    animation_speed = 0;
    depth = button_depth;
    move_by(shift);
}

bool TouchWidget::mouse_sprite_check_pressed() const {
    return touched(*this, &Button::pressed);
}

bool TouchWidget::mouse_sprite_check() const {
    return touched(*this, &Button::held);
}

void TouchWidget::draw() {
    if (!platform.show_virtual_button || !first<game_camera>()) return;
    const Vec jitter = camera_jitter();
    draw_sprite(sprite, frame, {x - jitter.x, y + 2 * jitter.y});
}

void DpadButton::poll(bool& held, bool& pressed) {
    if (!platform.show_virtual_button) return;
    // Tested before the early return below, so a touch that is pressed but no longer held still
    // counts.
    if (mouse_sprite_check_pressed()) pressed = true;
    if (!mouse_sprite_check()) {
        // Makes the next touch a fresh press, with a full wait before its first repeat.
        frame = counter = 0;
        return;
    }

    // A finger that slides on presses it too.
    if (frame == 0) pressed = true;
    held = true;
    frame = 1;
    // Unscaled time keeps the repeat rate the same when the game's clock is slowed.
    counter += time_delta_true();
    if (at_least(counter, repeat_frames)) {
        counter = 0;
        pressed = true;
    }
}

void hud_dpad_left::create() {
    set_up(s_dpad_left, {-4, 1});
    // `x` already includes the shift of -4, so the joystick stands 2 to the right of the spot
    // given for this button.
    spawn<hud_joystick>({x + 6, y}, layer::pause);
}

void hud_dpad_right::create() {
    set_up(s_dpad_right, {0, 1});
}

void hud_shotbutton::create() {
    set_up(s_shotbutton, {0, 1});
}

void hud_shotbutton::begin_step() {
    if (!platform.show_virtual_button) return;
    if (mouse_sprite_check_pressed()) input.is_select_pressed = true;
    const bool held = mouse_sprite_check();
    if (held) input.is_select = true;
    frame = held ? 1 : 0;
}

void hud_joystick::create() {
    set_up(s_joystick, {});
}

void hud_joystick::step() {
    // Reads the shared flags, so it leans for the keyboard too. Left wins if both are held.
    frame = input.is_dpad_left ? 1 : input.is_dpad_right ? 2 : 0;
}

void hud_sight::create() {
    sprite = s_sight;
}

void hud_sight::step() {
    move_to(player().position() + along(battle.aiming_dir, 30));
}

void place_touch_buttons() {
    spawn<hud_dpad_left>(arena::dpad_left, layer::pause);
    spawn<hud_dpad_right>(arena::dpad_right, layer::pause);
    spawn<hud_shotbutton>(arena::shot_button, layer::pause);
}
