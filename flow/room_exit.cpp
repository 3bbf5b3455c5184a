/*
 * Holds back a room change while an interstitial is asked for once and then waited out, one step
 * at a time.
 */
#include "flow/room_exit.h"

#include "core/ads.h"
#include "core/clock.h"
#include "core/platform.h"
#include "engine/world.h"

namespace {

constexpr double time_to_appear = 10;
constexpr double time_to_close = 60;

}  // namespace

bool RoomExit::leave_for(RoomId next_room) {
    const bool with_ad = platform.is_mobile() && platform.os_online && current_room() == rm_main;
    if (with_ad && !ad_is_over()) return false;
    room_goto(next_room);
    return true;
}

bool RoomExit::ad_is_over() {
    if (!is_ads_showed) {
        admob_call_interstitial();
        is_ads_showed = true;
        ads.ads_wait_time = time_to_appear;
        return false;
    }
    ads.ads_wait_time -= time_delta_true();
    // Counts down from 10 to 0, or on to -60 while `admob_interstitial_showed` is set.
    return at_most(ads.ads_wait_time, ads.admob_interstitial_showed ? -time_to_close : 0);
}
