/*
 * Runs the finished picture through three shaders in a chain: the first draws the source into one
 * surface, the second bends that into the other surface, and the third draws the result over the
 * GUI. The passes share one routine, which sets the common uniforms and takes a function for those
 * of the pass itself. Both surfaces belong to the filter object and are sized again at each draw.
 */
#include "core/crt_filter.h"

#include "art/crt.h"
#include "core/platform.h"
#include "core/settings.h"
#include "engine/draw_list.h"
#include "engine/host.h"
#include "engine/world.h"

namespace {

constexpr Shader shd_crt_filter{"shd_crt_filter"};
constexpr Shader shd_crt_distortion{"shd_crt_distortion"};
constexpr Shader shd_crt_post{.name = "shd_crt_post", .opaque = true};

// Each shader says what its settings mean.
constexpr double crtShadowmask = 0.4;
constexpr double crtScanline = 0.2;
constexpr double crtBleed = 0.6;
constexpr double crtBleedSize = 8;
constexpr double crtTint = 0.1;
constexpr double crtVignette = 0.08;
constexpr double crtFilmgrain = 0.12;
constexpr double crtBrightness = 0.08;
constexpr double crtContrast = 0.7;
constexpr double crtColorAmt = 256;

constexpr double crtDistortion = 0.2;
constexpr double crtReflection = 0.2;
constexpr double crtSpecularR = 0.9;
constexpr double crtSpecularG = 0.85;
constexpr double crtSpecularB = 1;
constexpr double crtSpecularAmp = 0.2;
constexpr double crtSpecularOffX = 0.1;
constexpr double crtSpecularOffY = -0.1;

constexpr double crtGlowFactor = 0.2;
constexpr double crtGlowTint = 0.9;
constexpr double crtBlurSize = 8;
constexpr double crtBlurZoom = 0.1;

// The same density as `pixel_font_dots` in core/fonts.h, so the two belong together: a view 300
// pixels wide counts as 600 texels.
constexpr double screen_texels_per_pixel = 2;

// Gives the size of one texel as a fraction of the texture, such as 1/64 for a width of 64.
// Dividing 1.0 rather than 1 keeps the fraction, which whole numbers would round down to 0.
void set_texel_size(const UseShader& shader, const char* uniform, Sprite texture) {
    shader.set(uniform, {1.0 / texture->width, 1.0 / texture->height});
}

void set_filter(const UseShader& shader) {
    shader.set("uShadowmaskIntensity", {crtShadowmask});
    shader.set("uScanlineIntensity", {crtScanline});
    shader.set("uBleedIntensity", {crtBleed});
    shader.set("uBleedSize", {crtBleedSize});
    shader.set("uTintIntensity", {crtTint});
    shader.set("uVignetteIntensity", {crtVignette});
    shader.set("uFilmgrainIntensity", {crtFilmgrain});
    shader.set("uBrightness", {crtBrightness});
    shader.set("uContrast", {crtContrast});
    shader.set("uColorLimit", {crtColorAmt});
    set_texel_size(shader, "uShadowmaskTexelSize", s_crt_shadowmask);
    shader.set_sampler("uTexShadowmask", s_crt_shadowmask);
}

void set_distortion(const UseShader& shader) {
    // Where the play field fills the picture, a curve would bend the field itself.
    const bool flat = platform.is_mobile() || settings.screen_shape_type == screen_shape_vertical;
    // A flat screen loses its curve but keeps the reflection and the highlight set below.
    shader.set("uScreenDistortIntensity", {flat ? 0 : crtDistortion});
    shader.set("uBorderReflectionIntensity", {crtReflection});
    // The first three numbers are the light's colour and the fourth its strength.
    shader.set("uSpecularLight", {crtSpecularR, crtSpecularG, crtSpecularB, crtSpecularAmp});
    shader.set("uSpecularLightOffset", {crtSpecularOffX, crtSpecularOffY});
}

void set_post(const UseShader& shader) {
    shader.set("uGlowFactor", {crtGlowFactor});
    shader.set("uGlowTintIntensity", {crtGlowTint});
    shader.set("uBlurSize", {crtBlurSize});
    shader.set("uBlurZoomIntensity", {crtBlurZoom});
    shader.set_sampler("uTexRainbow", s_crt_rainbow);
}

// The shader stays in use until this returns, so the uniforms and the drawing below all belong to
// it. `set_own_uniforms` runs after the shared ones and before the drawing, which needs both.
void draw_pass(Shader pass, void (*set_own_uniforms)(const UseShader&), Surface source, Vec size) {
    const UseShader shader(pass);

    const Vec screen_texels = screen.view_size * screen_texels_per_pixel;
    shader.set("uTime", {run_seconds()});
    shader.set("uScreenTexelSize", {1 / screen_texels.x, 1 / screen_texels.y});
    set_texel_size(shader, "uNoiseTexelSize", s_crt_noise);
    shader.set_sampler("uTexNoise", s_crt_noise);
    set_own_uniforms(shader);
    draw_surface(source, {}, size);
}

}  // namespace

bool crt_shader_compiled() {
    return host.display->compiles(shd_crt_filter);
}

// Stops at the first shader that fails, so the later ones are not tried then.
bool all_crt_shaders_compiled() {
    return crt_shader_compiled() && host.display->compiles(shd_crt_distortion) && host.display->compiles(shd_crt_post);
}

void CrtFilter::draw(Surface source) {
    const Vec size = place_in_window(host.display->window_size()).size;
    // Setting the size at each draw lets a resized window take effect at once. The casts cut off
    // any fraction of a pixel.
    for (Surface* output : {&surfacePPTemp1, &surfacePPTemp2}) {
        output->width = static_cast<int>(size.x);
        output->height = static_cast<int>(size.y);
    }
    {
        // The block ends the drawing into this surface before the next pass reads from it.
        const DrawTo phosphors(surfacePPTemp1);
        draw_pass(shd_crt_filter, set_filter, source, size);
    }
    {
        // Only the curve falls between pixels, and filtered reads are slow on a software driver.
        const DrawTo glass(surfacePPTemp2);
        set_linear_filtering(true);
        draw_pass(shd_crt_distortion, set_distortion, surfacePPTemp1, size);
        set_linear_filtering(false);
    }
    // With no `DrawTo` of its own, this pass lands on the caller's target, stretched from the
    // window's size to the GUI's.
    draw_pass(shd_crt_post, set_post, surfacePPTemp2, screen.gui_size);
}
