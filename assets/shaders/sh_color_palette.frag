// Replaces the six key colours. Any other colour is taken as a mixture of those, white and yellow, so that a
// translucent sprite comes out as the same blend of the palette's colours.

uniform vec3 colorBase;  // for black
uniform vec3 colorDark;  // blue
uniform vec3 colorPrim;  // green
uniform vec3 colorScnd;  // red
uniform vec3 colorDrkr;  // magenta
uniform vec3 colorBack;  // cyan

void main() {
    vec4 color = plainColor();

    float white = min(color.r, min(color.g, color.b));
    vec3 hue = color.rgb - white;
    float magenta = min(hue.r, hue.b);
    float cyan = min(hue.g, hue.b);
    // Red and green make yellow only by as much as they overfill the pixel; short of that they are a blend.
    float yellow = max(hue.r + hue.g + white - color.a, 0.0);
    vec3 pure = hue - vec3(magenta + yellow, cyan + yellow, magenta + cyan);
    float black = color.a - (white + magenta + cyan + yellow + pure.r + pure.g + pure.b);

    vec3 kept = white + vec3(yellow, yellow, 0.0);
    fragColor = vec4(kept + black * colorBase + pure.b * colorDark + pure.g * colorPrim + pure.r * colorScnd +
                         magenta * colorDrkr + cyan * colorBack,
                     color.a);
}
