#pragma once

#include "engine/audio.h"
#include "engine/gain_ramp.h"

// The mixer of a machine without sound, and of headless runs. Effects never start. The newest track keeps its gain
// and position as if it were heard, and plays until it is stopped.
class SilentMixer : public Mixer {
public:
    void load_effects() override { effects_loaded_ = true; }
    bool effects_loaded() const override { return effects_loaded_; }
    void set_effects_gain(double /*gain*/, double /*ramp_ms*/) override {}
    void set_master_gain(double /*gain*/) override {}

    Voice play(Sound /*sound*/, int /*priority*/) override { return {}; }
    Voice play_music(int track, int priority) override;
    void stop(Voice voice) override;
    bool is_playing(Voice voice) const override;

    double gain(Voice voice) const override;
    void set_gain(Voice voice, double gain, double ramp_ms) override;
    void set_pitch(Voice /*voice*/, double /*pitch*/) override {}
    double position(Voice voice) const override;
    void set_position(Voice voice, double seconds) override;

    void update(double seconds) override;

private:
    bool effects_loaded_ = false;
    Voice music_;
    bool music_playing_ = false;
    GainRamp music_gain_;
    double music_position_ = 0;
};
