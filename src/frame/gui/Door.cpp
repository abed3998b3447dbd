/*
 * Wires buttons to windows from a table: a door without a window still gets its button bound, but
 * disabled and with no handler registered on the owner.
 */
#include "frame/gui/Door.h"

#include "engine/widgets/Button.h"
#include "frame/Entry.h"
#include "frame/GuiComponent.h"
#include "frame/Window.h"

namespace crownlane {

void BindDoors(GuiComponent& owner, std::span<const Door> doors) {
    for (const Door& door : doors) {
        Window* window = door.m_Window->AsWindow();
        Button& button = owner.Find<Button>(door.m_ButtonId);
        button.SetEnabled(window != nullptr);
        button.Bind(owner.GetNode(), door.m_Handler);
        if (window) owner.Handle(door.m_Handler, [window] { window->OpenWindow(); });
    }
}

}  // namespace crownlane
