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
    if (!TalkObj) return;
    TalkLabel->SetText(text);
    m_TalkStartLeftTime = delay;
    TalkBoxShowLeftTime = kShowSeconds;
}

void TalkBalloon::Silence() {
    TalkBoxShowLeftTime = 0;
    if (TalkObj) TalkObj->SetActive(false);
}

void TalkBalloon::Update() {
    if (TalkBoxShowLeftTime <= 0) return;
    m_TalkStartLeftTime -= DeltaTime();
    if (m_TalkStartLeftTime > 0) return;
    TalkBoxShowLeftTime -= DeltaTime();
    TalkObj->SetActive(TalkBoxShowLeftTime > 0);
}

}  // namespace crownlane
