/*
 * Starts a clip as music or as an effect and works out from the clock when an effect is over.
 */
#include "templates/stand-ins/AudioSource.h"

#include "engine/ports/Audio.h"
#include "engine/ports/Ports.h"
#include "engine/scene/Time.h"

namespace crownlane {

void AudioSource::Play() {
    if (m_Clip.m_Name.empty()) return;
    Audio& audio = GetPorts().m_Audio;
    // Remembered here, so that a later change of m_Loop does not mislead Stop or IsPlaying.
    m_AsMusic = m_Loop;
    if (m_Loop) {
        audio.SetMusicVolume(m_Volume);
        audio.PlayMusic(m_Clip.m_Name);
    } else {
        audio.PlayEffect(m_Clip.m_Name, m_Volume, m_Pitch);
    }
    m_Playing = true;
    // A 2 second clip at pitch 2 ends after 1 second; the floor keeps a pitch of 0 from dividing
    // by zero.
    m_EndsAt = GetTime().m_RealNow + m_Clip.m_Length / std::max(m_Pitch, 0.01f);
}

void AudioSource::Stop() {
    if (m_Playing && m_AsMusic) GetPorts().m_Audio.StopMusic();
    m_Playing = false;
}

bool AudioSource::IsPlaying() const { return m_Playing && (m_AsMusic || GetTime().m_RealNow < m_EndsAt); }

}  // namespace crownlane
