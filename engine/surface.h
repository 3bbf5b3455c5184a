#pragma once

#include <initializer_list>

#include "engine/color.h"
#include "engine/numbers.h"
#include "engine/sprite.h"

// An off-screen picture. The backend makes its texture on first use, again when the size has changed, and lets it go
// once a frame has done without it; so redraw a surface in each frame that shows it.
struct Surface {
    int id = 0;
    int width = 0;
    int height = 0;

    bool operator==(const Surface&) const = default;
};

// A new identity, with no size yet.
Surface make_surface();

// How the room reaches the window.
struct Screen {
    Vec view_corner;          // the room position shown at the top left
    Vec view_size{480, 270};  // in room pixels; need not be whole
    Vec gui_size{480, 270};
};

inline Screen screen;

// What the draw handlers paint on: the view, one pixel per room pixel. It is cleared to black every frame, and shown
// under the GUI layer, both as large as fits the window and centred in it.
Surface application_surface();
Vec window_to_room(Vec point);

// While one lives, drawing goes to the surface, in its own pixels.
class DrawTo {
public:
    explicit DrawTo(Surface surface);
    DrawTo(const DrawTo&) = delete;
    DrawTo& operator=(const DrawTo&) = delete;
    ~DrawTo();
};

void draw_clear(Color color);
// Stretches the surface over a rectangle.
void draw_surface(Surface surface, Vec top_left, Vec size);

// Nearest-neighbour unless switched.
void set_linear_filtering(bool linear);

// A fragment shader, shaders/<name>.frag.
struct Shader {
    const char* name = nullptr;
    bool opaque = false;  // it leaves no pixel out, so what lies under it need not be drawn
};

// While one lives, drawing goes through the shader. A uniform keeps its value until it is set again.
class UseShader {
public:
    explicit UseShader(Shader shader);
    UseShader(const UseShader&) = delete;
    UseShader& operator=(const UseShader&) = delete;
    ~UseShader();

    // One to four components. The names must outlive the frame.
    void set(const char* uniform, std::initializer_list<double> values) const;
    // Binds the sprite's first picture as a texture of its own that repeats.
    void set_sampler(const char* uniform, Sprite texture) const;
};
