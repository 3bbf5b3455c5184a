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
