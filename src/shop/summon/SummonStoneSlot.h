#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace crownlane {

class Label;
class Sprite;
struct SummonStoneTable;

std::string StoneSprite(int stoneGrade);

/// A summon stone on its box. Add it to the node of a `<stoneSlot>`, or to one that holds it.
class SummonStoneSlot : public Component {
public:
    static constexpr int kOwnedCount = -1;

    void SetData(const SummonStoneTable* stone, int count = kOwnedCount);
    /// Selects the stone in the summon portal.
    void ClickBtn();
    void ClickSellBtn() const;

    const SummonStoneTable* m_pSUT = nullptr;

private:
    void Awake() override;

    Sprite* m_GradeBG = nullptr;
    Sprite* m_SummonStonSprite = nullptr;
    // A layout may lack these.
    Label* m_SummonStoneCntLabel = nullptr;
    Label* m_NameLabel = nullptr;
    Label* m_ExplainLabel = nullptr;
};

}  // namespace crownlane
