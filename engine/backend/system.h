#pragma once

#include <filesystem>

#include "engine/host.h"

// The baked assets: "data" beside the executable, or else the installed share folder. Throws if neither is there.
std::filesystem::path find_data_dir();

// The game's folder among the user's data, made if missing. Throws if there can be none.
std::filesystem::path user_save_dir();

// Whether any link but the loopback is up.
bool has_network();

// The kind of this machine, its user's language and whether it is on a network.
OsFacts read_os_facts();
