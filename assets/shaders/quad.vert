#version 300 es

layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aTexCoord;
layout(location = 2) in vec4 aTint;
layout(location = 3) in float aFog;

out vec2 vTexCoord;
flat out vec4 vTint;
flat out float vFog;

void main() {
    gl_Position = vec4(aPosition, 0.0, 1.0);
    vTexCoord = aTexCoord;
    vTint = vec4(aTint.rgb * aTint.a, aTint.a);
    vFog = aFog;
}
