// The third pass of the CRT filter: light scattered in the glass.

uniform float uGlowFactor;
uniform float uGlowTintIntensity;  // how much the glow takes of the rainbow sheen of the coating
uniform float uBlurSize;           // the glow's width, in screen texels
uniform float uBlurZoomIntensity;  // how far it streams outward from the centre
uniform sampler2D uTexRainbow;

// Unfiltered reads cost a software driver half as much, and the noise hides the difference.
vec3 pixel(vec2 place, vec2 size) {
    return texelFetch(uPicture, ivec2(clamp(place, 0.0, 0.9999) * size), 0).rgb;
}

void main() {
    vec2 size = vec2(textureSize(uPicture, 0));
    vec3 color = pixel(vTexCoord, size);

    // Two opposite taps, which noise throws about so that they blend into a halo rather than two ghosts.
    vec2 fromCentre = vTexCoord - 0.5;
    vec2 centre = vTexCoord - fromCentre * (0.05 * uBlurZoomIntensity);
    vec3 noise = grain();
    vec2 arm = noise.rg * (0.6 + 0.4 * noise.b) * uBlurSize * uScreenTexelSize;
    vec3 halo = 0.5 * (pixel(centre + arm, size) + pixel(centre - arm, size));

    vec3 rainbow = texture(uTexRainbow, vec2(dot(fromCentre, vec2(0.7, 0.4)) + 0.01 * uTime, 0.5)).rgb;
    vec3 glow = halo * halo * mix(vec3(1.0), 0.75 + 0.5 * rainbow, uGlowTintIntensity);
    fragColor = vec4(color + (1.0 - color) * glow * (1.5 * uGlowFactor), 1.0);
}
