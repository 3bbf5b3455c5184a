#pragma once

#include "engine/instance.h"

// A layer's background: `sprite` tiled over the play field from the instance's position, tinted with `blend`.
class Backdrop : public Instance {
public:
    explicit Backdrop(Sprite tile = nullptr, Color tint = color_white) { sprite = tile, blend = tint; }

    void draw() override;
};
