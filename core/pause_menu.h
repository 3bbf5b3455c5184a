#pragma once

#include "engine/instance.h"

// What the text queue and the legend need to know of the room's pause or title menu, which derives from this.
class PauseMenu : public Instance {
public:
    virtual bool is_open() const = 0;
};

inline bool pause_menu_open() {
    const PauseMenu* menu = first<PauseMenu>();
    return menu && menu->is_open();
}
