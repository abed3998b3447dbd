#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "frame/Window.h"
#include "frame/gui/PooledList.h"
#include "social/mail/MailBoxData.h"
#include "social/mail/MailBoxListSlot.h"

namespace crownlane {

struct ReplyPacket;

/// The player's mails. It also keeps their count on the lobby's badge (label 3208 in root 3209, in the hub's layout).
class MailBoxWindow : public Window {
public:
    MailBoxWindow() : Window("MailBoxWindow") {}

    void InitGUI() override;
    /// Fetches the list again.
    void OpenWindow() override;
    void UpdateWindow();

    void ClickGetRewardBtn(const MailBoxData& mail);
    /// Claims every mail but the letters.
    void ClickAllGet();

    Routine REQ_GetMailList();
    void RES_GetMailList(const ReplyPacket& reply);
    Routine REQ_GetMailBoxReward(std::string uniqueIndexes);
    void RES_GetMailBoxReward(const ReplyPacket& reply);

    /// In the order shown.
    std::vector<MailBoxData> m_MailList;

private:
    std::string GetMailUniqueIndexArrayString() const;
    void RemoveMail(std::string_view uniqueIndexes);
    void Update() override;
    void UpdateLobbyNoticeCnt() const;

    PooledList<MailBoxListSlot> m_Slots;
};

}  // namespace crownlane
