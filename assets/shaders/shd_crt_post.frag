// The third pass of the CRT filter: light scattered in the glass.

uniform float uGlowFactor;
uniform float uGlowTintIntensity;  // how much the glow takes of the rainbow sheen of the coating
uniform float uBlurSize;           // the glow's width, in screen texels
uniform float uBlurZoomIntensity;  // how far it streams outward from the centre
uniform sampler2D uTexRainbow;

void main() {
    vec3 color = texture(uPicture, vTexCoord).rgb;

    // One tap, thrown about from pixel to pixel so that it blends into a halo rather than a ghost.
    vec2 fromCentre = vTexCoord - 0.5;
    vec2 scatter = dither();
    vec2 arm = scatter * (0.7 * uBlurSize) * uScreenTexelSize;
    vec3 halo = texture(uPicture, vTexCoord - fromCentre * (0.05 * uBlurZoomIntensity) + arm).rgb;

    // The scatter, one hue wide, blends the rainbow's bands too.
    float hue = dot(fromCentre, vec2(0.7, 0.4)) + 0.01 * uTime + scatter.x / float(textureSize(uTexRainbow, 0).x);
    vec3 rainbow = texture(uTexRainbow, vec2(hue, 0.5)).rgb;
    vec3 glow = halo * halo * (1.0 + uGlowTintIntensity * (0.4 * rainbow - 0.2));
    fragColor = vec4(color + (1.0 - color) * glow * uGlowFactor, 1.0);
}
