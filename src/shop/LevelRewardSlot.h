#pragma once

#include "engine/scene/Component.h"

namespace crownlane {

class Label;
class Sprite;
struct LevelBonusTable;

/// One level's reward. A tap claims it once the account has reached that level.
class LevelRewardSlot : public Component {
public:
    void SetData(LevelBonusTable& bonus);
    void ClickGetBtn();

private:
    void Awake() override;

    Sprite* m_ItemImageSprite = nullptr;
    Label* m_ItemNameLabel = nullptr;
    Node* m_GetImageSprite = nullptr;
    Label* m_LevelLabel = nullptr;
    LevelBonusTable* m_pLVB = nullptr;
};

}  // namespace crownlane
