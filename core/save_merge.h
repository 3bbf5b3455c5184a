#pragma once

#include "core/progress.h"

// What two copies of the game that played on from the same progress, `base`, have made of it between them: every
// level, palette and character that either opened, the better of each record, and the counts of both. The choices of
// level and character are `mine`.
Progress merged_progress(const Progress& base, const Progress& mine, const Progress& theirs);
