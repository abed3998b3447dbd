#pragma once

#include <glm/vec3.hpp>

#include <string>

#include "engine/Geometry.h"
#include "engine/scene/Component.h"

namespace crownlane {

class Camera;

/// Places its object against an edge or the middle of the screen, on it or just off it, and slides it between that
/// place and a transition place. Screen points count in pixels from the lower left corner; the object's depth stands
/// for its z.
class ObjReposition final : public Component {
public:
    enum class UIAxisX { LEFT, RIGHT, CENTER, CURRENT };
    enum class UIAxisY { TOP, BOTTOM, CENTER, CURRENT };
    enum class UITransitions {
        NONE,
        RIGHT,
        RIGHT_TOP,
        RIGHT_CENTER,
        RIGHT_BOTTOM,
        LEFT,
        LEFT_TOP,
        LEFT_CENTER,
        LEFT_BOTTOM,
        TOP,
        CENTER_TOP,
        BOTTOM,
        CENTER_BOTTOM,
    };
    enum class PositionType {
        TOP_ON_SCREEN,
        TOP_OFF_SCREEN,
        BOTTOM_ON_SCREEN,
        BOTTOM_OFF_SCREEN,
        LEFT_ON_SCREEN,
        LEFT_OFF_SCREEN,
        RIGHT_ON_SCREEN,
        RIGHT_OFF_SCREEN,
        CENTER_OF_SCREEN_X,
        CENTER_OF_SCREEN_Y,
        CURRENT_X,
        CURRENT_Y,
    };

    /// In world units; the last argument is not used, `m_useOriginalPosZ` decides.
    glm::vec3 GetPosition(UIAxisX xAxis, UIAxisY yAxis, Vec2 offset, bool offScreenX, bool offScreenY,
                          bool useOriginalPosZ = true) const;
    /// One coordinate, in pixels but for the current ones, which are in world units.
    float GetPosition(PositionType type) const;
    void PlayTransition();
    void PlayTransition(bool onScreen);
    void TransitionComplete();
    void CalculatePosition();

    UIAxisX m_xAxis = UIAxisX::CENTER;
    UIAxisY m_yAxis = UIAxisY::CENTER;
    bool m_startOffScreenX = false;
    bool m_startOffScreenY = false;
    /// The main camera when not set.
    const Camera* m_camera = nullptr;
    bool m_useOriginalPosZ = true;
    float m_originalPosZ = 0;
    Vec2 m_halfSizeInScreenSpace{0};
    Vec2 m_onScreenPosOffset{0};
    glm::vec3 m_onScreenPosition{0};
    glm::vec3 m_transitionScreenPosition{0};
    bool m_transitionPosXToRemainOffScreen = true;
    bool m_transitionPosYToRemainOffScreen = true;
    bool m_startAtTransitionScreenPos = true;
    Vec2 m_transitionPosOffset{0};
    UITransitions m_transition = UITransitions::NONE;
    float m_transitionTime = 1;
    std::string m_easeType = "linear";
    glm::vec3 m_gotoToPos{0};
    bool m_offScreen = false;
    bool m_repositionOnUpdateOnce = false;
    bool m_bypassAwake = false;
    bool m_bypassStart = false;

protected:
    void Awake() override;
    /// The half size is measured here rather than at creation, once the scene has set the fields.
    void OnStart() override;
    void Update() override;

private:
    const Camera* GetCamera() const;
    /// Works out the half size (when asked) and moves the object to its on-screen place.
    void Place(bool measure);
    void MoveTo(glm::vec3 position);
};

}  // namespace crownlane
