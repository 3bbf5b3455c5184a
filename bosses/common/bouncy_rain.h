#pragma once

#include "bosses/common/bounce.h"

// A drop of broth that bounces off the walls, and off other drops once it has fallen some way.
class o_xiaolongbros_projectile6 : public BouncingBullet {
public:
    void create() override;
    void step() override;

private:
    void bounce_off_drops();

    double bounsable_border = 0;
    double life = 0;  // frames
};

// Lets one fall from the top of the field. While the player is hurt, a third of them are hearts.
void drop_bouncy_rain(Pool pool);
