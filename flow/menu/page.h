#pragma once

#include <string_view>

#include "engine/text.h"

// What the pages of the menu have in common.

constexpr double row_indent = 4;  // each row starts this much further right than the one above

// This step's press: -1 for left or up, 1 for right or down, otherwise 0.
int pressed_direction();

// Moves a cursor by this step's press, within `count` rows.
void move_cursor(int& cursor, int count);

// The click of an accepted choice.
void play_selected();

// How far left of the centre the first of `count` rows starts, judging their width by the last row's key.
double rows_offset(std::string_view last_key, int count);

// A text of `text_pause` in the player's language.
std::string_view menu_text(std::string_view key);

// Queues a label in the screen font.
void draw_label(std::string_view text, Vec at, Color color, HAlign halign = HAlign::left);
Color label_color(bool under_cursor);

// A page's title, which lies below the anchor.
constexpr Vec page_title_offset{0, 23};
void draw_page_title(std::string_view key, Vec at);
