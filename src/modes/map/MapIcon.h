#pragma once

#include "engine/scene/Component.h"

namespace crownlane {

class Label;
class Sprite;
struct WorldMapTable;

/// An area's marker on the world map.
class MapIcon : public Component {
public:
    void SetData(const WorldMapTable& area);
    void UpdateWindow();
    /// Locked areas open too; their stages stay locked.
    void ClickBtn();
    /// Whether the next stage to play lies in this area.
    bool IsCurrent() const;

    const WorldMapTable* m_pWMT = nullptr;

private:
    void Awake() override;

    Label* m_NameLabel = nullptr;
    Sprite* m_BuildingSprite = nullptr;
    Node* m_EnterableDiffSprite = nullptr;
    Node* m_LockObj2 = nullptr;
    Node* m_CurFlagObj = nullptr;
};

}  // namespace crownlane
