#include "core/character_data.h"

#include "art/characters.h"

// clang-format off
constexpr std::array<CharacterData, character_count> character_data{{
    // key, picture, speed, pickup scale, health, shots a gauge, chain gain, Break damage and drain, cut-in, power
    {"alex",        s_alex,       0.8, 3.5, 4, 6, 3, 2, 1.5, 0.1, {"Alex", 0},         1},
    {"blob raider", s_slime,      1.1, 3.5, 4, 6, 3, 2, 1.5, 0.1, {"Blob\nRaider", 0}, 1},
    {"obsidian",    s_phantom,    0.3, 3.5, 4, 4, 3, 2, 1.5, 0.1, {"Obsidian", 2},     1},
    {"jasper",      s_archer,     1.2, 3.5, 4, 4, 6, 2, 1,   0.3, {"Jasper", 0},       1},
    {"missileguy",  s_missile,    0.4, 3.5, 4, 4, 2, 2, 1.5, 0.1, {"Missile\nGuy", 2}, 1},
    {"tourmaline",  s_tourmaline, 0.7, 3.5, 4, 4, 2, 2, 1.5, 0.6, {"Tour\nmaline", 1}, 1},
    {"earth",       s_earth,      0,   3.5, 4, 6, 3, 2, 1.5, 0.1, {"The\nPlanet", 1},  1},
    {"king",        s_king,       0.5, 3.5, 4, 4, 1, 2, 1.5, 0.1, {"Quartzite", 2},    3},
}};
// clang-format on
