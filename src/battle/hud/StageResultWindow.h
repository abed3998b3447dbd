#pragma once

#include "frame/Window.h"

namespace crownlane {

class Heron;
struct ReplyPacket;

/// The result of a normal stage, which the reply to "stageclear" opens.
class StageResultWindow : public Window {
public:
    StageResultWindow();

    void RES_StageClear(const ReplyPacket& reply);
    /// A null unit hides the card.
    void LinkStateWindow(Heron* unit, int card);
    void ShowAutoCheckBox(bool visible);

    Node* m_RewardBox = nullptr;
};

}  // namespace crownlane
