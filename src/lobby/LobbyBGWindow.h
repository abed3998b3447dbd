/*
 * Declares a window that stays off the blur stack and shows a changing status text. The label
 * pointer is null until InitGUI runs, and the title node is held through a weak handle.
 */
#pragma once

#include <string_view>

#include "engine/scene/Weak.h"
#include "frame/Window.h"

namespace crownlane {

class Label;

/// The title screen behind the sign-in.
class LobbyBGWindow : public Window {
public:
    LobbyBGWindow() : Window("LobbyBGWindow") { KeepOffBlurStack(); }

    void InitGUI() override;
    void CloseWindow() override;
    void SetLoadingText(std::string_view text);

private:
    void LoadTitle();

    Label* m_LoginStateLabel = nullptr;
    Weak<Node> m_pTitleObj;
};

}  // namespace crownlane
