#pragma once

#include "combat/boss.h"
#include "core/layers.h"

enum : int {
    summon_state_new = 0,
    summon_state_arriving = 9,
    summon_state_ready = 10,
};

// The skeleton of a minion. Its `step` calls the parent's, then switches on the state.
class Summon : public o_summoned_parent {
public:
    void create() override;

    // Leaves with a puff, at no cost to the boss and without gems.
    void dismiss();

    Vec spawn_point;
    Vec dest;          // its post, which the maker sets
    Pool pool_id = 0;  // what it fires

protected:
    // A swing about its post, from its arrival to its defeat.
    void hover();

    // Both the new and the arriving state: a puff, then 30 frames' flight to the post. True on reaching it.
    bool arrive();

    // The whole defeated state of most summons: `pay_share`, and after 5 frames a shake and `dismiss`.
    void perish(double divisor, Vec shake_by = {2, 4});
    // Costs the boss that part of its full health, and drops gems.
    void pay_share(double divisor);
};

// Makes a summon that flies from one point to its post.
template <class T>
T& summon(Kind<T> minion, Vec from, Vec post) {
    T& made = minion.spawn(from, layer::instances);
    made.dest = post;
    return made;
}
