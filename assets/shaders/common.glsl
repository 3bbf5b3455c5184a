#version 300 es
// Put before every fragment shader. Colours are multiplied by their alpha, going in and coming out.

precision highp float;

uniform sampler2D uPicture;

in vec2 vTexCoord;  // (0, 0) is the top left
flat in vec4 vTint;
flat in float vFog;  // 1 for a silhouette in the tint

out vec4 fragColor;

// What would be drawn without a shader.
vec4 plainColor() {
    vec4 texel = texture(uPicture, vTexCoord);
    return mix(texel, texel.aaaa, vFog) * vTint;
}

float luma(vec3 color) {
    return dot(color, vec3(0.299, 0.587, 0.114));
}

// What the three passes of the CRT filter share.

uniform float uTime;            // seconds
uniform vec2 uScreenTexelSize;  // half a game pixel
uniform vec2 uNoiseTexelSize;
uniform sampler2D uTexNoise;

// From -0.5 to 0.5, spread evenly over neighbouring pixels. A software driver pays far more for a read of the noise.
vec2 dither() {
    return fract(gl_FragCoord.x * vec2(0.7549, 0.4142) + gl_FragCoord.y * vec2(0.5698, 0.2361)) - 0.5;
}
