/*
 * Prints by length, since a `string_view` need not end in a null.
 */
#include "engine/log.h"

#include <cstdio>

void log_to_stderr(std::string_view line) {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}
