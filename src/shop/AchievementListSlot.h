#pragma once

#include "engine/scene/Component.h"

namespace crownlane {

class Button;
class Gauge;
class Label;
struct AchievementTable;

/// One achievement: its progress within the current step, its total and a button that claims the steps reached.
class AchievementListSlot : public Component {
public:
    void SetData(AchievementTable& record);
    /// Gives the steps that can be claimed.
    int UpdateWindow();
    void ClickRewardBtn();

    bool m_isUse = false;
    AchievementTable* m_pACV = nullptr;

private:
    void Awake() override;

    Label* m_AchievementNameLabel = nullptr;
    Gauge* m_CurProgressGauge = nullptr;
    Label* m_ProgressTextLabel = nullptr;
    Label* m_AchievementExpLabel = nullptr;
    Label* m_RewardRubyCntLabel = nullptr;
    Button* m_RewardBtn = nullptr;
    Label* m_RewardBtnLabel = nullptr;
};

}  // namespace crownlane
