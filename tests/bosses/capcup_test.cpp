/*
 * Checks that the two rows of a pair of falling bullets each have their friendly one in the same
 * column.
 */
#include "bosses/capcup/capcup.h"

#include <gtest/gtest.h>

#include "tests/support/battle.h"

namespace {

TEST(Capcup, BothRowsOfAPairHaveTheirOneFriendInTheSameColumn) {
    Battle game(kind<o_capcup>);
    ASSERT_TRUE(game.reach_state(capcup_state_rain));
    // Bullets already in flight are cleared, so that the next twelve are a whole pair of rows.
    for (o_projectile* bullet : enemy_bullets()) bullet->projectile_destroy();
    game.survive_until([] { return enemy_bullets().size() >= 12; });

    std::vector<double> friend_columns;
    for (const o_projectile* bullet : enemy_bullets()) {
        if (bullet->is_friend()) friend_columns.push_back(bullet->x);
    }
    ASSERT_EQ(friend_columns.size(), 2);
    EXPECT_EQ(friend_columns[0], friend_columns[1]);
}

}  // namespace
