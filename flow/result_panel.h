#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "engine/instance.h"
#include "flow/records.h"

// The pieces that the level select's panel and the results' panel have in common. `corner` is the panel's top left.

constexpr Vec result_panel_size{104, 140};
constexpr Vec result_flash_offset{2, 2};
constexpr Vec result_boss_offset{52, 55};
constexpr Vec name_plate_offset{52, 18};  // in the level select, clear of the tallest boss

// The tab at the top of the field.
void draw_screen_title(std::string_view title);

// The frame, with the level's number.
void draw_result_frame(Vec corner, int level);

// The frame round the boss centred on `at`, with its name on the top line. The black box behind the name reaches up to
// `box_top`, 4 above the frame's centre line unless given.
void draw_name_plate(Vec at, std::string_view name, bool unlocked = true, std::optional<double> box_top = {});

// Three stars that rock and blink.
class StarRow {
public:
    void draw_star(int index, Vec corner, bool earned) const;
    // Each runs once a frame.
    void rock();
    void blink();

private:
    double result_star_subimg = 0;
    std::array<double, max_stars> result_star_face_blink{};
};

// A glint that crosses the panel every two seconds, for as long as its owner keeps `alpha` at 1.
class hud_result_flash : public Instance {
public:
    void create() override;
    void step() override;
    void animation_end() override;

    double count = 0;  // rest before the next glint
};
