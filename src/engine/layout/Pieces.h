#pragma once

#include "engine/layout/LayoutElement.h"

namespace crownlane {

/// The root of the `<piece>` with the parameters and children of `use` filled in.
LayoutElement FillPiece(const LayoutElement& piece, LayoutElement use);

/// Gives `root` the attributes of `use`. They replace its own, except that styles add up.
void PassOnAttributes(const LayoutElement& use, LayoutElement& root);

}  // namespace crownlane
