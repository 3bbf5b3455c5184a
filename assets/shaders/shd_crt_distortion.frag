// The second pass of the CRT filter: the curved glass and the bezel around it.

uniform float uScreenDistortIntensity;     // 0 is a flat screen
uniform float uBorderReflectionIntensity;  // how brightly the bezel mirrors the picture
uniform vec4 uSpecularLight;               // the colour and strength of a lamp seen in the glass
uniform vec2 uSpecularLightOffset;         // the lamp's place, from the centre

const vec3 bezel = vec3(0.02, 0.02, 0.025);

// From the window to the tube, both from -1 to 1. All of the picture stays in sight.
vec2 curved(vec2 point) {
    return point * (1.0 + uScreenDistortIntensity * (0.1 + 0.25 * point.yx * point.yx));
}

// In screen texels from the tube's rounded edge; below 0 on the tube.
float beyondEdge(vec2 point) {
    float radius = 1.0 + 90.0 * uScreenDistortIntensity;
    vec2 corner = (abs(point) - 1.0) * 0.5 / uScreenTexelSize + radius;
    return length(max(corner, 0.0)) - radius;
}

float sheen(vec2 point) {
    // A bulging mirror throws a small offset far out.
    vec2 fromLamp = (point - 5.5 * uSpecularLightOffset) * vec2(1.2, 1.5);
    float nearness = max(1.0 - dot(fromLamp, fromLamp), 0.0);
    return 0.5 * nearness * nearness * nearness;
}

void main() {
    vec2 point = curved(vTexCoord * 2.0 - 1.0);
    float beyond = beyondEdge(point);
    float noise = dither().x;

    // Beyond the edge the picture is mirrored, and scattered by the matt plastic.
    vec2 mirrored = 2.0 * clamp(point, -1.0, 1.0) - point;
    vec2 scatter = uScreenTexelSize * (0.5 * noise * max(beyond, 0.0));
    vec3 picture = texture(uPicture, mirrored * 0.5 + 0.5 + scatter).rgb;

    vec3 glass = picture + (1.0 - picture) * uSpecularLight.rgb * (uSpecularLight.a * sheen(point));
    float reflection = clamp(beyond / 3.0, 0.0, 1.0) * max(1.5 - beyond / 18.0, 0.0);
    vec3 frame = bezel + picture * (uBorderReflectionIntensity * reflection);
    fragColor = vec4(mix(glass, frame, clamp(beyond + 1.0, 0.0, 1.0)), 1.0);
}
