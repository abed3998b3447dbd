#pragma once

#include "engine/widgets/Button.h"

namespace crownlane {

/// A button that is on or off: a check box, a radio button or a tab. Children named "On" and "Off" show in that state
/// only. A click changes the state before any listener hears of it.
class Toggle : public Button {
public:
    bool IsOn() const { return m_IsOn; }
    /// Switches the rest of its group off, and tells no listener.
    void SetOn(bool on);
    /// Told when the player changes it, also by choosing another of its group.
    void OnChange(std::function<void(bool)> action) { m_OnChange.push_back(std::move(action)); }
    /// Of the toggles of one panel that share a group, one is on; a click never switches that one off.
    void SetGroup(std::string group) { m_Group = std::move(group); }
    const std::string& Group() const { return m_Group; }
    void SetOnBackground(std::string_view sprite) { m_OnBackground = SpriteRef(sprite); }

    void Click() override;
    void OnChildrenBuilt() override { ShowState(m_IsOn); }

protected:
    std::unique_ptr<Component> Copy() const override { return std::make_unique<Toggle>(*this); }
    void Remap(const CloneMap& map) override;
    const SpriteRef& Face() const override;

private:
    std::vector<Toggle*> RivalsThatAreOn() const;
    void ShowState(bool on);
    void TellChange();

    std::vector<std::function<void(bool)>> m_OnChange;
    std::string m_Group;
    SpriteRef m_OnBackground;
    bool m_IsOn = false;
};

}  // namespace crownlane
