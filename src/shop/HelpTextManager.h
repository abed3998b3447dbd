#pragma once

#include "engine/scene/Component.h"

namespace crownlane {

/// Has a place in the registry, and nothing to do.
class HelpTextManager final : public Component {};

}  // namespace crownlane
