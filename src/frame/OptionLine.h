#pragma once

#include "engine/scene/Component.h"

namespace crownlane {

class Toggle;

enum class OptionTypeIndex {
    BGM,
    SoundFx,
    ShowNormalDamage,
    BattleEffect,
    GoogleLogin,
    HideHomeBtn,
    NOReplayTalk,
    RealTimeChat,
    LowCPU,
    ShowCriDamage,
    AutoLock5Grade,
    ChatColor,
};

inline constexpr int kOptionCount = static_cast<int>(OptionTypeIndex::ChatColor) + 1;

/// An on/off row, added to a node that is or holds a toggle.
class OptionLine final : public Component {
public:
    /// On for 1, off for anything else.
    void SetIntValue(int value);

    OptionTypeIndex m_OptionTypeIndex = OptionTypeIndex::BGM;
    bool m_isEnable = false;

protected:
    void Awake() override;

private:
    void ClickCheck();

    Toggle* m_OnOffToggle = nullptr;
};

/// A row with a pair of radio toggles, "OnToggle" and "OffToggle".
class OptionToggleSlot final : public Component {
public:
    void SetEnable(int value);
    std::string GetStateString() const;
};

}  // namespace crownlane
