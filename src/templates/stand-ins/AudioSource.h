#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace crownlane {

/// A clip by the content's sound name, and how long one play of it lasts.
struct AudioClip {
    std::string m_Name;
    float m_Length = 1;
};

/// Plays one clip at a time through the scene's audio: a looping clip as music, any other as an effect.
class AudioSource final : public Component {
public:
    void Play();
    void Stop();
    bool IsPlaying() const;

    AudioClip m_Clip;
    bool m_Loop = false;
    float m_Pitch = 1;
    float m_Volume = 1;

protected:
    std::unique_ptr<Component> Copy() const override { return std::make_unique<AudioSource>(*this); }

private:
    bool m_Playing = false;
    bool m_AsMusic = false;
    double m_EndsAt = 0;
};

}  // namespace crownlane
