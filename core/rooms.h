#pragma once

enum RoomId : int { rm_init, rm_title, rm_levelselect, rm_main, rm_highscore };

// The play field, which is the size of every room.
constexpr double level_width = 144;
constexpr double level_height = 256;
