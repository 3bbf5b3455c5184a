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

vec3 behind(float share) {
    return texture(uPicture, vTexCoord - vec2(share * uBleedSize * uScreenTexelSize.x, 0.0)).rgb;
}

// Only the hue trails. The brightness stays sharp, and with it bullets and text.
vec3 bled(vec3 color) {
    vec3 trail = 0.45 * color + 0.4 * behind(0.1) + 0.15 * behind(0.3) - color;
    return clamp(color + uBleedIntensity * (trail - luma(trail)), 0.0, 1.0);
}

vec3 graded(vec3 color) {
    color = mix(color, color * color * (3.0 - 2.0 * color), 0.4 * uContrast);
    color = mix(color, luma(color) * phosphor, uTintIntensity);
    float steps = uColorLimit - 1.0;
    return floor(color * steps + 0.5) / steps * (1.0 + uBrightness);
}

// One line for each row of game pixels. Bright lines swell into the gaps.
float scanline(float light) {
    float fromCore = abs(fract(vTexCoord.y * 0.5 / uScreenTexelSize.y + 0.125) * 2.0 - 1.0);
    return 1.0 - uScanlineIntensity * (2.2 - light) * (smoothstep(0.0, 1.0, fromCore) - 0.35);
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

void main() {
    vec3 color = graded(bled(texture(uPicture, vTexCoord).rgb));
    color *= scanline(luma(color)) * vignette() * shadowmask();
    fragColor = vec4(color + 0.25 * uFilmgrainIntensity * luma(grain()), 1.0);
}
