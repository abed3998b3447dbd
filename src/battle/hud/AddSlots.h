#pragma once

#include <array>

#include "frame/GuiComponent.h"

namespace crownlane {

/// Gives the nodes of consecutive GUI ids a component each.
template <class Slot, size_t Count>
void AddSlots(const GuiComponent& window, std::array<Slot*, Count>& slots, int firstId) {
    for (Slot*& slot : slots) slot = &window.FindNode(firstId++).Add<Slot>();
}

}  // namespace crownlane
