#pragma once

#include "engine/scene/Component.h"

namespace crownlane {

class Label;
class Sprite;
struct DayRewardTable;

/// One day of the login rewards. Past days bear a stamp, and today's comes down as the player watches.
class DayRewardSlot : public Component {
public:
    void SetData(const DayRewardTable& day, int today);

private:
    void Awake() override;

    Label* m_DayLabel = nullptr;
    Sprite* m_ItemImageSprite = nullptr;
    Label* m_ItemNameLabel = nullptr;
    Node* m_TodayMark = nullptr;
    Node* m_GetImageSprite = nullptr;
};

}  // namespace crownlane
