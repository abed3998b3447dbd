#pragma once

#include <cstdint>

#include "engine/scene/Component.h"

namespace crownlane {

struct CharInvenData;

/// A button that raises a hero's skill by a fixed step. Add it to the node of a `<skillStep>`.
class SkillLevelUpSlot : public Component {
public:
    explicit SkillLevelUpSlot(int step) : m_LevelUpBtnType(step) {}

    /// Prices the step.
    void SetData(const CharInvenData& hero);

    const int m_LevelUpBtnType;
    // Both are 0 when the step would pass the highest skill level.
    std::int64_t m_LevelUpPrice = 0;
    int m_LevelUpValue = 0;
    bool m_LevelUpEnable = false;
};

}  // namespace crownlane
