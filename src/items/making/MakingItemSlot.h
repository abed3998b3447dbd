#pragma once

#include "engine/scene/Component.h"

namespace crownlane {

class Gauge;
class Label;
class Sprite;
struct MaterialMixTable;

/// A recipe of the making room, with a gauge of how many of its materials the player holds in full.
class MakingItemSlot : public Component {
public:
    void SetData(const MaterialMixTable& recipe);
    /// The share of the known materials held for one making; a need of 0 counts as not held.
    static float GetMakingGauge(const MaterialMixTable& recipe);
    /// Opens the recipe pop-up on this cell.
    void ClickBtn();

    const MaterialMixTable* m_pMIX = nullptr;
    Sprite* m_ItemImageSprite = nullptr;
    /// Stays hidden: a costume's cell shows its icon like any other.
    Sprite* m_DressImageSprite = nullptr;
    Sprite* m_GradeBG = nullptr;
    Label* m_ItemNameLabel = nullptr;
    Gauge* m_MaterialProgressBar = nullptr;

private:
    void Awake() override;
};

}  // namespace crownlane
