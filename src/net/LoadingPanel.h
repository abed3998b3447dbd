#pragma once

#include "engine/scene/Component.h"

namespace crownlane {

/// Keeps presses from the screen while a request is in flight. A short wait shows nothing.
class LoadingPanel : public Component {
public:
    void Show();
    void Hide();

private:
    void Awake() override;
    void Update() override;

    Node* m_Panel = nullptr;
    Node* m_Spinner = nullptr;
    Node* m_Wheel = nullptr;
    float m_ShownSeconds = 0;
};

}  // namespace crownlane
