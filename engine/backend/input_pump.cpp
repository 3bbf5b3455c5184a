/*
 * Drains SDL's event queue and carries what it says over into the global `devices`.
 * InputPump::poll hands each event to State::handle, which sorts it by type: keys go straight to
 * their buttons, while Pads and Fingers first work out which gamepad or touch an event belongs to.
 * Both remember who holds which place between polls, so plugging, unplugging and loss of focus
 * have to update that memory along with `devices`.
 */
#include "engine/backend/input_pump.h"

#include <functional>
#include <optional>
#include <vector>

#include "engine/backend/sdl_subsystem.h"
#include "engine/host.h"
#include "engine/input.h"
#include "engine/log.h"

namespace {

// In the order of `Key` and of `PadButton`.
constexpr std::array<SDL_Scancode, static_cast<std::size_t>(Key::count)> key_positions{
    SDL_SCANCODE_LEFT, SDL_SCANCODE_RIGHT, SDL_SCANCODE_UP,    SDL_SCANCODE_DOWN, SDL_SCANCODE_W,
    SDL_SCANCODE_A,    SDL_SCANCODE_S,     SDL_SCANCODE_D,     SDL_SCANCODE_Z,    SDL_SCANCODE_X,
    SDL_SCANCODE_C,    SDL_SCANCODE_SPACE, SDL_SCANCODE_ESCAPE};
constexpr std::array<SDL_GameControllerButton, static_cast<std::size_t>(PadButton::count)> pad_buttons{
    SDL_CONTROLLER_BUTTON_DPAD_LEFT, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, SDL_CONTROLLER_BUTTON_DPAD_UP,
    SDL_CONTROLLER_BUTTON_DPAD_DOWN, SDL_CONTROLLER_BUTTON_A,          SDL_CONTROLLER_BUTTON_B,
    SDL_CONTROLLER_BUTTON_X,         SDL_CONTROLLER_BUTTON_Y,          SDL_CONTROLLER_BUTTON_START};

constexpr std::array<std::size_t, 2> pad_slots{0, 4};

// The place of a code in the table is the place of its button: SDL_SCANCODE_W is at 4 and so sets
// buttons[4]. Codes that aren't in the table are ignored.
template <class Codes, class Buttons>
void set_button(const Codes& codes, int code, Buttons& buttons, bool down) {
    const auto found = std::ranges::find(codes, code);
    if (found != codes.end()) buttons[found - codes.begin()].set(down);
}

// Keeps controllers open in the order they were plugged in, and the first two have slots. With
// three pads, unplugging the first moves the second to slot 0 and the third to slot 4.
class Pads {
public:
    void plug(int device_index) {
        // A pad that is already open must not take a second place. For one that isn't open, SDL
        // finds no controller, and the list holds no null to match that.
        if (find(SDL_JoystickGetDeviceInstanceID(device_index)) != plugged.end()) return;
        Controller controller(SDL_GameControllerOpen(device_index), SDL_GameControllerClose);
        if (!controller) return;
        plugged.push_back(std::move(controller));
        seat_from(plugged.size() - 1);
    }

    void unplug(SDL_JoystickID id) {
        const auto found = find(id);
        if (found == plugged.end()) return;
        // Erasing closes the controller, so it has to be looked up first. The pads behind it move
        // up one place, and their slots are reset from there on.
        const auto next = plugged.erase(found);
        seat_from(next - plugged.begin());
    }

    void press(const SDL_ControllerButtonEvent& event) {
        Gamepad* pad = slot_of(event.which);
        if (pad) set_button(pad_buttons, event.button, pad->buttons, event.state == SDL_PRESSED);
    }

    void tilt(const SDL_ControllerAxisEvent& event) {
        Gamepad* pad = slot_of(event.which);
        if (!pad) return;
        // The axis runs from -32768 to 32767, so its lowest value would come out just below -1.
        const double value = std::max(static_cast<double>(event.value) / SDL_JOYSTICK_AXIS_MAX, -1.0);
        if (event.axis == SDL_CONTROLLER_AXIS_LEFTX) pad->stick.x = value;
        if (event.axis == SDL_CONTROLLER_AXIS_LEFTY) pad->stick.y = value;
    }

private:
    using Controller = std::unique_ptr<SDL_GameController, void (*)(SDL_GameController*)>;

    std::vector<Controller>::iterator find(SDL_JoystickID id) {
        return std::ranges::find(plugged, SDL_GameControllerFromInstanceID(id), &Controller::get);
    }

    Gamepad* slot_of(SDL_JoystickID id) {
        // An unknown pad gets the place past the last, which fails the test below just as a third
        // pad does.
        const std::size_t place = find(id) - plugged.begin();
        return place < std::min(plugged.size(), pad_slots.size()) ? &devices.pads[pad_slots[place]] : nullptr;
    }

