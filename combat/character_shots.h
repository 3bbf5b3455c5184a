#pragma once

#include <string_view>

#include "combat/shot.h"

// A shot that is twice the size when fired during a Break.
class CharacterShot : public o_player_arrow {
public:
    static constexpr double break_scale = 2;

protected:
    void load(Sprite look, double speed, bool spins);
};

class o_alex_projectile : public CharacterShot {
public:
    void create() override;
};

// Rises, and falls back as a friend that is worth gems for all it has caught.
class o_slime_projectile : public CharacterShot {
public:
    static constexpr double rise = 100;  // px, before it turns back

    void create() override;
    void step() override;

private:
    enum class Flight { rising, turning, falling };

    Flight flight = Flight::rising;
    double flight_time = 0;
    double start_y = 0;
};

// Weaves when fired during a Break.
class o_phantom_projectile : public CharacterShot {
public:
    void create() override;
    void step() override;

private:
    double centre_x = 0;
    double weave_angle = 0;
    double amplitude = 3;
};

class o_archer_projectile : public CharacterShot {
public:
    void create() override;
};

// Hangs for a moment, then speeds up without limit and leaves a blast.
class o_missile_projectile : public CharacterShot {
public:
    void create() override;
    void step() override;

private:
    double wait_time = 15;
};

// A missile that doesn't wait. The planet fires the ordinary one.
class o_earth_projectile : public o_missile_projectile {
public:
    void create() override;
    void step() override;
};

class o_tourmaline_projectile : public CharacterShot {
public:
    void create() override;
};

class o_ghost_projectile : public CharacterShot {
public:
    void create() override;
};

class o_king_projectile : public CharacterShot {
public:
    static constexpr double scale = 2;

    void create() override;
};

// A bullet that is a line of text.
class o_thankyoufollower_1 : public o_projectile {
public:
    void draw() override;

    std::string_view txt;
};
