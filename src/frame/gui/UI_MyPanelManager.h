#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/Tween.h"

namespace crownlane {

class LayoutElement;

enum class enum_Actions {
    DisableAlpha,
    Alpha,
    Left,
    Right,
    Top,
    Bottom,
    X,
    Y,
    XY,
    XYInverse,
    XYExplo,
    LeftToRightCenterSlow,
    RightToLeftCenterSlow,
};

enum class enum_InBring_Actions { None, Up, Down };

/// How one panel enters, and what it keeps doing afterwards. Times are real seconds, so a pause stops none of it.
struct PanelAnimation {
    enum_Actions m_CurAction = enum_Actions::DisableAlpha;
    bool m_NoAddBlur = false;
    bool m_PlayOnStart = false;
    bool m_AutoDismiss = false;
    float m_StartDelay = 0;
    float m_LeftRightTopBottomMoveSpeed = 0.25f;
    float m_ExploTime = 0.75f;
    float m_ExploSize = 3;

    enum_InBring_Actions m_InBringAction = enum_InBring_Actions::None;
    float m_InBring_MoveLength = 2;
    float m_BringInActionStartDelay = 0;

    bool m_Rotation = false;
    float m_RotationSpeed = 2;
    float m_RotationDir = -360;

    bool m_PingPong = false;
    float m_PingPongMoveRange = 2;
    float m_PingPongMoveTime = 2;

    bool m_HeartBeat = false;
    float m_HeartBeatMaxScale = 1.2f;
    float m_HeartBeatTime = 0.15f;
    int m_HeartBeatCount = 2;
    float m_HeartBeatDelay = 1;

    /// A wobble, whose extent is an angle.
    bool m_Dalang = false;
    float m_DalangMaxScale = -10;
    float m_DalangTime = 0.05f;
    int m_DalangCount = 3;
    float m_DalangDelay = 1;

    bool m_Blink = false;
    bool m_BlickScaleExplo = false;
    float m_BlinkingMinAlpha = 0;
    float m_BlinkingTime = 0.25f;
    float m_BlinkingDelayTime = 0.25f;
};

/// Opens its node with an animation, and closes it at once. The node fades as a whole; what moves is its child "Frame"
/// where it has one, so that a pop-up's dimming stays put.
class UI_MyPanelManager final : public Component, public PanelAnimation {
public:
    /// Gives the node a manager with what the element's `entry`, `blur` and the attributes that go with them say.
    static void Read(Node& node, const LayoutElement& element);

    /// On an open panel it plays the entry again.
    void BringIn();
    void Dismiss();
    /// A small move in place, and its reverse.
    void BringInAction();
    void DismissInAction();
    void ScaleEnd() { Moving().SetScale(1); }
    void Disable() { Tween::StopAll(GetNode()); }

    /// When set, a growing panel also flies out from there.
    Weak<Node> m_TransformRoot;

protected:
    void OnStart() override;
    std::unique_ptr<Component> Copy() const override;

private:
    using Step = void (UI_MyPanelManager::*)(float);

    Node& Moving() const;
    void init();
    Routine Enter();
    void ResetPos();
    void StartEntry();
    void FlyThrough(float direction);
    void BringEnd();
    void Blink();
    void HeartBeat(bool outward);
    void Dalang(bool outward);
    /// Runs `step` from one value to another. The entry is over when the one marked `ends` is.
    void Animate(Step step, float from, float to, TweenOptions options, bool ends = false);

    void changeAlpha(float value);
    void MoveAction(float value);
    void ScaleAction(float value);
    void MoveActionInBring(float value);
    void ScaleActionInBring(float value);

    bool m_init = false;
    Vec2 m_SaveLocalPos{0};
    Vec2 m_StartLocalScale{1};
    /// Where a slide starts.
    float m_TargetPos = 0;
    int m_HeartBeatCnt = 0;
    int m_DalangCnt = 0;
};

}  // namespace crownlane
