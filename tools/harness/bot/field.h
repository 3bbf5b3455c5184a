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
        gem,
        gift,  // a friend or a shield
        heart,
    };

    Role role = Role::hazard;
    const Instance* instance = nullptr;
    Vec centre;
    Vec half;  // of its box
    Vec velocity;
    Vec acceleration;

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

private:
    struct Track {
        Ref<Instance> instance;
        int seen = 0;  // the number of the look
        bool measured = false;
        Vec position;
        Vec velocity;
        double facing = 0;
    };

    Thing& note(Instance& instance, Thing::Role role, Vec first_guess = {});
    void note_areas();

    std::unordered_map<const Instance*, Track> tracks;
    int looks = 1;
    double interval = 0;
};
