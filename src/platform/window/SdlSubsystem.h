#pragma once

#include <SDL.h>

namespace crownlane {

/// Keeps a part of SDL running while it lives.
class SdlSubsystem {
public:
    explicit SdlSubsystem(Uint32 part) : m_Part(part), m_IsRunning(SDL_InitSubSystem(part) == 0) {}
    SdlSubsystem(const SdlSubsystem&) = delete;
    ~SdlSubsystem() {
        if (m_IsRunning) SDL_QuitSubSystem(m_Part);
        if (SDL_WasInit(0) == 0) SDL_Quit();
    }

    bool IsRunning() const { return m_IsRunning; }

private:
    Uint32 m_Part;
    bool m_IsRunning;
};

}  // namespace crownlane
