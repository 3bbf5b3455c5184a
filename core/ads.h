#pragma once

#include "engine/instance.h"

struct Ads {
    bool admob_interstitial_loaded = false;
    bool admob_interstitial_showed = false;  // on screen now
    bool admob_interstitial_faled = false;   // the last call found none to show
    bool admob_rewarded_loaded = false;
    bool admob_rewarded_showed = false;
    bool admob_rewarded_watched = false;  // to its end
    double ads_wait_time = 0;             // unscaled frames; callers count it down, a closing ad clears it
};

inline Ads ads;

// On a desktop these only clear flags.
void admob_call_interstitial();
void admob_call_rewarded();
void admob_request_rewarded();

// Starts the ad service on mobile, and keeps `ads` in step with it for the whole run.
class game_ad_mgr : public Instance {
public:
    void create() override;
    void service_event(const ServiceEvent& event) override;
    void step() override;
};
