/*
 * Makes the pilots that choose the buttons for each frame of a fight: one that does nothing, one
 * that rolls dice, and the bot.
 */
#include "tools/harness/pilot.h"

#include "engine/random.h"
#include "tools/harness/bot/bot.h"

namespace {

class IdlePilot : public Pilot {
    Buttons decide() override { return {}; }
};

class RandomPilot : public Pilot {
public:
    // The seed is inverted so that these dice don't repeat the harness's frame lengths, which are
    // drawn from the plain seed.
    explicit RandomPilot(std::uint64_t seed) : dice(~seed) {}

    Buttons decide() override {
        // A direction is kept for 20 frames on average, so the player really travels.
        if (dice.one_in(20)) move = dice.whole(-1, 1);
        return {move, dice.one_in(25)};
    }

private:
    Random dice;
    int move = 0;
};

}  // namespace

std::unique_ptr<Pilot> make_pilot(PilotKind kind, std::uint64_t seed) {
    if (kind == PilotKind::bot) return std::make_unique<Bot>();
    if (kind == PilotKind::random) return std::make_unique<RandomPilot>(seed);
    return std::make_unique<IdlePilot>();
}
