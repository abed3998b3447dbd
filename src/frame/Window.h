#pragma once

#include "frame/GuiComponent.h"

namespace crownlane {

/// A screen or pop-up. Its node is always active, so it counts its timers and takes its replies while it is closed; the
/// root of its layout is the panel that it shows and hides, animated when the layout gives it an `entry`.
/// Layouts can send it "OpenWindow" and "CloseWindow".
class Window : public GuiComponent {
public:
    virtual void OpenWindow();
    virtual void CloseWindow();
    /// What the back key does to it while it is open.
    virtual void GoBack() { CloseWindow(); }

    bool m_isVisible = false;

protected:
    explicit Window(std::string layout);

    void Awake() final;
    /// For a window that takes no part in the blur stack. An animated panel says so with `blur="false"`.
    void KeepOffBlurStack() { m_NoAddBlur = true; }

private:
    bool m_NoAddBlur = false;
};

}  // namespace crownlane
