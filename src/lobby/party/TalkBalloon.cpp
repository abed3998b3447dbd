/*
 * Queues lines of speech and shows each in the "Talk" child when its delay has run out.
 */
#include "lobby/party/TalkBalloon.h"

#include "engine/scene/Node.h"
#include "engine/widgets/Label.h"

namespace crownlane {

namespace {

constexpr float kShowSeconds = 2;

}  // namespace

void TalkBalloon::Awake() {
    TalkObj = GetNode().Find("Talk");
    if (TalkObj) TalkLabel = TalkObj->FindBelow<Label>();
    Silence();
}

void TalkBalloon::SetTalk(std::string_view text, float delay) {
    if (TalkObj) m_Waiting.push_back({std::string(text), delay});
}

void TalkBalloon::Silence() {
    m_Waiting.clear();
    TalkBoxShowLeftTime = 0;
    if (TalkObj) TalkObj->SetActive(false);
}

void TalkBalloon::Update() {
    if (!TalkObj) return;
    TalkBoxShowLeftTime -= DeltaTime();
    for (Line& line : m_Waiting) line.m_TalkStartLeftTime -= DeltaTime();
    // Only the front line is tested, so lines must be added in order of their delay. With delays
    // of 0 and 4, the balloon shows for two seconds, hides for two, and shows again.
    if (!m_Waiting.empty() && m_Waiting.front().m_TalkStartLeftTime <= 0) {
        TalkLabel->SetText(m_Waiting.front().m_Text);
        TalkBoxShowLeftTime = kShowSeconds;
        m_Waiting.pop_front();
    }
    TalkObj->SetActive(TalkBoxShowLeftTime > 0);
}

}  // namespace crownlane
