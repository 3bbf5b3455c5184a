#pragma once

#include <array>

#include "core/rooms.h"
#include "tools/harness/bot/field.h"

// What it costs to stand at each place along the floor over the next second or so, and the cheapest way through that.
class Route {
public:
    // Starts afresh with the field's dangers, and with what is worth fetching.
    void survey(const Field& field);
    // Adds a slight pull towards a place.
    void lean_towards(double x, double strength = 1);

    // -1, 0 or 1.
    int best_move();
    // Whether standing still gets the player hit within a few frames.
    bool in_danger() const;

private:
    static constexpr int steps = 24;
    static constexpr int columns = static_cast<int>(level_width);
    using Row = std::array<float, columns>;

    void add(int step, double left, double right, double cost);
    void avoid(const Thing& thing);
    void avoid(const Ray& ray);
    void fetch(const Thing& thing, double worth);

    std::array<Row, steps> costs{};
    Row pull{};
    Bounds body;     // the player's, with x measured from its middle
    int start = 0;   // the player's column
    int stride = 1;  // columns walked in a step
    double step_frames = 3;
};

// Where the player comes to rest if the keys are let go now.
double resting_x();
// Pixels a frame.
double walking_speed();
