/*
 * Turns the macros that the build defines into the constants that the header declares, and picks
 * the Google Play id for an achievement.
 */
#include "core/service_ids.h"

// The header's extern declarations give these constants external linkage; without that include,
// constexpr would keep them local to this file. The members are filled by position and share one
// type, so two swapped ids would still compile.
constexpr AdIds android_ad_ids{ADMOB_ANDROID_APP_ID, ADMOB_ANDROID_INTERSTITIAL_ID, ADMOB_ANDROID_REWARDED_ID,
                               ADMOB_ANDROID_TEST_DEVICE};
constexpr AdIds ios_ad_ids{ADMOB_IOS_APP_ID, ADMOB_IOS_INTERSTITIAL_ID, ADMOB_IOS_REWARDED_ID, ADMOB_IOS_TEST_DEVICE};
constexpr bool admob_test_ads = ADMOB_TEST_ADS;

constexpr std::string_view google_play_acv_defeatnum = GOOGLE_PLAY_ACV_DEFEATNUM;
constexpr std::string_view google_play_acv_total_maxstar = GOOGLE_PLAY_ACV_TOTAL_MAXSTAR;
// Index 0 is floor 1. A larger floor_count would leave the added entries empty without a compile
// error.
constexpr std::array<std::string_view, floor_count> google_play_acv_maxstar{
    GOOGLE_PLAY_ACV_MAXSTAR_1, GOOGLE_PLAY_ACV_MAXSTAR_2, GOOGLE_PLAY_ACV_MAXSTAR_3,
    GOOGLE_PLAY_ACV_MAXSTAR_4, GOOGLE_PLAY_ACV_MAXSTAR_5, GOOGLE_PLAY_ACV_MAXSTAR_6,
};
constexpr std::string_view google_play_acv_maxchain = GOOGLE_PLAY_ACV_MAXCHAIN;
constexpr std::string_view google_play_acv_totalchain = GOOGLE_PLAY_ACV_TOTALCHAIN;

std::string_view google_play_id(Achievement achievement) {
    switch (achievement) {
        case ACV_UMBRELLA: return GOOGLE_PLAY_ACV_UMBRELLA;
        case ACV_CHEST: return GOOGLE_PLAY_ACV_CHEST;
        case ACV_BATTLLOON: return GOOGLE_PLAY_ACV_BATTLLOON;
        case ACV_POOL: return GOOGLE_PLAY_ACV_POOL;
        case ACV_LOVE: return GOOGLE_PLAY_ACV_LOVE;
        case ACV_ANUBIS: return GOOGLE_PLAY_ACV_ANUBIS;
        case ACV_WIZARDLIZARD: return GOOGLE_PLAY_ACV_WIZARDLIZARD;
        case ACV_ALCHEMIST: return GOOGLE_PLAY_ACV_ALCHEMIST;
        case ACV_RALLY: return GOOGLE_PLAY_ACV_RALLY;
        case ACV_SHOOTDOWNUFO: return GOOGLE_PLAY_ACV_SHOOTDOWNUFO;
    }
    // A value without a case above gets an empty id.
    return {};
}
