/*
 * Keeps one shared set of switches, all off by default, some of which game_init reads to fill in
 * progress.
 */
#pragma once

struct DebugSwitches {
    bool debug_mode_allunlocked = false;
    bool debug_mode_allcharaunlocked = false;
    bool debug_mode_allpaletteunlocked = false;
    bool debug_mode_cleared = false;
    bool debug_mode_star = false;
    bool debug_mode_bosshp = false;
    bool debug_mode_achivement = false;
    bool debug_skip_tutorial = false;
};

inline DebugSwitches debug;
