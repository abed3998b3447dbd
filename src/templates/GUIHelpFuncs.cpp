/*
 * Checks optional input texts and switches the drawing and the hit area of a whole object tree
 * together.
 */
#include "templates/GUIHelpFuncs.h"

#include "engine/scene/Node.h"
#include "templates/stand-ins/MeshRenderer.h"
#include "templates/stand-ins/Physics.h"

namespace crownlane::GUIHelpFuncs {

bool IsTextInputValid(const std::optional<std::string>& text) { return text && !text->empty(); }

void EnableGUI(Node* object, bool enable, bool renderOn) {
    if (!object) return;
    if (auto* renderer = object->Get<MeshRenderer>(); renderer && renderOn) renderer->SetOn(enable);
    if (auto* collider = object->Get<BoxCollider>()) collider->SetOn(enable);
    // Children always get true, so a false `renderOn` spares only the renderer of the object first
    // passed in.
    for (const auto& child : object->Children()) EnableGUI(child.get(), enable, true);
}

}  // namespace crownlane::GUIHelpFuncs
