#pragma once

// The achievements that are earned by one deed, rather than by a count.
enum Achievement {
    ACV_UMBRELLA,
    ACV_CHEST,
    ACV_BATTLLOON,
    ACV_POOL,
    ACV_LOVE,
    ACV_ANUBIS,
    ACV_WIZARDLIZARD,
    ACV_ALCHEMIST,
    ACV_RALLY,
    ACV_SHOOTDOWNUFO,
};

enum class StatsWait { wait, dont_wait };

// Tells the platform's service, if there is one that is ready. On Steam that means its user's stats have come in,
// unless told not to wait for them.
void post_achievement(Achievement achievement, StatsWait stats = StatsWait::wait);

// Whether Steam's stats and achievements may be used now. False on every other platform.
bool steam_stats_ready();
