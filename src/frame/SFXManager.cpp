/*
 * Plays a name as music or as an effect, as its table record says. Music has two names, the one
 * last asked for and the one being heard, and ActiveBGM brings them together. The first is noted
 * even while the option is off, so switching it on starts the right track.
 */
#include "frame/SFXManager.h"

#include "base/Format.h"
#include "base/Random.h"
#include "engine/ports/Audio.h"
#include "engine/ports/Ports.h"
#include "frame/Main.h"
#include "frame/OptionWindow.h"
#include "tables/data/GameTableManager.h"

namespace crownlane {
namespace {

constexpr int kBattleThemes = 5;
constexpr float kEffectVolume = 0.3f;

}  // namespace

void SFXManager::PlaySound(std::string_view name, bool ignoreOption, float pitch) {
    if (name == "Battle") {
        // The drawn name, such as "Battle03", no longer equals "Battle", so this calls itself only
        // once.
        return PlaySound(Format("Battle0{0}", GetRandom().Range(1, kBattleThemes + 1)), ignoreOption, pitch);
    }
    if (!FindSoundClip(name)) return;
    const auto isOn = [](OptionTypeIndex option) { return Main::m_OptionWindow->GetOptionOnOffState(option); };
    const SoundDataTable* record = Main::m_GameTableManager->Find_SDT_Table(name);
    if (record && record->m_isBGM) {
        m_HeldMusic = name;
        GetPorts().m_Audio.SetMusicVolume(record->m_fDefaultVolume);
        if (ignoreOption || (isOn(OptionTypeIndex::BGM) && name != m_LastPlayBGMFileName)) ActiveBGM(true);
        m_LastPlayBGMFileName = name;
    } else if (ignoreOption || isOn(OptionTypeIndex::SoundFx)) {
        GetPorts().m_Audio.PlayEffect(name, kEffectVolume, pitch);
    }
}

void SFXManager::ActiveBGM(bool active) {
    if (!active) {
        GetPorts().m_Audio.StopMusic();
        // With this name left in place, ActiveBGM(true) would take the stopped track for a playing
        // one and stay silent.
        m_PlayingMusic.clear();
        m_LastPlayBGMFileName.clear();
    } else if (m_PlayingMusic != m_HeldMusic) {
        GetPorts().m_Audio.PlayMusic(m_PlayingMusic = m_HeldMusic);
    }
}

bool SFXManager::FindSoundClip(std::string_view name) const { return GetPorts().m_Audio.HasSound(name); }

void PlaySound(std::string_view name) { Main::m_SFXManager->PlaySound(name); }

}  // namespace crownlane
