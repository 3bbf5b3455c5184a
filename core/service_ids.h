#pragma once

#include <array>
#include <string_view>

#include "core/achievements.h"
#include "core/progress.h"

// What the services know this game by. The values are settings of the build: see cmake/service_ids.cmake.

struct AdIds {
    std::string_view admob_app_id;
    std::string_view admob_interstitial_id;
    std::string_view admob_rewarded_id;
    std::string_view test_device;
};

extern const AdIds android_ad_ids;
extern const AdIds ios_ad_ids;
extern const bool admob_test_ads;

// The incremental achievements.
extern const std::string_view google_play_acv_defeatnum;
extern const std::string_view google_play_acv_total_maxstar;
extern const std::array<std::string_view, floor_count> google_play_acv_maxstar;
extern const std::string_view google_play_acv_maxchain;
extern const std::string_view google_play_acv_totalchain;

std::string_view google_play_id(Achievement achievement);
