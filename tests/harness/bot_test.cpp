#include "tools/harness/bot/bot.h"

#include <gtest/gtest.h>

#include "bosses/cuesports/balls.h"
#include "bosses/cuesports/cuesports.h"
#include "bosses/cuesports/table.h"
#include "tests/support/battle.h"
#include "tools/harness/playthrough.h"

namespace {

// The last ball of a rack, lying where the table's rules leave it, with one shot of power: a player gets at it in a
// few tries, collecting the balls' gems in between.
TEST(Bot, GetsAtTheLastBilliardBallWhereverAShotCanMeetIt) {
    struct Case {
        const char* where;
        Character character;
        int rack;
        Vec lies_at;
    };
    for (const auto& [where, character, rack, lies_at] : {
             // Beside the right wall, above a one-hit pole that leaves a lane of 4 px.
             Case{"beside the wall", chara_alex, 3, {135.7, 76.5}},
             // Behind two one-hit poles whose shadows meet, one of which a first shot must knock down.
             Case{"behind poles", chara_alex, 3, {116, 85}},
             // Behind two standing poles, between whose shadows a lane of 1.4 px is left.
             Case{"between poles", chara_missileguy, 1, {63.6, 80}},
         }) {
        SCOPED_TRACE(where);
        Battle game(23, character, {.debug = {.debug_skip_tutorial = true}});
        game.boss<o_cuesports>().stage_progress = rack;
        ASSERT_TRUE(game.reach_state(cuesports_state_play));
        // Only the key ball is left on the table.
        std::vector<Ball*> others;
        for (Ball& ball : each<Ball>()) {
            if (!is_exactly<o_cuesports_projectile2>(ball)) others.push_back(&ball);
        }
        for (Ball* ball : others) ball->projectile_destroy();
        Ball& key = *first<o_cuesports_projectile2>();
        key.move_to(lies_at);
        battle.forcus_point = battle.shot_cost;

        Playthrough play(game, {.pilot = PilotKind::bot, .top_up = true, .max_frames = 3000});
        play.fight([&] { return key.move_speed > 0 || !key.exists(); });
        EXPECT_TRUE(key.move_speed > 0 || !key.exists()) << "still at " << key.x << ", " << key.y;
    }
}

}  // namespace
