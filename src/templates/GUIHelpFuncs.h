#pragma once

#include <optional>
#include <string>

namespace crownlane {

class Node;

namespace GUIHelpFuncs {

/// True when there is a text and it is not empty.
bool IsTextInputValid(const std::optional<std::string>& text);
/// Switches the object's renderer (when `renderOn`) and collider, and those of its children.
void EnableGUI(Node* object, bool enable, bool renderOn);

}  // namespace GUIHelpFuncs
}  // namespace crownlane
