/*
 * Provides the game's display: an OpenGL ES 3.0 window and a renderer that turns the draw list
 * into a picture. The shared base can render to the window or to a canvas in memory. The desktop
 * variant presents by swapping the window, while the offscreen one only fills the canvas, at a
 * size it is told. SDL picks its video driver when the subsystem starts, so open_offscreen sets
 * its hints before it builds the display.
 */
#include "engine/backend/gl_display.h"

#include "engine/backend/renderer.h"
#include "engine/backend/sdl_subsystem.h"
#include "engine/log.h"

namespace {

constexpr int first_window_size = 256;

// Rounds to the nearest pixel but never below 1, so that no window or canvas is asked for with an
// empty side: 269.6 gives 270, and 0.3 gives 1.
int pixels(double length) {
    return std::max(static_cast<int>(std::lround(length)), 1);
}

// Without a desktop SDL falls back on a driver that shows nothing, where the game would run unseen.
bool fell_back_on_invisible_driver() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A driver named by the hint was chosen on purpose, as `open_offscreen` does, and is no
    // fallback.
    return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

// A window, hidden at first, and its current context.
class GlWindow {
public:
    explicit GlWindow(const std::string& title) {
        if (!video.running()) throw_sdl_error("no usable display");
        if (fell_back_on_invisible_driver()) throw std::runtime_error("no usable display: is a desktop running?");

        // SDL reads these attributes when it creates the window and the context, so they must be
        // set before both.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
        for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
            SDL_GL_SetAttribute(channel, 8);
        }
        window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, first_window_size,
                                      first_window_size, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN));
        if (window) context.reset(SDL_GL_CreateContext(window.get()));
        // Covers both failures, since without a window no context is tried and the pointer stays
        // null.
        if (!context) throw_sdl_error("OpenGL ES 3.0 is not available");
    }

    SDL_Window* get() const { return window.get(); }

private:
    // The order of these members matters. They are destroyed from the last to the first: the
    // context, then its window, then the video subsystem that both rely on.
    SdlSubsystem video{SDL_INIT_VIDEO};
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, void (*)(void*)> context{nullptr, SDL_GL_DeleteContext};
};

// What a real window and an imagined one have in common.
class RenderingDisplay : public GlDisplay {
public:
    RenderingDisplay(const std::filesystem::path& data_dir, const std::string& title)
        : window(title), renderer(data_dir) {}

    bool compiles(Shader shader) override { return renderer.compiles(shader); }
    double line_width(const ScreenFont& font, std::string_view line) override {
        return renderer.line_width(font, line);
    }
    void show_message(const std::string& message) override { log_line("{}", message); }
    int draw_calls() const override { return last_draw_calls; }
    // Renders the draw list again instead of reading the window, whose back buffer is undefined
    // after a swap. `draw_calls` then reports this pass.
    Image capture() override { return render_to_memory().read(); }

protected:
    SDL_Window* sdl_window() const { return window.get(); }

    void render(GLuint framebuffer, Vec size) { last_draw_calls = renderer.render(draw_list, framebuffer, size); }

    const Canvas& render_to_memory() {
        const int width = pixels(window_size().x);
        const int height = pixels(window_size().y);
        // The canvas is rebuilt only when its size in whole pixels changes. Comparing rounded
        // sizes keeps a fractional window size from forcing a new one each frame.
        if (!memory || memory->texture().size() != vec_of(width, height)) memory.emplace(width, height);
        render(memory->framebuffer(), memory->texture().size());
        return *memory;
    }

private:
    // Declared before the renderer and the canvas, so that the context is current when they are
    // made and still exists when they are destroyed.
    GlWindow window;
    Renderer renderer;
    std::optional<Canvas> memory;
    int last_draw_calls = 0;
};

class OffscreenDisplay final : public RenderingDisplay {
public:
    OffscreenDisplay(const std::filesystem::path& data_dir, Vec size)
        : RenderingDisplay(data_dir, ""), whole(size), shown(size) {}

    Vec display_size() const override { return whole; }
    Vec window_size() const override { return shown; }
    void set_windowed(Vec size) override { shown = size; }
    void set_fullscreen() override { shown = whole; }
    void present() override {
        render_to_memory();
        // There is no swap here, so this waits until the GPU has really drawn the frame.
        glFinish();
    }

private:
    Vec whole;
    Vec shown;
};

class WindowDisplay final : public RenderingDisplay {
public:
    WindowDisplay(const std::filesystem::path& data_dir, const std::string& title) : RenderingDisplay(data_dir, title) {
        // No vertical sync: the frame pacer alone keeps the 60 steps a second, and waiting for a 144 Hz or 59.94 Hz
        // display on top of it would make the steps judder.
        SDL_GL_SetSwapInterval(0);
        set_icon(load_png(data_dir / "icon.png"));
    }

