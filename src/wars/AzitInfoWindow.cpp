/*
 * Works in a cycle of request and reply: opening a hideout remembers its table record, blanks the
 * old text and asks the server, and the reply is written into the table record it names before the
 * widgets are redrawn from m_pCurAZT. Registering checks rank and gold here first; on success the
 * new gold is stored and the hideout is asked for again. Clan rows are cloned from one hidden row,
 * then reused, and each points into m_ClanList, so a new list needs its rows filled again. InitGUI
 * has to run first, since it sets the widget pointers.
 */
#include "wars/AzitInfoWindow.h"

#include <algorithm>

#include "base/Format.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Gauge.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "frame/ErrorList.h"
#include "frame/Main.h"
#include "frame/ShowText.h"
#include "frame/Text.h"
#include "lobby/hub/LobbyWindowManager.h"
#include "modes/siege/SiegeFigures.h"
#include "modes/siege/SiegeRules.h"
#include "net/PHPServerLayer.h"
#include "net/Refusals.h"
#include "net/UserData.h"
#include "protocol/ReplyPacket.h"
#include "protocol/RequestPacket.h"
#include "social/ClanRowLook.h"
#include "tables/data/GameTableManager.h"
#include "wars/AzitMapWindow.h"

namespace crownlane {
namespace {

// InitGUI looks the widgets up by these numbers, so each must agree with the window's layout.
constexpr int kCloseId = 6401;
constexpr int kPictureId = 6402;
constexpr int kAreaId = 6403;
constexpr int kOwnerId = 6404;
constexpr int kOldOwnerId = 6405;
constexpr int kRegCountId = 6406;
constexpr int kRubyRespawnId = 6407;
constexpr int kRubyRewardId = 6408;
constexpr int kRegPriceId = 6409;
constexpr int kAttackPriceId = 6410;
constexpr int kStateId = 6411;
constexpr int kRefreshId = 6412;
constexpr int kRegisterId = 6413;
constexpr int kAttackId = 6414;
constexpr int kTestAttackId = 6415;
constexpr int kItemBonusId = 6416;
constexpr int kGoldBonusId = 6417;
constexpr int kExpBonusId = 6418;
constexpr int kGridId = 6420;
constexpr int kRowId = 6499;
// Serves only as the second number of the member label, as in "12 / 20"; nothing here limits a
// clan to it.
constexpr int kClanSeats = 20;

template <class Widget>
Widget& Part(Node& node, std::string_view name) {
    // Neither the child nor its widget is checked for null, so every name passed in must exist
    // below the node with a widget of that type.
    return *node.Find(name)->Get<Widget>();
}

}  // namespace

void AzitBattleRegClanListSlot::Bind(Node& node) {
    // Only pointers to the node and its widgets are kept, so a slot stays valid when m_SlotList
    // grows and moves it.
    m_Node = &node;
    m_ClanLevel = &Part<Label>(node, "Level");
    m_ClanNameLabel = &Part<Label>(node, "ClanName");
    m_ClanMasterNickName = &Part<Label>(node, "Master");
    m_ClanMemberCntLabel = &Part<Label>(node, "Members");
    m_ConquerPercentLabel = &Part<Label>(node, "Percent");
    m_CurRegAzitAttackMemberCntLabel = &Part<Label>(node, "Attackers");
    m_LeftHPLabel = &Part<Label>(node, "HitPoints");
    m_ConquerGauge = &Part<Gauge>(node, "Gauge");
}

void AzitBattleRegClanListSlot::SetData(const ClanData& clan) {
    // Points at the caller's element, not a copy; it holds only until m_ClanList is cleared or
    // replaced.
    m_pClanData = &clan;
    const UserInfo& me = Main::m_UserData->m_UserInfo;
    const std::int64_t left = clan.m_CurRegAttackAzitLeftHP;
    const std::int64_t max = clan.m_CurRegAttackAzitMaxHP;
    // The gauge takes the share as it is and the percent label takes it times 100, so a share of
    // 0.25 reads "25%".
    const float share = ConquerShare(left, max);
    m_ClanLevel->SetText(Format("Lv.{0}", clan.m_ClanLevel));
    m_ClanNameLabel->SetText(clan.m_ClanName);
    DrawName(*m_ClanNameLabel, clan.m_ClanName, me.m_MyClanName);
    m_ClanMasterNickName->SetText(clan.m_MasterUserNickName);
    DrawName(*m_ClanMasterNickName, clan.m_MasterUserNickName, me.m_NickName);
    m_ClanMemberCntLabel->SetText(Format("{0} / {1}", clan.m_MemberCnt, kClanSeats));
    m_ConquerGauge->SetValue(share);
    m_ConquerPercentLabel->SetText(Format("{0:N0}%", share * 100));
    m_CurRegAzitAttackMemberCntLabel->SetText(FormatText(Text::AttackerCount, clan.m_CurRegAzitAttackMemberCnt));
    // Shows the damage done, despite the label's name: with 300 of 900 hit points left it reads
    // "600 / 900".
    m_LeftHPLabel->SetText(Format("{0:N0} / {1:N0}", max - left, max));
    // The row's node name is made anew at each filling, from whether the clan is the player's own
    // and from its boss's hit points.
    m_Node->SetName(RegisteredRowName(clan.m_ClanIndex == me.m_MyClanIndex, left, max));
}

void AzitInfoWindow::InitGUI() {
    Bind(kCloseId, [this] { CloseWindow(); });
    Bind(kRefreshId, [this] { ClickUpdateConquerState(); });
    Bind(kRegisterId, [this] { ClickRegBtn(); });
    // TODO(sieges): start the attack and the test attack from the deck window
    Find<Button>(kAttackId).SetEnabled(false);
    Find<Button>(kTestAttackId).SetEnabled(false);
    m_Picture = &Find<Sprite>(kPictureId);
    m_AreaLabel = &Find<Label>(kAreaId);
    m_OwnerLabel = &Find<Label>(kOwnerId);
    m_OldOwnerLabel = &Find<Label>(kOldOwnerId);
    m_RegCountLabel = &Find<Label>(kRegCountId);
    // Receives three times the level record's m_iMinExp in UpdateWindow, not a time.
    m_RubyRespawnTimeLabel = &Find<Label>(kRubyRespawnId);
    // This label carries the hideout's ruby reward; no hit points are written to it.
    m_AzitHPLabel = &Find<Label>(kRubyRewardId);
    m_RegPriceLabel = &Find<Label>(kRegPriceId);
    m_AttackPriceLabel = &Find<Label>(kAttackPriceId);
    m_StateLabel = &Find<Label>(kStateId);
    m_ItemBonusLabel = &Find<Label>(kItemBonusId);
    m_GoldBonusLabel = &Find<Label>(kGoldBonusId);
    m_ExpBonusLabel = &Find<Label>(kExpBonusId);
    m_Grid = &Find<Grid>(kGridId);
    m_SlotPrefab = &FindNode(kRowId);
    // The row serves only as the pattern for clones, so it is hidden itself, and GetEmptySlot has
    // to switch its rows on.
    m_SlotPrefab->SetActive(false);
}

void AzitInfoWindow::OpenWindow(AzitTable& hideout) {
    // Set before the request starts, because UpdateWindow draws nothing without it when the reply
    // comes.
    m_pCurAZT = &hideout;
    // Without this the clans, owner and prices of the hideout opened before would stay readable
    // until the reply arrives.
    ClearWindow();
    Start(REQ_getazitinfo(hideout.m_Index));
    Main::m_LobbyWindowManager->ShowGoldPanel(true);
    Window::OpenWindow();
}

void AzitInfoWindow::CloseWindow() {
    Main::m_AzitMapWindow->SetResetFocus();
    Window::CloseWindow();
}

void AzitInfoWindow::ClearWindow() {
    m_ClanList.clear();
    // With the list now empty this only hides the rows; the cloned nodes stay for the next
    // filling.
    UpdateList();
    for (Label* label : {m_AreaLabel, m_OwnerLabel, m_RubyRespawnTimeLabel, m_RegCountLabel, m_OldOwnerLabel,
                         m_RegPriceLabel, m_AttackPriceLabel, m_AzitHPLabel}) {
        label->SetText("");
    }
}

void AzitInfoWindow::UpdateWindow() {
    if (!m_pCurAZT) return;
    const AzitTable& hideout = *m_pCurAZT;
    const AzitMapWindow& map = *Main::m_AzitMapWindow;
    // An owner index of -1 means that nobody holds the hideout, and the state text depends on that
    // as well as on the battle state.
    m_StateLabel->SetText(ErrorList::GetErrorText(StateText(map.m_AzitBattleState, hideout.m_OwnerClanIndex != -1)));
    // Hideout indices start at 0 but picture names at 1, so index 0 uses "ui_guildworld_1".
    m_Picture->SetSprite(Format("ui_guildworld_{0}", hideout.m_Index + 1));
    m_AreaLabel->SetText(
        Format("Lv.{0} {1}", hideout.m_AzitMonsterLevel, hideout.m_Name[Main::m_UserData->m_SelectedLanguageIndex]));
    m_OwnerLabel->SetText(hideout.m_OwnerClanName);
    m_RegCountLabel->SetText(Format("{0}", hideout.m_RegClanCnt));
    m_OldOwnerLabel->SetText(hideout.m_OldOwnerClanName);
    const CharLevelTable* level = Main::m_GameTableManager->Find_LVT_Table(hideout.m_AzitMonsterLevel);
    // Both prices come from the character level record of the monster's level. The registration
    // price is kept in a member because ClickRegBtn compares the player's gold with it; a level
    // without a record gives 0 for both.
    m_iRegPrice = level ? level->m_iNextLevelNeedExp : 0;
    m_iAttackPrice = level ? 10 * level->m_iOneBattleGetGold : 0;
    m_RubyRespawnTimeLabel->SetText(Format("{0:N0}", level ? 3 * level->m_iMinExp : 0));
    m_RegPriceLabel->SetText(Format("{0:N0}", m_iRegPrice));
    m_AttackPriceLabel->SetText(Format("{0:N0}", m_iAttackPrice));
    m_AzitHPLabel->SetText(Format("{0:N0}", hideout.m_RewardRubyCnt));
    m_ItemBonusLabel->SetText(Format("{0:N0}", hideout.m_MITDropBonus));
    m_GoldBonusLabel->SetText(Format("{0:N0}", hideout.m_GoldDropBonus));
    m_ExpBonusLabel->SetText(Format("{0:N0}", hideout.m_ExpBonus));
    UpdateList();
}

void AzitInfoWindow::UpdateList() {
    // All rows are released first, so GetEmptySlot hands them out from the front again and they
    // follow the order of m_ClanList.
    ClearList();
    for (const ClanData& clan : m_ClanList) GetEmptySlot().SetData(clan);
}

void AzitInfoWindow::ClearList() {
    for (AzitBattleRegClanListSlot& slot : m_SlotList) {
        slot.m_isUse = false;
        slot.m_Node->SetActive(false);
    }
}

AzitBattleRegClanListSlot& AzitInfoWindow::GetEmptySlot() {
    // Takes the first row not in use and clones another only when none is left: with three rows
    // made and five clans to show, three are reused and two cloned. The returned reference holds
    // only until a later call grows m_SlotList.
    auto free = std::ranges::find(m_SlotList, false, &AzitBattleRegClanListSlot::m_isUse);
    if (free == m_SlotList.end()) {
        m_SlotList.emplace_back().Bind(m_SlotPrefab->Clone(m_Grid->GetNode()));
        // Adding an element may have moved the whole vector, so the iterator is taken anew.
        free = m_SlotList.end() - 1;
    }
    free->m_isUse = true;
    free->m_Node->SetActive(true);
    return *free;
}

void AzitInfoWindow::ClickUpdateConquerState() {
    if (m_pCurAZT) Start(REQ_getazitinfo(m_pCurAZT->m_Index));
}

void AzitInfoWindow::ClickRegBtn() {
    const UserData& user = *Main::m_UserData;
    const ClanData& clan = user.m_MyClanData;
    // Rank is checked before gold, so an ordinary member without enough gold is told about the
    // rank.
    if (!clan.IsMaster(user.m_UserInfo.m_ID) && !clan.IsCoMaster(user.m_UserInfo.m_ID)) {
        return ShowText(Text::RegisterLeadersOnly);
    }
    if (!user.m_GoldController.isEnoughValue(m_iRegPrice)) return ShowText(Text::NotEnoughGold);
    if (m_pCurAZT) Start(REQ_regazitattack(m_pCurAZT->m_Index, user.m_UserInfo.m_MyClanIndex));
}

Routine AzitInfoWindow::REQ_getazitinfo(int AzitIndex) {
    // The index is captured by value, so filling the packet does not depend on this function's
    // parameter still being alive.
    return Main::m_PHPServerLayer->Send("getazitinfo",
                                        [AzitIndex](RequestPacket& keys) { keys.Add("AzitIndex", AzitIndex); });
}

Routine AzitInfoWindow::REQ_regazitattack(int AttackAzitIndex, int ClanIndex) {
    return Main::m_PHPServerLayer->Send("regazitattack", [AttackAzitIndex, ClanIndex](RequestPacket& keys) {
        keys.Add("AttackAzitIndex", AttackAzitIndex)
            .Add("ClanIndex", ClanIndex)
            .Add("ClanSecurityCode", Main::m_UserData->m_MyClanData.m_ClanSecurityCode);
    });
}

void AzitInfoWindow::RES_getazitinfo(const ReplyPacket& reply) {
    if (Refused(reply)) return;
    bool first = true;
    std::vector<ClanData> clans;
    reply.ForEachRow([&first, &clans](const ReplyRow& row) {
        // The first row describes the hideout and the battle, the later ones a clan each, with
        // columns of their own. The exchange gives true once only.
        if (std::exchange(first, false)) {
            AzitMapWindow& map = *Main::m_AzitMapWindow;
            // The map's present unique index is handed back to it; only the state and the two
            // texts after it come from the reply.
            map.TakeBattle(row.Int(1), map.m_AzitBattleUniqueIndex, row.Text(2), row.Text(3));
            AzitTable* hideout = Main::m_GameTableManager->Find_AZT_Table(row.Int(0));
            // Leaves this row only; the clan rows that follow are still read.
            if (!hideout) return;
            hideout->m_OwnerClanIndex = row.Int(4);
            hideout->m_OwnerClanName = row.Text(5);
            hideout->m_RegClanCnt = row.Int(6);
            hideout->m_OldOwnerClanName = row.Text(7);
            return;
        }
        ClanData clan;
        clan.m_ClanIndex = row.Int(0);
        clan.m_ClanName = row.Text(1);
        clan.m_MasterUserNickName = row.Text(2);
        clan.m_ClanLevel = row.Int(3);
        clan.m_ClanPoint = row.Int(4);
        clan.m_MemberCnt = row.Int(5);
        clan.m_CurRegAttackAzitLeftHP = row.Long(6);
        clan.m_CurRegAttackAzitMaxHP = row.Long(7);
        clan.m_CurRegAzitAttackMemberCnt = row.Int(8);
        clans.push_back(std::move(clan));
    });
    // The list is replaced as a whole, so clans missing from the new reply drop out. UpdateWindow
    // must follow, as the rows still point at the old elements.
    m_ClanList = std::move(clans);
    UpdateWindow();
}

void AzitInfoWindow::RES_regazitattack(const ReplyPacket& reply) {
    if (Refused(reply, RegisterRefusals(false))) return;
    // Column 1 holds the player's gold after the payment; it replaces the old amount rather than
    // being subtracted from it.
    reply.ForEachRow([](const ReplyRow& row) { Main::m_UserData->m_GoldController.SetValue(row.Long(1)); });
    // Asks again so that the new registration shows in the clan rows and in the count.
    if (m_pCurAZT) Start(REQ_getazitinfo(m_pCurAZT->m_Index));
    ShowText(Text::Registered);
}

}  // namespace crownlane
