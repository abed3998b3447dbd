#pragma once

#include "engine/inspect/Inspect.h"

namespace crownlane {

class DrawList;
struct DrawItem;

bool IsOnScreen(const DrawItem& item);
bool IsInScrollView(const DrawItem& item);

/// Looks for a pixel at which a press reaches the item's widget, whether or not that is enabled.
TapTarget FindReach(const DrawList& list, const DrawItem& item);

}  // namespace crownlane
