#pragma once

#include <array>
#include <string_view>

#include "engine/scene/Component.h"

namespace crownlane {

/// The bookkeeping of the player's materials, whose counts live in the records of MIT.
class MaterialItemManager : public Component {
public:
    void LoadMaterialItemStateString(std::string_view state);
    void UpdateTotalMITCnt();
    void SetMaterialInvenLevel(int level);
    void SetServerDropPercentString(std::string_view percents);
    /// 0 for a grade outside 1 to 11.
    float GetMITGradeDropPercent(int grade) const;
    /// The capacity is shown but never enforced, so there is always room.
    int GetiEmptySpace() const { return kRoomPerLevel; }

    int m_MaterialInvenLevel = 0;
    int m_MaxMitCnt = 0;
    int m_CurMITCnt = 0;

private:
    static constexpr int kRoomPerLevel = 100;

    /// From grade 1.
    std::array<int, 11> m_GradeDropPercent{};
};

}  // namespace crownlane
