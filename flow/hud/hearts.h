#pragma once

// The player's health: a half heart for each point, between two end marks.
void draw_hearts();
