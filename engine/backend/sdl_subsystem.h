/*
 * Holds one part of SDL for an object's lifetime, and throws SDL's last error as an exception.
 */
#pragma once

#include <SDL.h>
#include <fmt/core.h>

#include <stdexcept>
#include <string_view>

[[noreturn]] inline void throw_sdl_error(std::string_view what) {
    throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

// Keeps a part of SDL running, if it can be started.
class SdlSubsystem {
public:
    // A failed start doesn't throw but leaves 0, which running() reports.
    explicit SdlSubsystem(Uint32 part) : flags(SDL_InitSubSystem(part) == 0 ? part : 0) {}
    SdlSubsystem(const SdlSubsystem&) = delete;
    SdlSubsystem& operator=(const SdlSubsystem&) = delete;
    ~SdlSubsystem() {
        SDL_QuitSubSystem(flags);
        // SDL itself shuts down once no part is left running.
        if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
    }

    bool running() const { return flags != 0; }

private:
    Uint32 flags;
};
