#pragma once

#include <filesystem>
#include <memory>

#include "engine/backend/image.h"
#include "engine/host.h"

// A display that draws through OpenGL ES 3.0. Only one may be open at a time.
class GlDisplay : public Display {
public:
    // The window's picture of the last frame's draw list, whether or not it has been presented.
    virtual Image capture() = 0;
    // Of the last frame that was presented or captured.
    virtual int draw_calls() const = 0;

    bool save_screenshot(const std::string& path) final { return save_png(capture(), path); }
};

// Both throw a std::runtime_error, worded for the user, when there is no display, no GL or no data.

// The window appears once it has been given a size or made full screen.
std::unique_ptr<GlDisplay> open_window(const std::filesystem::path& data_dir, const std::string& title);
// The same drawing into memory, with no need of a desktop.
std::unique_ptr<GlDisplay> open_offscreen(const std::filesystem::path& data_dir, Vec display_size = {1920, 1080});
