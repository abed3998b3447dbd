#pragma once

#include "engine/scene/Component.h"

namespace crownlane {

/// Marks a label that `CommonFuctions::ActiveSubBtnState` greys with its button. Layouts write `disableLink="true"`.
class UI_ButtonDisableLink final : public Component {};

}  // namespace crownlane
