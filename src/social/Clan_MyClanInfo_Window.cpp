/*
 * Shows the player's own clan, or the offer to found one, from the clan data kept in
 * Main::m_UserData, and sends the commands to read the clan, leave it, claim its daily reward and
 * donate. A tap or OpenWindow starts a REQ_ method; the answer arrives in the RES_ method
 * registered for the same command, which stores the new values first and then has the screen drawn
 * again. UpdateWindow picks the visible blocks from that stored state, never from a reply
 * directly. InitGUI has to run before the rest, because drawing goes through the widget pointers
 * it fills.
 */
#include "social/Clan_MyClanInfo_Window.h"

#include "base/Format.h"
#include "engine/scene/FindPart.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Gauge.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "frame/CommonFuctions.h"
#include "frame/ErrorList.h"
#include "frame/GameMessageType.h"
#include "frame/Main.h"
#include "frame/MessageBoxManager.h"
#include "frame/ShowText.h"
#include "frame/Text.h"
#include "lobby/hub/LobbyWindowManager.h"
#include "net/PHPServerLayer.h"
#include "net/UserData.h"
#include "social/ClanRowLook.h"
#include "social/ClanTextPopups.h"
#include "social/ClanWindow.h"
#include "social/Clan_ClanList_Window.h"
#include "tables/data/ClanRules.h"
#include "tables/data/GameTableManager.h"

