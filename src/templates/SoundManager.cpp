/*
 * Plays sounds by kind: the manager maps a kind to its container, and the container picks a clip
 * and pitch and starts its object's audio source. A kind without a container is silently skipped.
 */
#include "templates/SoundManager.h"

#include "base/Random.h"
#include "engine/scene/Node.h"
#include "templates/stand-ins/SceneList.h"

namespace crownlane {
namespace {

std::function<bool()>& SoundOption() {
    static std::function<bool()> option;
    return option;
}

}  // namespace

void SoundContainer::SetSoundOption(std::function<bool()> isOn) { SoundOption() = std::move(isOn); }

AudioSource& SoundContainer::Source() {
    AudioSource* source = GetNode().Get<AudioSource>();
    return source ? *source : GetNode().Add<AudioSource>();
}

void SoundContainer::Play(bool play, bool loop, float minPitch, float maxPitch, bool playInstantly) {
    if (m_audioClips.empty()) return;
    // Stopping does not ask the sound option, so a loop can still be ended after sounds are
    // switched off.
    if (!play) return Source().Stop();
    if (playInstantly || !Source().IsPlaying()) PlaySound(loop, minPitch, maxPitch);
}

void SoundContainer::PlaySound(bool loop, float minPitch, float maxPitch) {
    // An option that was never set counts as on. It is asked at each start, so switching it off
    // leaves a running clip alone.
    if (m_audioClips.empty() || (SoundOption() && !SoundOption()())) return;
    AudioSource& source = Source();
    source.Stop();
    source.m_Clip = GetRandom().Pick(m_audioClips);
    source.m_Pitch = GetRandom().Range(minPitch, maxPitch);
    source.m_Loop = loop;
    source.Play();
}

SoundContainer* SoundManager::Container(Sounds sound) const {
    // The order must match `Sounds`, whose value is the index: `SFX_EGG_USE` is 4 and picks
    // `m_sfxEggUse`.
    const std::array<SoundContainer*, kSoundCount> containers{m_musicInGame,  m_sfxBirdSelect, m_sfxEggGenerate,
                                                              m_sfxEggSelect, m_sfxEggUse,     m_sfxStarCost};
    return containers[static_cast<size_t>(sound)];
}

void SoundManager::PlaySound(bool play, Sounds sound, bool loop, float minPitch, float maxPitch, bool playInstantly) {
    if (!IsInstance()) return;
    if (SoundContainer* container = Container(sound)) container->Play(play, loop, minPitch, maxPitch, playInstantly);
}

}  // namespace crownlane
