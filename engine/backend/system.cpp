/*
 * Asks the operating system and SDL where the game's data and saves lie and what machine this is.
 * read_os_facts takes its network answer from has_network, while the two folder searches stand
 * alone and throw when they fail. What SDL allocates is held by SdlOwned, so it is freed on each
 * way out.
 */
#include "engine/backend/system.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <cstdlib>
#include <memory>

#include "engine/backend/sdl_subsystem.h"

namespace {

constexpr const char* folder_name = "catchfire";

template <class T>
using SdlOwned = std::unique_ptr<T, void (*)(void*)>;

}  // namespace

bool has_network() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return false;
    bool found = false;
    for (const ifaddrs* link = first; link; link = link->ifa_next) {
        // Both flags are tested at once: a running loopback has both set, so it doesn't equal
        // IFF_RUNNING alone.
        found = found || (link->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
    }
    freeifaddrs(first);
    return found;
}

std::filesystem::path find_data_dir() {
    const SdlOwned<char> base(SDL_GetBasePath(), SDL_free);
    const std::filesystem::path beside = base ? base.get() : ".";
    const std::filesystem::path built = beside / "data";
    // From /usr/bin/ this gives /usr/share/catchfire.
    const std::filesystem::path installed = (beside / ".." / "share" / folder_name).lexically_normal();
    for (const auto& folder : {built, installed}) {
        if (std::filesystem::exists(folder / "atlas.png")) return folder;
    }
    throw std::runtime_error(
        fmt::format("the game's data is in neither {} nor {}", built.string(), installed.string()));
}

std::filesystem::path user_save_dir() {
    // An empty value means the default, but SDL would take it for the root folder.
    if (const char* data_home = SDL_getenv("XDG_DATA_HOME"); data_home && *data_home == '\0') unsetenv("XDG_DATA_HOME");
    const SdlOwned<char> folder(SDL_GetPrefPath("", folder_name), SDL_free);
    if (!folder) throw_sdl_error("no folder for saves (name one with --save-dir)");
    return folder.get();
}

OsFacts read_os_facts() {
    OsFacts facts{.online = has_network()};
    if (std::string_view(SDL_GetPlatform()) == "Mac OS X") facts.kind = os_kind_macos;

    // The list comes most preferred first and ends with an entry whose language is null, so an
    // empty one leaves the defaults.
    const SdlOwned<SDL_Locale> preferred(SDL_GetPreferredLocales(), SDL_free);
    if (preferred && preferred->language) {
        facts.language = preferred->language;
        if (preferred->country) facts.region = preferred->country;
    }
    return facts;
}
