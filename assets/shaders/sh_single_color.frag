// Draws a silhouette.

uniform vec3 DrawColor;  // from 0 to 255

void main() {
    fragColor = vec4(DrawColor / 255.0, 1.0) * plainColor().a;
}
