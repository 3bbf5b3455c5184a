// Times a whole headless frame of a fight: a field of pooled bullets, and a shot carrying 50 riders.

#include <benchmark/benchmark.h>

#include <cstdlib>

#include "combat/pools.h"
#include "tests/support/battle.h"

namespace {

std::size_t allocations = 0;

constexpr int riders = 50;

// Bullets that nothing captures fly from wall to wall above the player, and are fired again once parked.
void top_up_bullets(int wanted) {
    for (int flying = count_of<o_projectile>() - 1; flying < wanted; ++flying) {
        o_projectile& bullet = Sandbox::put_bullet({rng.real(8, 136), rng.real(0, 168)});
        bullet.unit_vector = {static_cast<double>(rng.side()), 0};
        bullet.returnable = returnable_pass;
        bullet.spinnable = true;
    }
}

void whole_frame(benchmark::State& timing) {
    const int bullets = static_cast<int>(timing.range(0));
    Sandbox game;
    battle.break_enabled = false;

    o_player_arrow& shot = game.fire();
    shot.move_speed = 0;
    shot.y = 125;
    Sandbox::put_bullet(shot.position()).num = riders;
    game.run(1);
    for (int i = 0; i < 300; ++i, game.run(1)) top_up_bullets(bullets);

    const std::size_t allocations_before = allocations;
    while (timing.KeepRunning()) {
        top_up_bullets(bullets);
        game.run(1);
    }
    const auto allocated = static_cast<double>(allocations - allocations_before);
    timing.counters["allocations"] = benchmark::Counter(allocated, benchmark::Counter::kAvgIterations);
    timing.counters["riders"] = count_of<o_projectile_child>();
}

BENCHMARK(whole_frame)->ArgName("bullets")->Arg(100)->Arg(400)->Arg(1600)->Unit(benchmark::kMicrosecond);

}  // namespace

[[gnu::noinline]] void* operator new(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

BENCHMARK_MAIN();
