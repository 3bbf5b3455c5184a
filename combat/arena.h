#pragma once

#include "core/rooms.h"
#include "engine/instance.h"

// Where things stand in the battle room.
namespace arena {

constexpr Vec player_start{72, 184};
constexpr Mask player_mask{MaskShape::box, -3, -8, 3, 4};
constexpr Mask pickup_mask{MaskShape::box, -4, -4, 4, 4};  // before the character's scale
constexpr Mask sword_mask{MaskShape::box, -24, -28, 24, 4};
constexpr Vec boss_start{72, 48};
constexpr double floor_y = 200;

// The walls' inner faces. The top is high enough for fans that are thrown upward.
constexpr Bounds bullet_space{0, -56, level_width, 208};
constexpr double player_left = 4;
constexpr double player_right = 140;
// No bullet crosses this in one frame, even at 15 frames a second.
constexpr double wall_thickness = 256;

constexpr Vec dpad_left{30, 240};
constexpr Vec dpad_right{38, 240};
constexpr Vec shot_button{116, 240};

}  // namespace arena

// An invisible block, given by its edges in the room.
class Solid : public Instance {
public:
    explicit Solid(Bounds edges) : block{MaskShape::box, edges.left, edges.top, edges.right, edges.bottom} {
        mask = &block;
    }

private:
    Mask block;
};

// Stops bullets, gems and beams.
class o_wall : public Solid {
public:
    using Solid::Solid;

    bool is_floor() const { return bounds().top >= arena::floor_y; }
};

class o_wall_to_player : public Solid {
public:
    using Solid::Solid;
};

class o_outer_wall : public Instance {};

class o_tile : public Instance {
public:
    void create() override;
};

// The walls, then the floor tiles.
void place_arena();
