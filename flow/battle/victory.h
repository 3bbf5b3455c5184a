#pragma once

// A won fight, and what it has changed.
struct Victory {
    int star_score = 0;             // of this fight alone
    bool first_clear = false;       // as the platform's stats count it
    bool first_full_stars = false;  // three stars, where the records had fewer
    bool best_chain_yet = false;    // over all levels

    // What the results have to announce.
    bool unlocks_palettes = false;
    bool unlocks_crt_mode = false;
    int unlocked_character = 0;  // 0: none
};

// Enters the fight that has just been won into the records, grants what it unlocks and saves both together.
Victory record_victory();

// Brings the platform's stats and achievements up to date, if it has a service that is ready.
void post_victory(const Victory& victory);
