#pragma once

#include <functional>

#include "frame/GuiComponent.h"

namespace crownlane {

/// The deck window's corner in which the player steps through the pets that they own.
class DeckPetPicker : public GuiComponent {
public:
    /// `onStep` is told of every press, also of one that finds no other pet.
    explicit DeckPetPicker(std::function<void()> onStep) : m_OnStep(std::move(onStep)) {}

    void InitGUI() override;
    void ClickLeftBtn() { Step(-1); }
    void ClickRightBtn() { Step(1); }
    void UpdatePetImage();

private:
    void Step(int direction);

    std::function<void()> m_OnStep;
};

}  // namespace crownlane
