#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace crownlane {

/// Plays sounds by name, as the options allow. The sound table says which names are music.
class SFXManager final : public Component {
public:
    /// "Battle" is one of the battle themes, at random. A name without a clip plays nothing.
    void PlaySound(std::string_view name, bool ignoreOption = false, float pitch = 1);
    /// Plays or stops the music that was asked for last.
    void ActiveBGM(bool active);
    bool FindSoundClip(std::string_view name) const;

private:
    std::string m_LastPlayBGMFileName;
    /// The music source: the clip that it holds, and the one that is heard.
    std::string m_HeldMusic;
    std::string m_PlayingMusic;
};

void PlaySound(std::string_view name);

}  // namespace crownlane
