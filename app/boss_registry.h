#pragma once

#include <algorithm>
#include <array>
#include <initializer_list>

#include "combat/boss.h"
#include "core/boss_data.h"

// A few of a boss's state codes, in a row that can be `constexpr`.
class StateList {
public:
    static constexpr int capacity = 40;

    constexpr StateList() = default;
    constexpr StateList(std::initializer_list<int> list) : count(static_cast<int>(list.size())) {
        if (list.size() > capacity) throw "a boss with more states than a list holds";
        std::ranges::copy(list, codes.begin());
    }

    constexpr const int* begin() const { return codes.data(); }
    constexpr const int* end() const { return begin() + count; }
    constexpr bool contains(int state) const { return std::ranges::find(*this, state) != end(); }

private:
    std::array<int, capacity> codes{};
    int count = 0;
};

// All that a level's boss brings: its row of `boss_data`, its class, and what its fights must show.
struct BossEntry {
    BossData row;
    Kind<o_boss_parent> boss;
    // Between the intro and the defeat, each of them reached by some fight, and no others.
    StateList fight_states;
    // Those that only the player can end, so that they may last as long as the player waits.
    StateList player_ends;
};

// By level, like `boss_data`.
extern const std::array<BossEntry, level_count + 1> boss_registry;

inline Kind<o_boss_parent> boss_of_level(int level) {
    return boss_registry[level].boss;
}
