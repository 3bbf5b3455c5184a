#pragma once

#include <string_view>

#include "core/clock.h"
#include "core/sign_in.h"
#include "engine/instance.h"

constexpr std::string_view pc_version = "1.0.6";
constexpr std::string_view mobile_version = "1.0.26";

// Fits the defaults to the platform, shows the loading screen while the sign-in lasts, then loads the save and leaves
// for the title.
class game_init : public Instance {
public:
    void create() override;
    void service_event(const ServiceEvent& event) override { sign_in.hear(event); }
    void begin_step() override;
    void draw_gui() override;

private:
    SignIn sign_in;
    double icon_subimage = 0;
    int loading_p = 0;
    Countdown loading_time;
};
