#pragma once

#include <cstddef>

// How often the heap has been asked for memory since the tests began.
std::size_t heap_allocations();
