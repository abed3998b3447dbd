#pragma once

#include "engine/Geometry.h"
#include "engine/scene/Component.h"

namespace crownlane {

/// Drags and zooms the map. It goes on a `dragarea` that holds "MoveCenter", and "ScaleCenter" within that.
class MapDragAndScaleManager : public Component {
public:
    /// Glides until that part of the map lies where the map's middle began. No touch counts meanwhile.
    void SetFocusTarget(const Node& target);
    void ResetPos() {}

private:
    void Awake() override;
    void OnStart() override;
    void LateUpdate() override;
    void Drag(Vec2 delta);
    void Zoom(float notches, Vec2 at);

    Node* m_MoveCenter = nullptr;
    Node* m_ScaleCenter = nullptr;
    float m_fCurScale = 1;
    Vec2 m_AreaFocusTarget{0};
    /// Where the glide takes the move centre.
    Vec2 m_GlideGoal{0};
    bool m_FocusingTargetUpate = false;
};

}  // namespace crownlane
