#pragma once

#include <string>
#include <string_view>

#include "engine/text.h"

// The ways in which the screens write in the small sprite font. All of them centre the text on `at.y`.

void draw_small_text(std::string_view text, Vec at, Color color, HAlign halign = HAlign::center);

// A dark shadow at `at`, and the text two pixels above it.
void draw_raised_text(std::string_view text, Vec at, Color color, HAlign halign = HAlign::center);

// In the two-coloured letters of the title frames.
void draw_heading(std::string_view text, Vec at);

// "-text-"
std::string hyphenated(std::string_view text);

// Where it matters, a screen says that the progress is not being kept, in the place of some small print of its own.
// False, with nothing drawn, while it is kept.
bool draw_unsaved_notice(Vec at);
