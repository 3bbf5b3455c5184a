#pragma once

#include <array>

#include "core/battle_state.h"
#include "engine/random.h"

// An index below `options` that differs from the last pick, which it then replaces.
inline int pick_other(int options, int& last_pick) {
    int index = last_pick;
    while (index == last_pick) index = rng.whole(0, options - 1);
    return last_pick = index;
}

// Deals its items in a random order, and shuffles again when they run out; so one can come twice across that seam.
template <std::size_t count>
class ShuffledBag {
public:
    explicit ShuffledBag(const std::array<int, count>& contents) : items(contents) { rng.shuffle(items); }

    int next() {
        const int item = items[position++];
        if (position == count) {
            position = 0;
            rng.shuffle(items);
        }
        return item;
    }

private:
    std::array<int, count> items;
    std::size_t position = 0;
};

// Whether a whole group of bullets comes as friends: 1 in 3 with the power gauge empty, 1 in `rarity` + 3 with it full.
inline bool group_roll(double rarity) {
    return rng.whole(0, 2 + rarity * battle.power_fill()) == 0;
}
