#pragma once

#include "core/rooms.h"

// The last steps out of a room whose field is already covered. Leaving a battle on a phone that is online shows an
// interstitial first, and waits up to 70 true frames for it to close.
class RoomExit {
public:
    // Call it in every step until the room changes. True in the step that asks for the change.
    bool leave_for(RoomId next_room);

private:
    bool ad_is_over();

    bool is_ads_showed = false;
};
