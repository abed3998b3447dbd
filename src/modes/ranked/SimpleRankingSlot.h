#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "modes/ranked/SimpleRankingData.h"

namespace crownlane {

class Label;
class Sprite;

/// A pooled row of a ranking list: rank, nickname, score and, where the row has the column, the rank's rubies.
/// The first three ranks wear a medal.
class SimpleRankingSlot : public Component {
public:
    void SetData(const SimpleRankingData& record);
    /// Rows have nothing of their own to redraw.
    void UpdateWindow() {}

    /// Managed by the list that pools the row.
    bool m_isUse = false;

protected:
    virtual std::string PointText(std::int64_t point) const;

private:
    void Awake() override;

    Label* m_RankingLabel = nullptr;
    Label* m_NameLabel = nullptr;
    Label* m_PointLabel = nullptr;
    /// Null in rows without the reward column.
    Label* m_RewardJewelCntLabel = nullptr;
    Sprite* m_MedalSprite = nullptr;
    SimpleRankingData m_SimpleRankingData;
};

}  // namespace crownlane
