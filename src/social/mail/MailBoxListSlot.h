#pragma once

#include "engine/scene/Component.h"
#include "social/mail/MailBoxData.h"

namespace crownlane {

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
};

}  // namespace crownlane
