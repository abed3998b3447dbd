#pragma once

#include <array>

#include "battle/hud/AutoSlots.h"
#include "frame/Window.h"
#include "tables/data/StageType.h"

namespace crownlane {

struct ReplyPacket;

/// The automation settings, which the server keeps as one text.
class AutoWindow final : public Window {
public:
    /// The two repeat toggles that do something: fight the same stage again, or go on to the next.
    enum Repetition { kRetry, kAdvance };

    AutoWindow() : Window("AutoWindow") {}

    void InitGUI() override;
    /// Unsaved changes are dropped.
    void CloseWindow() override;
    void ClickSaveBtn();
    /// Shows the auto-battle toggle of that kind of battle.
    void SetUI(StageType type);

    bool IsOn(Repetition repetition) const;
    bool IsRepeating() const { return IsOn(kRetry) || IsOn(kAdvance); }
    /// Switches both repetitions off, as a window that the stage must not repeat behind does.
    void StopRepeating();
    /// Shows the wait on the bar of the repetition that is due, and empties the other.
    void ShowRepeatProgress(float fraction);

    std::string GetCurStateString() const;
    void LoadServerSetting(std::string text);
    Routine REQ_ChangeAutoState();
    void RES_ChangeAutoState(const ReplyPacket& reply);

private:
    std::array<StageAutoSlot*, 3> m_StageAutoSlot{};
    std::array<StageAutoRepeatSlot*, 4> m_StageAutoRepeatSlot{};
    /// The princess's four skills, then the four heroes.
    std::array<CharAutoSkillSlot*, 8> m_SkillSlots{};
    /// What the server last confirmed.
    std::string m_SaveSettingStr;
};

}  // namespace crownlane
