#pragma once

#include "frame/Window.h"

namespace crownlane {

class Label;
class Toggle;

/// What the portal and the special summon share: the hall, the count of heroes and the repetition once a second.
class SummonHallWindow : public Window {
public:
    void OpenWindow() override;
    /// Whatever its new state, only the next summon arms the repetition again.
    void ClickAutoSummonToggle() { m_AutoOn = false; }
    void StopRepeating();

protected:
    using Window::Window;

    struct HallIds {
        int m_AutoToggle;
        int m_Effect;
        int m_HeroCount;
    };

    void InitHall(const HallIds& ids);
    /// The summon that is repeated.
    virtual void RepeatSummon() = 0;
    /// Lets the repetition follow a second from now, if its toggle is on.
    void ArmRepetition();
    void PlaySummonEffect();
    /// Shows why a summon cannot be, and ends the repetition.
    void RefuseSummon(int text);

    bool m_AutoOn = false;

private:
    void Update() override;

    Toggle* m_AutoSummonToggle = nullptr;
    Node* m_SummonEffectRoot = nullptr;
    Label* m_HeroCntLabel = nullptr;
    Node* m_Backdrop = nullptr;
    Node* m_Hall = nullptr;
    float m_fSummonTime = 0;
};

}  // namespace crownlane
