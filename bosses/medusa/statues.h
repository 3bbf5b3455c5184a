#pragma once

#include "bosses/common/summon.h"

class o_medusa;

enum : int { medusa_statue_state_drop = 20 };

// Sways across the middle of the field, and so shelters the player from the beams.
class Statue : public Summon {
public:
    // `sway_dir` is the angle at which it joins the sway.
    Statue(double sway_dir, Pool pool) : start_dir(sway_dir) { pool_id = pool; }

    void create() override;
    void step() override;

protected:
    virtual void on_arrival() {}

private:
    void join_sway();

    double start_dir;
};

// The one of the eleven beams.
class o_medusa_summoned1 : public Statue {
public:
    using Statue::Statue;

    void create() override;
};

// One of the last attack's pair. The first to fall takes half of lamia's health, the second all but a sliver.
class o_medusa_summoned2 : public Statue {
public:
    using Statue::Statue;

    void create() override;
    void step() override;
    void on_destroy() override;

    Ref<o_medusa> parent;

private:
    void on_arrival() override { comment(Emoji::squinting); }
};
