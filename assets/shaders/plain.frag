void main() {
    fragColor = plainColor();
}
