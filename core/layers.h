#pragma once

// Depths, back to front. The gaps leave room for the offsets that objects add (up to 256), and for the absolute depths
// that a boss may give its own pieces (0 to -256).
namespace layer {

constexpr int background = 2000;
constexpr int pattern = 1900;
constexpr int frame1 = 1800;
constexpr int frame2 = 1800;
constexpr int tile = 1500;
constexpr int instance_back = 1000;
constexpr int instances = 600;
constexpr int shield = 450;
constexpr int gems = 400;
constexpr int projectiles = 100;
constexpr int effects = -400;
constexpr int effects2 = -500;
constexpr int hud1 = -600;
constexpr int hud2 = -700;
constexpr int hud4 = -800;
constexpr int front = -900;
constexpr int hud5 = -1000;
constexpr int fade = -1100;
constexpr int pause = -1200;
constexpr int system = -1300;
constexpr int surface = -1400;

}  // namespace layer
