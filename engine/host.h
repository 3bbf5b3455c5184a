#pragma once

#include <string>
#include <string_view>

#include "engine/surface.h"
#include "engine/text.h"

class Mixer;

// The window and what draws in it. Sizes are in screen pixels.
class Display {
public:
    virtual ~Display() = default;

    virtual Vec display_size() const = 0;
    // The room on the display for a window's picture: all of it but the desktop's own panels and the frame that it
    // puts round the window.
    virtual Vec usable_size() const { return display_size(); }
    // The display's size while full screen.
    virtual Vec window_size() const = 0;
    // Leaves full screen.
    virtual void set_windowed(Vec size) = 0;
    virtual void set_fullscreen() = 0;

    virtual bool compiles(Shader shader) = 0;
    virtual double line_width(const ScreenFont& font, std::string_view line) = 0;

    // Shows the last frame's draw list.
    virtual void present() = 0;
    // Saves the window's picture of the last frame as a PNG.
    virtual bool save_screenshot(const std::string& path) = 0;
    virtual void show_message(const std::string& message) = 0;
};

// A display that only remembers its size.
class HeadlessDisplay : public Display {
public:
    explicit HeadlessDisplay(Vec size = {1920, 1080}) : whole(size), window(size) {}

    Vec display_size() const override { return whole; }
    Vec window_size() const override { return window; }
    void set_windowed(Vec size) override { window = size; }
    void set_fullscreen() override { window = whole; }
    bool compiles(Shader) override { return true; }
    double line_width(const ScreenFont&, std::string_view) override { return 0; }
    void present() override {}
    bool save_screenshot(const std::string&) override { return false; }
    void show_message(const std::string& message) override;

private:
    Vec whole;
    Vec window;
};

enum OsKind { os_kind_linux, os_kind_windows, os_kind_macos, os_kind_android, os_kind_ios };

struct OsFacts {
    OsKind kind = os_kind_linux;
    std::string language = "en";  // ISO 639-1
    std::string region;
    bool online = true;
};

// All that the game knows of its surroundings, handed in by whoever runs it.
struct Host {
    Display* display = nullptr;
    Mixer* mixer = nullptr;
    OsFacts os;
    std::string save_dir;
    // Asked for `os.online` whenever the game polls the network; without it, `os.online` is taken as it stands.
    bool (*network_status)() = nullptr;
};

inline Host host;
