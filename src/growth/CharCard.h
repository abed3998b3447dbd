#pragma once

#include "frame/Window.h"

namespace crownlane {

class InnCharListSlot;

/// Announces a card piece that was won in a stage.
class CharCard final : public Window {
public:
    CharCard() : Window("CharCard") {}

    void InitGUI() override;
    /// Count the piece first. An unknown kind opens nothing.
    void OpenWindow(int charIndex);

private:
    using Window::OpenWindow;

    InnCharListSlot* m_CharSlot = nullptr;
};

}  // namespace crownlane
