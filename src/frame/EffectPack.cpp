/*
 * Plays, stops and mutes effects that are kept as named children of the node. The name is the only
 * key: a play reuses the child of that name or makes it, and a stop just deactivates it, so that
 * it is there for the next play.
 */
#include "frame/EffectPack.h"

#include "engine/figure/Particles.h"
#include "frame/Main.h"
#include "frame/OptionWindow.h"

namespace crownlane {
namespace {

constexpr float kVolume = 0.6f;

}  // namespace

Node* EffectPack::Effect(std::string_view name) const {
    for (const auto& child : GetNode().Children()) {
        if (child->Name() == name) return child.get();
    }
    return nullptr;
}

void EffectPack::PlayEffect(std::string_view name) {
    Node* effect = Effect(name);
    if (!effect) {
        if (name.empty() || !Particles::Exists(name)) return;
        effect = &GetNode().AddChild(std::string(name), false);
        effect->Add<Particles>().Load(name);
    }
    // Comes after the child is made, so that a new effect gets the volume of the current option
    // too.
    SetFXSoundOnOff(Main::m_OptionWindow->GetOptionOnOffState(OptionTypeIndex::SoundFx));
    // Switching it off first makes an effect that is still active start over.
    effect->SetActive(false);
    effect->SetActive(true);
}

void EffectPack::StopEffect(std::string_view name) {
    if (Node* effect = Effect(name)) effect->SetActive(false);
}

void EffectPack::StopEffects() {
    for (const auto& child : GetNode().Children()) child->SetActive(false);
}

void EffectPack::SetFXSoundOnOff(bool isPlay) {
    // Relies on each child carrying Particles, as those that PlayEffect makes do.
    for (const auto& child : GetNode().Children()) child->Get<Particles>()->SetSoundVolume(isPlay ? kVolume : 0);
}

}  // namespace crownlane
