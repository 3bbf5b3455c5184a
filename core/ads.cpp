/*
 * Requests and shows ads on mobile, and mirrors the service's state in `ads` for the rest of the
 * game to read. The loaded flags rise from service events or, failing those, from the status
 * polled each step. Showing an ad uses one up, and the next is then requested.
 */
#include "core/ads.h"

#include "core/clock.h"
#include "core/platform.h"
#include "core/service_ids.h"
#include "engine/log.h"
#include "engine/world.h"
#include "services/services.h"

namespace {

const AdIds& ad_ids() {
    return platform.platform_id == platform_id_android ? android_ad_ids : ios_ad_ids;
}

// Frees callers still waiting on an ad and puts the game clock back to normal speed, whatever it
// was before.
void resume_after_ad() {
    ads.ads_wait_time = 0;
    game_clock.time_mod = 1;
}

void notice_ready(bool& loaded, std::string_view status, std::string_view what) {
    // Acts only on the change to ready, so the log gets one line per ad rather than one per step.
    // It never lowers the flag.
    if (loaded || status != ad_status_ready) return;
    loaded = true;
    log_line("Ads: {} is ready", what);
}

}  // namespace

void admob_call_interstitial() {
    // On mobile exactly one of these two becomes true; on a desktop both end up false.
    ads.admob_interstitial_showed = platform.is_mobile() && ads.admob_interstitial_loaded;
    ads.admob_interstitial_faled = platform.is_mobile() && !ads.admob_interstitial_loaded;
    if (ads.admob_interstitial_showed) services.ads->show_interstitial();
}

void admob_call_rewarded() {
    // Cleared before the platform test, so a desktop caller doesn't read an old result.
    ads.admob_interstitial_faled = ads.admob_rewarded_showed = ads.admob_rewarded_watched = false;
    if (!platform.is_mobile()) return;

    if (ads.admob_rewarded_loaded) {
        services.ads->show_rewarded();
        ads.admob_rewarded_showed = true;
    } else {
        log_line("Ads: no rewarded video to show");
    }
    // The next video is requested at once, whether one was shown or none was ready, so a failed
    // call also serves as a retry.
    ads.admob_rewarded_loaded = false;
    admob_request_rewarded();
}

void admob_request_rewarded() {
    if (platform.is_mobile()) services.ads->request_rewarded(ad_ids().admob_rewarded_id);
}

void game_ad_mgr::create() {
    persistent = true;
    if (!platform.is_mobile()) return;

    services.ads->initialise(ad_ids().admob_interstitial_id, ad_ids().admob_app_id);
    // Set before the first requests, so that they are made under it.
    services.ads->use_test_ads(admob_test_ads, ad_ids().test_device);
    admob_request_rewarded();
    services.ads->request_interstitial();
}

void game_ad_mgr::service_event(const ServiceEvent& event) {
    if (!platform.is_mobile() || event.source != ServiceEvent::Source::social || event.id != ad_event_id) return;

    log_line("Ads: {}", event.type);
    if (event.type == "interstitial_load") {
        // A failed load leaves the flag as it was.
        if (event.loaded) ads.admob_interstitial_loaded = true;
    } else if (event.type == "interstitial_closed") {
        services.ads->request_interstitial();
        ads.admob_interstitial_loaded = ads.admob_interstitial_showed = false;
        resume_after_ad();
    } else if (event.type == "rewardedvideo_adloaded") {
        ads.admob_rewarded_loaded = true;
    } else if (event.type == "rewardedvideo_adclosed") {
        ads.admob_rewarded_showed = false;
        // admob_call_rewarded() has already asked for the next video, so this asks again only if
        // that one hasn't arrived. `admob_rewarded_watched` stays up after closing, for the caller
        // to read, until the next call clears it.
        if (!ads.admob_rewarded_loaded) admob_request_rewarded();
        resume_after_ad();
    } else if (event.type == "rewardedvideo_watched") {
        ads.admob_rewarded_watched = true;
    }
}

void game_ad_mgr::step() {
    if (!platform.is_mobile()) return;

    if (platform.os_online) {
        notice_ready(ads.admob_interstitial_loaded, services.ads->interstitial_status(), "an interstitial");
        notice_ready(ads.admob_rewarded_loaded, services.ads->rewarded_status(), "a rewarded video");
    } else {
        ads.admob_interstitial_showed = false;
    }
}
