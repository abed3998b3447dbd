/*
 * Turns one mail into a row and passes its button press on. The kind of the mail is looked up in
 * kMailKinds, which gives the icon and the wording; the reward icon follows from RewardOfMailKind.
 * SetData copies the mail before UpdateWindow draws it, so a press acts on the copy in this row
 * and not on the list in MailBoxWindow.
 */
#include "social/mail/MailBoxListSlot.h"

#include <algorithm>

#include "engine/scene/FindPart.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "frame/ErrorList.h"
#include "frame/Main.h"
#include "frame/ShowText.h"
#include "social/mail/MailBoxWindow.h"
#include "social/mail/MailMessageWindow.h"

namespace crownlane {

namespace {

// How one kind of mail looks. m_Name must match the server's m_MailType exactly, and m_Text is the
// id of a wording that m_TempValue may fill.
struct MailKind {
    std::string_view m_Name;
    const char* m_Icon;
    int m_Text;
};

// The lookup takes the first entry whose name matches, so a second one with the same name would
// have no effect.
constexpr MailKind kMailKinds[] = {
    {kLetterKind, "ui_mail_icon1", Text::MailLetter},
    {"InfinityDungeonReward", "ui_mail_icon1", Text::MailInfinityDungeonReward},
    {"TestTowerReward", "ui_mail_icon1", Text::MailTestTowerReward},
    {"RecomFriend", "ui_mail_icon1", Text::MailInviteReward},
    {"AdsReward", "ui_mail_icon1", Text::MailAdReward},
    {"MaxDPSBattleReward", "ui_mail_icon1", Text::MailMaxDPSReward},
    {"AvgDPSBattleReward", "ui_mail_icon1", Text::MailAvgDPSReward},
    {"WorldBossReward", "ui_mail_icon1", Text::MailWorldBossReward},
    {"DayRaidTicket", "ui_mail_icon1", Text::MailDailyTickets},
    {"GuildBossReward", "ui_mail_icon1", Text::MailGuildBossReward},
    {"PasswordChestReward", "ui_mail_icon2", Text::MailPasswordChest},
    {"LosePvP", "ui_mail_icon3", Text::MailPvPLost},
    {"WinPvP", "ui_mail_icon4", Text::MailPvPWon},
    {"AzitReward", "ui_mail_icon5", Text::MailAzitReward},
    {"RaidReward", "ui_mail_icon5", Text::MailRaidReward},
    {"RaidLastHitReward", "ui_mail_icon5", Text::MailRaidLastHit},
};

// Every reward other than gold and medals gets the ruby icon, so a new MailReward needs its own
// case here if it is to look different.
const char* RewardIcon(const MailKind& kind) {
    const MailReward reward = RewardOfMailKind(kind.m_Name);
    if (reward == MailReward::Gold) return "loby_icon_coin";
    return reward == MailReward::Medals ? "loby_icon_medal" : "loby_icon_ruby";
}

}  // namespace

void MailBoxListSlot::Awake() {
    m_MailTypeSprite = &FindPart<Sprite>(GetNode(), "MailType");
    m_SenderLabel = &FindPart<Label>(GetNode(), "Sender");
    m_MessageLabel = &FindPart<Label>(GetNode(), "Message");
    m_SendTimeLabel = &FindPart<Label>(GetNode(), "SendTime");
    m_RewardTypeSprite = &FindPart<Sprite>(GetNode(), "RewardType");
    m_RewardCntLabel = &FindPart<Label>(GetNode(), "RewardCnt");
    m_ClaimBtn = &FindPart<Button>(GetNode(), "Claim");
    Handle("ClickGetRewardBtn", [this] { ClickGetRewardBtn(); });
}

void MailBoxListSlot::SetData(const MailBoxData& mail) {
    m_MailBoxData = mail;
    UpdateWindow();
}

void MailBoxListSlot::UpdateWindow() {
    const MailBoxData& mail = m_MailBoxData;
    const MailKind* kind = std::ranges::find(kMailKinds, mail.m_MailType, &MailKind::m_Name);
    // An unknown kind must not keep the look of the mail that this row showed before.
    const bool known = kind != std::end(kMailKinds);
    m_MailTypeSprite->SetSprite(known ? kind->m_Icon : "");
    m_RewardTypeSprite->SetSprite(known ? RewardIcon(*kind) : "");
    m_MessageLabel->SetText(known ? FormatText(kind->m_Text, mail.m_TempValue) : "");

    // These parts need no table entry, so an unknown kind still shows them and can be claimed.
    m_SenderLabel->SetText(mail.SenderName());
    m_SendTimeLabel->SetText(mail.m_SendTime);
    m_RewardCntLabel->SetText(Format("{0:N0}", mail.m_Value));
    m_ClaimBtn->SetCaption(ErrorList::GetErrorText(mail.IsLetter() ? Text::ReadLetter : Text::Claim));
}

void MailBoxListSlot::ClickGetRewardBtn() {
    // A letter is not claimed here: MailMessageWindow does so when its own button is pressed.
    if (m_MailBoxData.IsLetter()) return Main::m_MailMessageWindow->OpenWindow(m_MailBoxData);
    Main::m_MailBoxWindow->ClickGetRewardBtn(m_MailBoxData);
}

}  // namespace crownlane
