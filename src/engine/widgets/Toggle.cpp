/*
 * Switches toggles and keeps a group exclusive by searching the tree below a shared panel at each
 * change, so no list of members needs upkeep. `SetOn` changes both sides silently. `Click` wraps
 * it and then tells the listeners, those of the rivals first.
 */
#include "engine/widgets/Toggle.h"

#include "engine/scene/Node.h"
#include "engine/widgets/ScrollView.h"

namespace crownlane {
namespace {

/// The nearest panel above that is more than a scroll view; failing that, the top of the tree.
Node& GroupScope(Node& node) {
    const bool isScope = node.Get<Panel>() && !node.Get<ScrollView>();
    return isScope || !node.Parent() ? node : GroupScope(*node.Parent());
}

}  // namespace

std::vector<Toggle*> Toggle::RivalsThatAreOn() const {
    if (m_Group.empty()) return {};
    std::vector<Toggle*> rivals = GroupScope(GetNode()).AllBelow<Toggle>();
    std::erase_if(rivals,
                  [this](Toggle* other) { return other == this || !other->m_IsOn || other->m_Group != m_Group; });
    return rivals;
}

void Toggle::ShowState(bool on) {
    m_IsOn = on;
    for (const auto& child : GetNode().Children()) {
        if (child->Name() == "On") child->SetActive(on);
        if (child->Name() == "Off") child->SetActive(!on);
    }
}

void Toggle::SetOn(bool on) {
    if (on) {
        for (Toggle* rival : RivalsThatAreOn()) rival->ShowState(false);
    }
    ShowState(on);
}

void Toggle::TellChange() {
    // Runs over a copy, so an action may add listeners without upsetting the loop.
    for (const auto& action : std::vector(m_OnChange)) action(m_IsOn);
}

void Toggle::Click() {
    if (!m_IsOn || m_Group.empty()) {
        // Gathered before `SetOn` turns them off; a later search would find none to tell.
        const std::vector<Toggle*> rivals = RivalsThatAreOn();
        SetOn(!m_IsOn);
        for (Toggle* rival : rivals) rival->TellChange();
        TellChange();
    }
    Button::Click();
}

void Toggle::Remap(const CloneMap& map) {
    Button::Remap(map);
    // The copied actions were registered on the original, so a clone starts with none.
    m_OnChange.clear();
}

const SpriteRef& Toggle::Face() const { return m_IsOn && !m_OnBackground.IsEmpty() ? m_OnBackground : Button::Face(); }

}  // namespace crownlane
