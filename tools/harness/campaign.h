#pragma once

#include "tools/harness/playthrough.h"

// Plays every level in turn, by the player's buttons alone, from the title until the pop-up that says the game is
// cleared. A lost fight ends it.
Outcome play_campaign(Playthrough& play);

// Starts the game anew from the save in that folder, and throws a `Fault` unless everything in it is unlocked.
void check_completed_save(const HarnessOptions& options);
