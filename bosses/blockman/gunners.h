#pragma once

#include "combat/boss.h"

// A summon that sinks with its wave, firing down, without an arrival or a hover.
class Gunner : public o_summoned_parent {
public:
    void step() override;

    double move_speed = 0;

protected:
    void gunner_init(Sprite look, double health, Emoji farewell);
    virtual void fire() = 0;

    // Skips the shot if a shield or another summon lies below.
    void drop_on_clear_line(Pool pool);

    Countdown shot_time;

private:
    bool has_clear_line() const;
    void perish();

    Emoji last_word = Emoji::none;
};

// A scarab, which drops balls.
class o_blockman_summoned1 : public Gunner {
    void create() override;
    void fire() override;
};

// A pyramid, which drops ankhs.
class o_blockman_summoned2 : public Gunner {
    void create() override;
    void fire() override;
};

// A mummy cat, which throws fans of darts whatever lies below.
class o_blockman_summoned3 : public Gunner {
    void create() override;
    void fire() override;
};
