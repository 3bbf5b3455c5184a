// Leaves out the pixels of the mask colour.

const vec4 maskColor = vec4(1.0, 1.0, 0.0, 1.0);
const float halfStep = 0.5 / 255.0;

void main() {
    fragColor = plainColor();
    if (distance(fragColor, maskColor) < halfStep) discard;
}