namespace crownlane {
namespace {

// The numbers by which InitGUI and UpdateWindow find this tab's nodes and widgets; they have to
// agree with the layout.
enum Id {
    kPanel = 5500,
    kName = 5501,
    kLevel = 5502,
    kMaster = 5503,
    kCoMaster = 5504,
    kRank = 5505,
    kMembers = 5506,
    kAzitName = 5510,
    kAzitLevel = 5511,
    kAzitReward = 5512,
    kClanBlock = 5520,
    kNoClanBlock = 5521,
    kAzitBlock = 5530,
    kNoAzitBlock = 5531,
    kPrice = 5540,
    kFound = 5541,
    kLeave = 5542,
    kReward = 5543,
    kGauge = 5544,
    kPoints = 5545,
    kDayReward = 5546,
    kRewardMarker = 5547,
    kDonate = 5548,
    kEditNotice = 5549,
    kNotice = 5550,
};

/// The captions that the layout gives the daily reward's button and the notice's.
constexpr int kClaimCaption = 24018;
constexpr int kEditCaption = 24020;

// Result codes are read per command, so one value has several meanings: "4" is a lost membership
// for myclaninfo, a reward already taken for getclanreward, and a master who still has members for
// leaveclan. Each name belongs to its own RES_ method.
constexpr std::string_view kNotAMember = "4";
constexpr std::string_view kRewardTaken = "4";
constexpr std::string_view kNoDonationLeft = "5";
constexpr std::string_view kMasterWithMembers = "4";

/// Three times the least experience of the hideout monster's level, worked in single precision.
int AzitRewardGold(const CharLevelTable& level) { return static_cast<int>(static_cast<float>(level.m_iMinExp) * 3.0f); }

/// Only the master and the co-master may change the notice.
bool MayEditNotice() {
    // Rights go by the user's ID, not by the nickname that DrawClan uses. They are worked out anew
    // on each call, so a change of master or co-master counts as soon as the clan data is
    // replaced.
    const ClanData& clan = Main::m_UserData->m_MyClanData;
    const std::string& me = Main::m_UserData->m_UserInfo.m_ID;
    return clan.IsMaster(me) || clan.IsCoMaster(me);
}

/// A member's command names his clan.
Routine SendWithClan(const char* command) {
    // The clan index comes from m_UserInfo, not from m_MyClanData; RES_myclaninfo keeps the two
    // equal. The reply is handled by the RES_ method registered under the same command string.
    return Main::m_PHPServerLayer->Send(
        command, [](RequestPacket& keys) { keys.Add("ClanIndex", Main::m_UserData->m_UserInfo.m_MyClanIndex); });
}

}  // namespace

void Clan_MyClanInfo_Window::InitGUI() {
    m_Panel = &FindNode(kPanel);
    m_ClanShowHideObjs = {&FindNode(kClanBlock), &FindNode(kNoClanBlock)};
    m_AzitShowHideObjs = {&FindNode(kAzitBlock), &FindNode(kNoAzitBlock)};
    // Both faces of each pair start hidden, so neither shows until UpdateWindow has chosen one.
    for (Node* block : {m_ClanShowHideObjs[0], m_ClanShowHideObjs[1], m_AzitShowHideObjs[0], m_AzitShowHideObjs[1]}) {
        block->SetActive(false);
    }
    m_ClanNameLabel = &Find<Label>(kName);
    m_ClanLevelLabel = &Find<Label>(kLevel);
    m_ClanMasterNickNameLabel = &Find<Label>(kMaster);
    m_ClanCoMasterNickNameLabel = &Find<Label>(kCoMaster);
    m_ClanRankLabel = &Find<Label>(kRank);
    m_ClanMemberLabel = &Find<Label>(kMembers);
    m_AzitNameLabel = &Find<Label>(kAzitName);
    m_AzitLevel = &Find<Label>(kAzitLevel);
    m_AzitGetRewardGoldLabel = &Find<Label>(kAzitReward);
    m_ClanCreatePriceLabel = &Find<Label>(kPrice);
    m_LeaveClanBtn = &Find<Button>(kLeave);
    m_GetClanRewardBtn = &Find<Button>(kReward);
    m_ClanPointGauge = &Find<Gauge>(kGauge);
    m_ClanPointValueLabel = &Find<Label>(kPoints);
    m_DayRewardLabel = &Find<Label>(kDayReward);
    m_ExistDayClanRewardObj = &FindNode(kRewardMarker);
    m_ClanNoticeLabel = &Find<Label>(kNotice);
    Bind(kFound, &Clan_MyClanInfo_Window::ClickOpenCreateClanWindowBtn);
    m_LeaveClanBtn->OnClick([this] { ClickLeaveClanBtn(); });
    m_GetClanRewardBtn->OnClick([this] { ClickGetClanRewardBtn(); });
    Bind(kDonate, &Clan_MyClanInfo_Window::ClickGetClanGibuBtn);
    Bind(kEditNotice, &Clan_MyClanInfo_Window::ClickEditClanNotice);
}

void Clan_MyClanInfo_Window::OpenWindow() {
    Start(REQ_myclaninfo());
    // The blocks are chosen before the panel is turned on, so it appears with the face that fits
    // the stored clan; RES_myclaninfo draws again when the answer is in.
    UpdateWindow();
    m_Panel->SetActive(true);
    m_isVisible = true;
}

// A reply that comes after closing still updates the stored clan and redraws the hidden widgets;
// the cleared flag merely keeps RES_myclaninfo from asking for the ranking.
void Clan_MyClanInfo_Window::CloseWindow() {
    m_Panel->SetActive(false);
    m_isVisible = false;
}

// Runs after every accepted change of the clan data, also while the panel is hidden, and refreshes
// the lobby's user info along with the tab.
void Clan_MyClanInfo_Window::UpdateWindow() {
    Main::m_LobbyWindowManager->UpdateUserInfo();
    const ClanData& clan = Main::m_UserData->m_MyClanData;
    const bool inClan = clan.m_ClanIndex != kNoClan;
    if (inClan) {
        DrawClan();
        // A member who may not edit the notice sees the button greyed, and a tap tells him why.
        CommonFuctions::ShowDone(Find<Button>(kEditNotice), !MayEditNotice(), "button_secondary", kEditCaption,
                                 kEditCaption);
    } else {
        m_ClanCreatePriceLabel->SetText(Format("{0:N0}", kClanFoundingGold));
    }
    m_ClanShowHideObjs[0]->SetActive(inClan);
    m_ClanShowHideObjs[1]->SetActive(!inClan);
    // A hideout that the tables do not know shows as none.
    const bool hasAzit = clan.m_HaveAzitIndex != -1 && DrawAzit(clan.m_HaveAzitIndex);
    // DrawAzit fills the labels as a side effect of answering, so by now a true hasAzit means that
    // they hold the hideout's figures. With an index of -1 it is not called at all.
    m_AzitShowHideObjs[0]->SetActive(hasAzit);
    m_AzitShowHideObjs[1]->SetActive(!hasAzit);
    // Marker and button follow the same flag: at 1 the marker shows and the button offers the
    // claim, at any other value the marker hides and the button reads as claimed.
    m_ExistDayClanRewardObj->SetActive(m_isExistClanReward == 1);
    CommonFuctions::ShowDone(*m_GetClanRewardBtn, m_isExistClanReward != 1, "button_confirm", kClaimCaption,
                             Text::ClanRewardClaimed);
}

// Goes through two tables: the index finds the hideout, and the hideout's monster level finds the
// level row that sets the gold. If either row is missing it returns false before touching a label.
bool Clan_MyClanInfo_Window::DrawAzit(int azitIndex) const {
    const GameTableManager& tables = *Main::m_GameTableManager;
    const AzitTable* azit = tables.Find_AZT_Table(azitIndex);
    const CharLevelTable* level = azit ? tables.Find_LVT_Table(azit->m_AzitMonsterLevel) : nullptr;
    if (!level) return false;
    m_AzitNameLabel->SetText(Format("{0}", azit->m_Name[Main::m_UserData->m_SelectedLanguageIndex]));
    m_AzitLevel->SetText(Format("Lv. {0}", azit->m_AzitMonsterLevel));
    // With a least experience of 500 on the level row, the label reads 1500.
    m_AzitGetRewardGoldLabel->SetText(Format("{0}", AzitRewardGold(*level)));
    return true;
}

// Needs a clan in the stored data; UpdateWindow calls it only after checking the index.
void Clan_MyClanInfo_Window::DrawClan() const {
    const ClanData& clan = Main::m_UserData->m_MyClanData;
    const std::string& me = Main::m_UserData->m_UserInfo.m_NickName;
    // m_ClanPoint is a running total, so the remainder is the progress within the current level.
    // If a level takes 100 points, a total of 250 leaves 50, the gauge stands at 0.5 and the label
    // reads 50/100.
    const int points = clan.m_ClanPoint % kClanPointsPerLevel;
    m_ClanNameLabel->SetText(Format("{0}", clan.m_ClanName));
    DrawCrest(FindPart<Sprite>(*m_ClanShowHideObjs[0], "Crest"), clan.m_ClanIndex);
    m_ClanLevelLabel->SetText(Format("Lv.{0}", clan.m_ClanLevel));
    DrawName(*m_ClanMasterNickNameLabel, clan.m_MasterUserNickName, me);
    DrawName(*m_ClanCoMasterNickNameLabel, clan.m_CoMasterUserNickName, me);
    // Without the cast the division would be between integers, and the gauge would stay at 0 until
    // the level is full.
    m_ClanPointGauge->SetValue(points / static_cast<double>(kClanPointsPerLevel));
    m_ClanPointValueLabel->SetText(Format("{0}/100", points));
    m_DayRewardLabel->SetText(Format("{0:N0}", ClanRewardGold(clan.m_ClanLevel)));
    // A ranking of 0 means that the place is not known yet, and shows as a dash.
    m_ClanRankLabel->SetText(clan.m_ClanRanking > 0 ? Format("{0}", clan.m_ClanRanking) : "-");
    m_ClanMemberLabel->SetText(Format("{0} / {1}", clan.m_MemberCnt, kClanMaxMembers));
    m_ClanNoticeLabel->SetText(clan.m_ClanNotice.empty() ? ErrorList::GetErrorText(Text::ClanNoNotice)
                                                         : Format("{0}", clan.m_ClanNotice));
}

void Clan_MyClanInfo_Window::ClickOpenCreateClanWindowBtn() { Main::m_Clan_CreateClan_Window->OpenWindow(); }

// Only asks. REQ_leaveclan starts from the yes handler that InstallSocial sets for
// GameMessageType::LeaveClan.
void Clan_MyClanInfo_Window::ClickLeaveClanBtn() {
    Main::m_MessageBoxManager->Add_Message(GameMessageType::LeaveClan, FormatText(Text::AskLeaveClan));
}

// Sends without looking at m_isExistClanReward; a second claim on the same day is refused by the
// server's code and answered with a text.
void Clan_MyClanInfo_Window::ClickGetClanRewardBtn() { Start(REQ_getclanreward()); }

void Clan_MyClanInfo_Window::ClickGetClanGibuBtn() {
    // Stops a donation the player cannot pay before anything is sent. No gold is taken here;
    // RES_clangibu sets the new balance.
    if (!Main::m_UserData->m_GoldController.isEnoughValue(kClanDonationGold)) return ShowText(Text::NotEnoughGold);
    Start(REQ_clangibu());
}

void Clan_MyClanInfo_Window::ClickEditClanNotice() {
    if (!MayEditNotice()) return ShowText(Text::NoticeLeadersOnly);
    Main::m_ChangeClanNoticeWindow->OpenWindow();
}

Routine Clan_MyClanInfo_Window::REQ_myclaninfo() { return SendWithClan("myclaninfo"); }

void Clan_MyClanInfo_Window::RES_myclaninfo(const ReplyPacket& reply) {
    UserData& data = *Main::m_UserData;
    // The server no longer counts the player as a member, so the local clan info is reset before
    // the redraw.
    if (reply.m_Result == kNotAMember) {
        data.m_UserInfo.ResetClanInfo();
        ShowText(Text::NoLongerInClan);
        return UpdateWindow();
    }
    if (reply.m_Result == kResultFailed) ShowText("");
    if (!reply.IsOk()) return;
    reply.ForEachRow([&data](const ReplyRow& row) {
        ClanData clan = ClanData::FromClanInfoRow(row);
        // The row does not supply the ranking; it is looked up in the clan list's window, and 0
        // marks a clan that is not found there.
        clan.m_ClanRanking = Main::m_Clan_ClanList_Window->RankingOf(clan.m_ClanIndex);
        // Has to run before the index is overwritten below, since it compares the old state with
        // the new. A player whose index was kNoClan and whose row names a clan gets the message
        // once; at the next reply the index is already set.
        if (data.m_UserInfo.m_MyClanIndex == kNoClan && clan.m_ClanIndex != kNoClan) {
            ShowText(Text::JoinedClan, clan.m_ClanName);
        }
        // The local clan is empty of meaning after the move, so the lines below read from
        // m_MyClanData.
        data.m_MyClanData = std::move(clan);
        data.m_UserInfo.m_MyClanIndex = data.m_MyClanData.m_ClanIndex;
        data.m_UserInfo.m_MyClanName = data.m_MyClanData.m_ClanName;
    });
    UpdateWindow();
    // The ranking is the clan's place in the server's list, which this player may not have fetched yet; it is asked
    // for when the view that shows it is open.
    const ClanData& mine = data.m_MyClanData;
    if (m_isVisible && mine.m_ClanIndex != kNoClan && mine.m_ClanRanking == 0) {
        Start(Main::m_Clan_ClanList_Window->REQ_getclanlist(true));
    }
}

Routine Clan_MyClanInfo_Window::REQ_leaveclan() { return SendWithClan("leaveclan"); }

void Clan_MyClanInfo_Window::RES_leaveclan(const ReplyPacket& reply) {
    if (reply.m_Result == kResultFailed) ShowText("");
    if (reply.m_Result == kMasterWithMembers) ShowText(Text::MasterCannotLeave);
    if (!reply.IsOk()) return;
    // Clears the membership first, so that the lobby and the clan hub, both refreshed next, no
    // longer find the old one.
    Main::m_UserData->m_UserInfo.ResetClanInfo();
    ShowText(Text::LeftClan);
    Main::m_LobbyWindowManager->UpdateUserInfo();
    Main::m_ClanWindow->OpenWindow();
}

Routine Clan_MyClanInfo_Window::REQ_getclanreward() { return SendWithClan("getclanreward"); }

void Clan_MyClanInfo_Window::RES_getclanreward(const ReplyPacket& reply) {
    if (reply.m_Result == kResultFailed) ShowText("");
    if (reply.m_Result == kRewardTaken) ShowText(Text::AlreadyDoneToday);
    if (!reply.IsOk()) return;
    // Column 1 is the new gold balance, not the amount won, so it replaces the old value instead
    // of being added.
    reply.ForEachRow([](const ReplyRow& row) { Main::m_UserData->m_GoldController.SetValue(row.Long(1)); });
    // Has to be cleared before UpdateWindow, which takes the marker and the button's state from
    // it. The flag is set again at login.
    m_isExistClanReward = 0;
    UpdateWindow();
}

Routine Clan_MyClanInfo_Window::REQ_clangibu() { return SendWithClan("clangibu"); }

void Clan_MyClanInfo_Window::RES_clangibu(const ReplyPacket& reply) {
    if (reply.m_Result == kResultFailed) ShowText("");
    if (reply.m_Result == kNoDonationLeft) ShowText(Text::DonationLimit);
    if (!reply.IsOk()) return;
    // The row carries totals after the donation: gold, clan points and clan level. All three are
    // stored as they come, so the client never works out a level-up itself.
    reply.ForEachRow([](const ReplyRow& row) {
        UserData& data = *Main::m_UserData;
        const std::int64_t gold = row.Long(1);
        const int points = row.Int(2);
        const int level = row.Int(3);
        data.m_GoldController.SetValue(gold);
        data.m_MyClanData.m_ClanPoint = points;
        data.m_MyClanData.m_ClanLevel = level;
    });
    UpdateWindow();
}

}  // namespace crownlane
