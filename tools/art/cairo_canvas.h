#pragma once

#include <cairo.h>

namespace art {

// A clear image and the context that draws on it.
struct CairoCanvas {
    CairoCanvas(int width, int height)
        : surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)), context(cairo_create(surface)) {}
    CairoCanvas(const CairoCanvas&) = delete;
    CairoCanvas& operator=(const CairoCanvas&) = delete;
    ~CairoCanvas() {
        cairo_destroy(context);
        cairo_surface_destroy(surface);
    }

    cairo_surface_t* const surface;
    cairo_t* const context;
};

}  // namespace art
