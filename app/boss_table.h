#pragma once

#include "combat/boss.h"

Kind<o_boss_parent> boss_of_level(int level);

// Hands the levels' pictures down to the screens that show them.
void set_boss_art();
