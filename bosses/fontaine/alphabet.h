#pragma once

#include "combat/patterns.h"

// The picture of a small letter, a blank or one of ! ? , and '. Empty for any other character.
BulletPicture glyph_of(char character);
