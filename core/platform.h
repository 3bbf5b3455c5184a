/*
 * Holds one global record of the platform, with desktop defaults that stand until other code fills
 * them in.
 */
#pragma once

enum PlatformType { platform_type_desktop, platform_type_mobile };
// The values are explicit and skip 2, so they are no gapless index.
enum PlatformId { platform_id_desktop = 0, platform_id_steam = 1, platform_id_android = 3, platform_id_ios = 4 };

// Where the game runs, and how far its service has come.
struct Platform {
    PlatformType platform_type = platform_type_desktop;
    PlatformId platform_id = platform_id_desktop;
    bool show_virtual_button = false;
    bool mobile_service_enable = false;
    bool os_online = false;
    bool is_steam_api_enabled = false;
    bool google_play_connected = false;

    // Goes by the type alone; `platform_id` is not consulted.
    bool is_mobile() const { return platform_type == platform_type_mobile; }
};

inline Platform platform;