    // The slots from this place on have changed hands, and nothing may stay held in them.
    void seat_from(std::size_t first) const {
        for (std::size_t place = first; place < pad_slots.size(); ++place) {
            Gamepad& pad = devices.pads[pad_slots[place]];
            // Slots left without a pad are visited too, and so marked as disconnected.
            pad.connected = place < plugged.size();
            pad.stick = {};
            for (Button& button : pad.buttons) button.set(false);
        }
    }

    std::vector<Controller> plugged;
};

// Each finger keeps the touch device that was the first free one when it came down.
class Fingers {
public:
    void move(const SDL_TouchFingerEvent& event) {
        if (SDL_GetTouchDeviceType(event.touchId) > SDL_TOUCH_DEVICE_DIRECT) return;  // a track pad

        // A finger coming down takes the first free place, and other events look for the place it
        // holds. If the finger in 0 lifts while another holds 1, the next one gets 0 and the other
        // stays at 1. A finger that found no place is ignored until it comes down again.
        const Finger finger{{event.touchId, event.fingerId}};
        const auto found = event.type == SDL_FINGERDOWN ? std::ranges::find_if(down, std::logical_not{})
                                                        : std::ranges::find(down, finger);
        const std::size_t device = found - down.begin();
        if (device == down.size()) return;

        down[device] = finger;
        if (event.type == SDL_FINGERUP) down[device].reset();
        // SDL gives finger positions as shares of the window: 0.25 across a width of 1920 is 480.
        const Vec window = host.display->window_size();
        Touch& touch = devices.touches[device];
        touch.position = {event.x * window.x, event.y * window.y};
        touch.contact.set(down[device].has_value());
    }

private:
    using Finger = std::optional<std::pair<SDL_TouchID, SDL_FingerID>>;

    std::array<Finger, std::tuple_size_v<decltype(Devices::touches)>> down;
};

// Motion moves the point whether or not a button is held. Buttons other than the left one change
// nothing, not even the position.
void follow_mouse(const SDL_Event& event, Touch& touch) {
    const auto point = [&](double x, double y) { touch.position = {x, y}; };
    if (event.type == SDL_MOUSEMOTION) {
        point(event.motion.x, event.motion.y);
    } else if (event.button.button == SDL_BUTTON_LEFT) {
        point(event.button.x, event.button.y);
        touch.contact.set(event.type == SDL_MOUSEBUTTONDOWN);
    }
}

}  // namespace

// Members are destroyed from the last to the first, so `pads` closes its controllers before the
// subsystems go.
struct InputPump::State {
    bool mouse_as_touch = false;
    SdlSubsystem events{SDL_INIT_EVENTS};
    SdlSubsystem controllers{SDL_INIT_GAMECONTROLLER};
    Pads pads;
    Fingers fingers;

    void handle(const SDL_Event& event) {
        switch (event.type) {
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                // A held key sends further key-down events, which are not new presses.
                if (event.key.repeat) break;
                set_button(key_positions, event.key.keysym.scancode, devices.keys, event.type == SDL_KEYDOWN);
                break;
            // Here `which` is an index into SDL's list of devices, but on removal it is the id of
            // the opened controller.
            case SDL_CONTROLLERDEVICEADDED: pads.plug(event.cdevice.which); break;
            case SDL_CONTROLLERDEVICEREMOVED: pads.unplug(event.cdevice.which); break;
            case SDL_CONTROLLERBUTTONDOWN:
            case SDL_CONTROLLERBUTTONUP: pads.press(event.cbutton); break;
            case SDL_CONTROLLERAXISMOTION: pads.tilt(event.caxis); break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: fingers.move(event.tfinger); break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEMOTION:
            case SDL_MOUSEBUTTONUP: follow_mouse(event, mouse_as_touch ? devices.touches[0] : devices.mouse); break;
            case SDL_WINDOWEVENT:
                // Keys let go while another window has the focus may not be reported here, and
                // would stay held.
                if (event.window.event != SDL_WINDOWEVENT_FOCUS_LOST) break;
                devices.release_all();
                // A finger still resting on the screen no longer has a place, so its motion can't
                // move a touch that was released.
                fingers = {};
                break;
            default: break;
        }
    }
};

InputPump::InputPump(bool mouse_as_touch) {
    SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");  // by position, whatever is printed on them
    // SDL would otherwise report touches as mouse events as well, and with `mouse_as_touch` a
    // finger would drive touch 0 twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // Comes after the hints, since it starts the controllers.
    state = std::make_unique<State>();
    state->mouse_as_touch = mouse_as_touch;
    if (!state->controllers.running()) log_line("No gamepads: {}", SDL_GetError());
    // An input method would swallow the letter keys.
    SDL_StopTextInput();
}

InputPump::~InputPump() = default;

bool InputPump::poll() {
    bool open = true;
    // A request to quit doesn't cut the loop short, so the events behind it are still handled.
    for (SDL_Event event; SDL_PollEvent(&event);) {
        open = open && event.type != SDL_QUIT;
        state->handle(event);
    }
    return open;
}
