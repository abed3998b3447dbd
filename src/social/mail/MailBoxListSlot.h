#pragma once

#include "engine/scene/Component.h"
#include "social/mail/MailBoxData.h"

namespace crownlane {

class Button;
class Label;
class Sprite;

/// A pooled row of the mail box.
class MailBoxListSlot : public Component {
public:
    void SetData(const MailBoxData& mail);
    void UpdateWindow();
    /// Opens a letter, and claims any other mail at once.
    void ClickGetRewardBtn();

    bool m_isUse = false;

private:
    void Awake() override;

    MailBoxData m_MailBoxData;
    Sprite* m_MailTypeSprite = nullptr;
    Label* m_SenderLabel = nullptr;
    Label* m_MessageLabel = nullptr;
    Label* m_SendTimeLabel = nullptr;
    Sprite* m_RewardTypeSprite = nullptr;
    Label* m_RewardCntLabel = nullptr;
    Button* m_ClaimBtn = nullptr;
};

}  // namespace crownlane