    Vec display_size() const override {
        // The starting values stand if SDL can't tell the mode.
        SDL_DisplayMode mode{.w = first_window_size, .h = first_window_size};
        SDL_GetDesktopDisplayMode(display_index(), &mode);
        return vec_of(mode.w, mode.h);
    }

    Vec usable_size() const override {
        SDL_Rect bounds{.w = first_window_size, .h = first_window_size};
        const Vec usable =
            SDL_GetDisplayUsableBounds(display_index(), &bounds) == 0 ? vec_of(bounds.w, bounds.h) : display_size();
        // SDL sizes a window without its frame, so the frame's share is taken off. With 1920 by
        // 1040 usable and a frame of 2 by 30, a window may have 1918 by 1010.
        return usable - frame_size();
    }

    Vec window_size() const override { return is_fullscreen() ? display_size() : drawable_size(); }

    void set_windowed(Vec size) override {
        // A window that already has this size is left where it is, so applying the settings again
        // doesn't pull it back to the centre.
        if (is_fullscreen() || size != drawable_size()) {
            const int centred = static_cast<int>(SDL_WINDOWPOS_CENTERED_DISPLAY(display_index()));
            // Full screen has to end first, as the size and position that follow are meant for an
            // ordinary window.
            SDL_SetWindowFullscreen(sdl_window(), 0);
            SDL_SetWindowSize(sdl_window(), pixels(size.x), pixels(size.y));
            SDL_SetWindowPosition(sdl_window(), centred, centred);
        }
        SDL_ShowWindow(sdl_window());
    }

    void set_fullscreen() override {
        // Shown while it is still a window, because `frame_size` can measure the frame only then.
        // Its result is dropped; what counts is the value it stores.
        SDL_ShowWindow(sdl_window());
        frame_size();  // for the way back
        SDL_SetWindowFullscreen(sdl_window(), SDL_WINDOW_FULLSCREEN_DESKTOP);
    }

    void present() override {
        render(0, drawable_size());
        SDL_GL_SwapWindow(sdl_window());
    }

    void show_message(const std::string& message) override {
        // Logged first, so the message is kept even if the box can't be shown.
        RenderingDisplay::show_message(message);
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, SDL_GetWindowTitle(sdl_window()), message.c_str(), sdl_window());
    }

private:
    // SDL answers with a negative number on failure; the first display then stands in.
    int display_index() const { return std::max(SDL_GetWindowDisplayIndex(sdl_window()), 0); }
    // SDL_WINDOW_FULLSCREEN_DESKTOP includes this bit, so the test holds for the mode that
    // `set_fullscreen` uses.
    bool is_fullscreen() const { return SDL_GetWindowFlags(sdl_window()) & SDL_WINDOW_FULLSCREEN; }

    // The desktop's frame round the window, its title bar above all. It is known once the window has been shown, and
    // kept: a window in full screen has none, and a window back from it has the frame that it had before.
    Vec frame_size() const {
        int top = 0, left = 0, bottom = 0, right = 0;
        if (!is_fullscreen() && SDL_GetWindowBordersSize(sdl_window(), &top, &left, &bottom, &right) == 0) {
            last_frame = vec_of(left + right, top + bottom);
        }
        return last_frame;
    }

    Vec drawable_size() const {
        int width = 0;
        int height = 0;
        SDL_GL_GetDrawableSize(sdl_window(), &width, &height);
        return vec_of(width, height);
    }

    void set_icon(Image icon) {
        // The surface borrows the icon's bytes, which live until this function returns. SDL copies
        // them for the window, so the surface can be freed at once.
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.bytes.data(), icon.width, icon.height, 32,
                                                                  icon.width * Image::channels, SDL_PIXELFORMAT_RGBA32);
        SDL_SetWindowIcon(sdl_window(), surface);
        SDL_FreeSurface(surface);
    }

    mutable Vec last_frame;  // see `frame_size`
};

}  // namespace

std::unique_ptr<GlDisplay> open_window(const std::filesystem::path& data_dir, const std::string& title) {
    return std::make_unique<WindowDisplay>(data_dir, title);
}

std::unique_ptr<GlDisplay> open_offscreen(const std::filesystem::path& data_dir, Vec display_size) {
    // The override priority outranks a driver set in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // nobody would read the quit event that Ctrl+C becomes
    return std::make_unique<OffscreenDisplay>(data_dir, display_size);
}
