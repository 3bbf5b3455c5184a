// The first pass of the CRT filter: the signal, the beam and the phosphors.

uniform float uBleedIntensity;  // how much of its hue a pixel takes from those scanned before it
uniform float uBleedSize;       // screen texels in which that trail dies out
uniform float uContrast;        // 0 leaves the tones straight; more bends them into an S
uniform float uBrightness;      // added gain
uniform float uTintIntensity;   // pull toward the colour of the phosphor
uniform float uColorLimit;      // levels for each channel
uniform float uScanlineIntensity;
uniform float uShadowmaskIntensity;
uniform float uVignetteIntensity;
uniform float uFilmgrainIntensity;
uniform vec2 uShadowmaskTexelSize;
uniform sampler2D uTexShadowmask;

const vec3 phosphor = vec3(1.04, 1.0, 0.88);

// Only the hue trails. The brightness stays sharp, and with it bullets and text.
vec3 bled(vec3 color) {
    vec3 behind = texture(uPicture, vTexCoord - vec2(0.125 * uBleedSize * uScreenTexelSize.x, 0.0)).rgb;
    vec3 trail = behind - color;
    return clamp(color + 0.35 * uBleedIntensity * (trail - luma(trail)), 0.0, 1.0);
}

vec3 graded(vec3 color) {
    color = mix(color, color * color * (3.0 - 2.0 * color), 0.4 * uContrast);
    color = mix(color, luma(color) * phosphor, uTintIntensity);
    float steps = uColorLimit - 1.0;
    return floor(color * steps + 0.5) * ((1.0 + uBrightness) / steps);
}

// One line for each row of game pixels. Bright lines swell into the gaps.
float scanline(float light) {
    float fromCore = abs(fract(vTexCoord.y * 0.5 / uScreenTexelSize.y + 0.125) * 2.0 - 1.0);
    return 1.0 - uScanlineIntensity * (2.2 - light) * (fromCore - 0.35);
}

vec3 shadowmask() {
    vec3 stripe = texture(uTexShadowmask, gl_FragCoord.xy * uShadowmaskTexelSize).rgb;
    return 1.0 + 0.6 * uShadowmaskIntensity * (stripe - 0.3);
}

float vignette() {
    vec2 fromCentre = vTexCoord * 2.0 - 1.0;
    float reach = dot(fromCentre, fromCentre);
    return 1.0 - uVignetteIntensity * reach * (1.0 + 0.5 * reach);
}

// From -0.5 to 0.5, different for each pixel and 30 times a second.
float grain() {
    vec2 leap = fract(floor(uTime * 30.0) * vec2(0.7549, 0.5698));
    return texture(uTexNoise, gl_FragCoord.xy * uNoiseTexelSize + leap).g - 0.5;
}

void main() {
    vec3 color = graded(bled(texture(uPicture, vTexCoord).rgb));
    color *= scanline(luma(color)) * vignette() * shadowmask();
    fragColor = vec4(color + 0.17 * uFilmgrainIntensity * grain(), 1.0);
}
