#pragma once

// Where it is wanted and has room: draws the keys along the bottom of the GUI layer, and queues their captions.
void draw_control_legend();
