#pragma once

// Brings the platform's stats and achievements up to the records, which repairs what was earned while its service was
// out of reach.
void catch_up_with_platform();
