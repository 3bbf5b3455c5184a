#pragma once

#include <unordered_map>
#include <vector>

#include "engine/instance.h"

// Something on the field, and how it was seen to move.
struct Thing {
    enum class Role {
        bullet,  // a shot captures it
        hazard,  // it hurts, and a shot flies through
        blocker,
        mine,  // a shot sets it off against the boss
        target,
        shield,
        wall,  // a shot is wasted on it
        gem,
        gift,  // a friend
        heart,
        burden,  // a shield, which would swallow the player's own shots
    };

    Role role = Role::hazard;
    Vec centre;
    Vec half;  // of its box
    Vec velocity;
    Vec acceleration;

    int count = 1;      // the captures that a bullet counts as,
    double weight = 1;  // and how much each of them adds
    double bounty = 0;  // what a target's fall costs the boss
    double health = 0;
    bool explodes = false;
    bool falls = false;  // a wall that the shot which meets it removes, opening the way for the next

    bool hurts() const { return role <= Role::mine; }
    Vec centre_after(double frames) const;
};

// A beam's line, and how it turns.
struct Ray {
    Vec origin;
    double angle = 0;
    double turn = 0;  // degrees a frame
};

// What the bot sees. The pointers in it are good until the next frame.
class Field {
public:
    // `elapsed`: scaled frames since the last look.
    void look(double elapsed);

    std::vector<Thing> things;  // the lowest first
    std::vector<Ray> rays;
    // As seen, which for the planet is not what its velocity says.
    Vec player_velocity;

    // Adds what it sees of an instance, with its movement as tracked since the last look.
    Thing& note(Instance& instance, Thing::Role role, Vec first_guess = {});

private:
    struct Track {
        Ref<Instance> instance;
        int seen = 0;  // the number of the look
        bool measured = false;
        Vec position;
        Vec velocity;
        double facing = 0;
    };

    void note_bullets();
    void note_targets();
    void note_areas();

    std::unordered_map<const Instance*, Track> tracks;
    Vec player_seen;
    int looks = 1;
    double interval = 0;
};
