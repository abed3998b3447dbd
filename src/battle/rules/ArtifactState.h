#pragma once

#include <array>
#include <string_view>

#include "tables/data/TableEnums.h"

namespace crownlane {

/// What one group's equipment and princess add to its heroes, by `BuffArrayType`.
struct ArtifactState {
    /// Sums up the best owned piece of every slot. Element i of the "," list is above 0 when recipe i is owned.
    /// An empty text changes nothing.
    void MakeBuffMultipleValue(bool isAlly, int group, std::string_view ownership);
    /// Forgets the equipment.
    void Reset();
    /// Undoes what princess skills have changed.
    void BuffReset();

    float Value(BuffArrayType kind) const;

    std::array<float, 100> m_fMultiple{};
    /// The equipment alone.
    std::array<float, 100> m_fDefaultMultiple{};
    /// The group takes no damage.
    bool m_isGod = false;
    float m_fCri = 0;
    /// Extra damage in percent. It rests at 1, not at 0.
    float m_DamageMultiple = 1;
};

}  // namespace crownlane
