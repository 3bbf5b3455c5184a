// The third pass of the CRT filter: light scattered in the glass.

uniform float uGlowFactor;
uniform float uGlowTintIntensity;  // how much the glow takes of the rainbow sheen of the coating
uniform float uBlurSize;           // the glow's width, in screen texels
uniform float uBlurZoomIntensity;  // how far it streams outward from the centre
uniform sampler2D uTexRainbow;

// Four taps on a cross that noise turns and stretches, so that they blend into a halo rather than four ghosts.
vec3 blurred(vec2 centre) {
    vec2 arm = (vec2(0.3, 0.16) + 0.35 * grain().rg) * uBlurSize;
    vec2 one = arm * uScreenTexelSize;
    vec2 other = vec2(-arm.y, arm.x) * uScreenTexelSize;
    return 0.25 * (texture(uPicture, centre + one).rgb + texture(uPicture, centre - one).rgb +
                   texture(uPicture, centre + other).rgb + texture(uPicture, centre - other).rgb);
}

void main() {
    vec3 color = texture(uPicture, vTexCoord).rgb;
    vec2 fromCentre = vTexCoord - 0.5;
    vec3 halo = blurred(vTexCoord - fromCentre * (0.05 * uBlurZoomIntensity));

    vec3 rainbow = texture(uTexRainbow, vec2(dot(fromCentre, vec2(0.7, 0.4)) + 0.01 * uTime, 0.5)).rgb;
    vec3 glow = halo * halo * mix(vec3(1.0), 0.75 + 0.5 * rainbow, uGlowTintIntensity);
    fragColor = vec4(color + (1.0 - color) * glow * (1.5 * uGlowFactor), 1.0);
}
