#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace crownlane {

class Label;

/// The speech balloon of someone who stands in the lobby: the child "Talk", with a label in it. Without that child it
/// does nothing.
class TalkBalloon : public Component {
public:
    /// The balloon shows after `delay` seconds, and stays for two. A speaker may have several lines waiting.
    void SetTalk(std::string_view text, float delay);
    /// Hides it, and drops the lines that are still to come.
    void Silence();

private:
    struct Line {
        std::string m_Text;
        float m_TalkStartLeftTime = 0;
    };

    void Awake() override;
    void Update() override;

    Node* TalkObj = nullptr;
    Label* TalkLabel = nullptr;
    std::deque<Line> m_Waiting;
    float TalkBoxShowLeftTime = 0;
};

}  // namespace crownlane
