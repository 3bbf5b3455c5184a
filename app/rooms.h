#pragma once

#include <span>

#include "engine/world.h"

// In the order of `RoomId`.
std::span<const Room> game_rooms();
