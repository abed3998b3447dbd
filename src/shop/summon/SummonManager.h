#pragma once

#include "engine/scene/Component.h"

namespace crownlane {

struct SummonStoneTable;

/// The timed summon.
class SummonManager : public Component {
public:
    /// Restores or starts it; a grade of -1 means that none runs.
    void InitServerData(int stoneGrade, int startTime);

    int m_CurSummonStoneGrade = -1;
    const SummonStoneTable* m_pCurSUT = nullptr;
    /// On the server clock.
    double m_SummonStartTime = 0;
    int m_NeedSummonSecond = 0;
};

}  // namespace crownlane
