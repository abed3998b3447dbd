#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace crownlane {

class Label;

/// The speech balloon of someone who stands in the lobby: the child "Talk", with a label in it. Without that child it
/// does nothing.
class TalkBalloon : public Component {
public:
    /// The balloon shows after `delay` seconds, and stays for two.
    void SetTalk(std::string_view text, float delay);
    /// Hides it, and drops a line that is still to come.
    void Silence();

private:
    void Awake() override;
    void Update() override;

    Node* TalkObj = nullptr;
    Label* TalkLabel = nullptr;
    float m_TalkStartLeftTime = 0;
    float TalkBoxShowLeftTime = 0;
};

}  // namespace crownlane
