#pragma once

#include "tools/harness/pilot.h"

class TennisBall;

// The return slants more, the further to the side of the ball the player stands.
Buttons play_tennis(const TennisBall* ball, double side_step);
