#pragma once

namespace crownlane {

/// `Idle` walks to its place in the formation; `Battle` advances and fights.
enum class HeronState { None, Idle, Battle, Die };

}  // namespace crownlane
