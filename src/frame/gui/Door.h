#pragma once

#include <span>

namespace crownlane {

class EntryBase;
class GuiComponent;

/// A button that just opens a window. It is disabled while no such window is installed.
struct Door {
    int m_ButtonId;
    const char* m_Handler;
    const EntryBase* m_Window;
};

/// Binds each door's button to its handler on the owner, which opens the door's window.
void BindDoors(GuiComponent& owner, std::span<const Door> doors);

}  // namespace crownlane
