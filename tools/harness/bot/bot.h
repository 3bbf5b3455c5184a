#pragma once

#include <optional>

#include "tools/harness/bot/aim.h"
#include "tools/harness/bot/games.h"
#include "tools/harness/bot/planet.h"
#include "tools/harness/bot/route.h"
#include "tools/harness/pilot.h"

// A sensible player: it dodges, fetches what it is short of, and waits for a shot that gathers many bullets.
class Bot : public Pilot {
public:
    Buttons decide() override;

private:
    void look();
    void plan();
    int steer();
    bool wants_to_fire();
    bool sword_would_hit() const;
    void plan_sally();
    Buttons turn_planet(Buttons wanted, bool by_rule);

    Field field;
    Route route;
    Aim aim;
    std::optional<Opening> opening;
    double ambition = 0;  // the best shot seen of late
    Buttons planned;
    Buttons held;

    // In scaled frames.
    double since_look = 0;
    double since_aim = 0;
    double since_shot = 0;
    double waited = 0;  // with power for a shot

    std::optional<Sally> sally;  // the planet's next shot
    int escort_key = 0;          // while its last one passes its shields
};
