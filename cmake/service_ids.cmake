# What the ad service and Google Play Games know the game by. Only core/service_ids.cpp sees these settings.

function(service_id name description)
    string(TOUPPER ${name} upper)
    set(CATCHFIRE_${upper} ${name} CACHE STRING ${description})
    set_property(SOURCE core/service_ids.cpp APPEND PROPERTY COMPILE_DEFINITIONS ${upper}="${CATCHFIRE_${upper}}")
endfunction()

foreach(os android ios)
    foreach(role app_id interstitial_id rewarded_id test_device)
        service_id(admob_${os}_${role} "Ad service identifier")
    endforeach()
endforeach()

foreach(role defeatnum total_maxstar maxstar_1 maxstar_2 maxstar_3 maxstar_4 maxstar_5 maxstar_6 maxchain totalchain
             umbrella chest battlloon pool love anubis wizardlizard alchemist rally shootdownufo)
    service_id(google_play_acv_${role} "Google Play Games achievement identifier")
endforeach()

option(CATCHFIRE_ADMOB_TEST_ADS "Ask the ad service for test ads" OFF)
set_property(SOURCE core/service_ids.cpp APPEND PROPERTY COMPILE_DEFINITIONS
             ADMOB_TEST_ADS=$<BOOL:${CATCHFIRE_ADMOB_TEST_ADS}>)
