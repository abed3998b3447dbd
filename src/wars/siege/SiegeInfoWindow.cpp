/*
 * Shows one siege target and registers the player or his clan for it. OpenTarget keeps the index,
 * blanks the window and asks the server; the reply's first row updates the target's record and the
 * map window's battle state, the other rows become the entrant list, and UpdateWindow then draws
 * from those stores. Drawing also sets the prices that the register button and the deck window
 * check. An accepted registration asks for the detail again, so the list on screen comes from the
 * server. InitGUI has to run before the rest, as it finds the widgets that the other methods write
 * to.
 */
#include "wars/siege/SiegeInfoWindow.h"

#include <algorithm>
#include <utility>

#include "base/Format.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "frame/CommonFuctions.h"
#include "frame/ErrorList.h"
#include "frame/Main.h"
#include "frame/RewardTextManager.h"
#include "frame/ShowText.h"
#include "frame/Text.h"
#include "lobby/hub/LobbyWindowManager.h"
#include "net/Refusals.h"
#include "net/ServerConnection.h"
#include "net/UserData.h"
#include "protocol/ReplyPacket.h"
#include "protocol/RequestPacket.h"
#include "tables/data/GameTableManager.h"
#include "wars/siege/SiegeRules.h"

namespace crownlane {
namespace {

constexpr int kNoOwner = -1;
/// The caption that the layouts give the register button.
constexpr int kRegisterCaption = 25511;

// A null label stands for a widget that the layout lacks, so callers need not ask which labels a
// member has.
void SetText(Label* label, const std::string& text) {
    if (label) label->SetText(text);
}

/// A holder's name, or the word for none when the target has none.
void SetHolder(Label* label, const std::string& name) {
    SetText(label, name.empty() ? ErrorList::GetErrorText(Text::NoneShown) : name);
}

}  // namespace

// The member is kept by reference, so the table passed in must outlive the window.
SiegeInfoWindow::SiegeInfoWindow(const SiegeMember& member) : Window(member.m_Detail.m_Layout), m_Member(member) {}

void SiegeInfoWindow::InitGUI() {
    const SiegeDetailIds& ids = m_Member.m_Detail;
    // Id 0 gives a null label, which SetText skips. The state label is the exception: UpdateWindow
    // and StateLabel use it unchecked, so its id must not be 0.
    const auto FindLabel = [](SiegeInfoWindow& window, int id) { return id ? &window.Find<Label>(id) : nullptr; };
    Bind(ids.m_Close, [this] { CloseWindow(); });
    Bind(ids.m_Refresh, [this] { ClickUpdateConquerState(); });
    Bind(ids.m_Register, [this] { ClickRegBtn(); });
    Bind(ids.m_Attack, [this] { ClickAttackBtn(); });
    if (ids.m_TestAttack) Bind(ids.m_TestAttack, [this] { ClickTestAttackBtn(); });
    m_Picture = &Find<Sprite>(ids.m_Picture);
    m_AreaLabel = FindLabel(*this, ids.m_Area);
    m_OwnerLabel = FindLabel(*this, ids.m_Owner);
    m_OldOwnerLabel = FindLabel(*this, ids.m_OldOwner);
    m_RegCountLabel = FindLabel(*this, ids.m_RegCount);
    m_RubyRespawnTimeLabel = FindLabel(*this, ids.m_RubyRespawn);
    m_AzitHPLabel = FindLabel(*this, ids.m_RubyReward);
    m_RegPriceLabel = FindLabel(*this, ids.m_RegPrice);
    m_AttackPriceLabel = FindLabel(*this, ids.m_AttackPrice);
    m_StateLabel = FindLabel(*this, ids.m_State);
    m_ItemBonusLabel = FindLabel(*this, ids.m_ItemBonus);
    m_GoldBonusLabel = FindLabel(*this, ids.m_GoldBonus);
    m_ExpBonusLabel = FindLabel(*this, ids.m_ExpBonus);
    m_Grid = &Find<Grid>(ids.m_Grid);
    m_SlotPrefab = &FindNode(ids.m_Row);
    // The template is just a source for clones and is never a row itself; GetEmptySlot switches
    // each clone on when it hands it out.
    m_SlotPrefab->SetActive(false);
    m_EmptyNote = GetNode().Find("Empty");
    m_Notices = GetNode().Find("Notices");
    HookSiegeBattles(m_Member);
}

std::optional<SiegeTarget> SiegeInfoWindow::CurrentTarget() const {
    // The index is -1 until the first OpenTarget, and the member's lookup is not bothered with it.
    if (m_CurTargetIndex < 0) return std::nullopt;
    return m_Member.m_FindTarget(m_CurTargetIndex);
}

void SiegeInfoWindow::OpenTarget(int index) {
    m_CurTargetIndex = index;
    // Clearing comes before the request, so the previous target's rows and figures don't stand
    // under the new one while the reply is on its way.
    ClearWindow();
    Start(REQ_getazitinfo(index));
    Main::m_LobbyWindowManager->ShowGoldPanel(true);
    Window::OpenWindow();
    KeepNotices(true);
}

void SiegeInfoWindow::CloseWindow() {
    // What the detail said ends with it: left rising over the map, it would cover the targets' names.
    Main::m_RewardTextManager->ClearEarlier();
    KeepNotices(false);
    m_Member.m_MapWindow().SetResetFocus();
    Window::CloseWindow();
}

void SiegeInfoWindow::KeepNotices(bool kept) {
    if (!m_Notices) return;
    RewardTextManager& notices = *Main::m_RewardTextManager;
    kept ? notices.Lodge(*m_Notices) : notices.Unlodge();
}

void SiegeInfoWindow::ClearWindow() {
    m_EntrantList.clear();
    // With the list just emptied, this hides the rows and draws none. The slots stay in m_SlotList
    // for the next reply.
    UpdateList();
    if (m_EmptyNote) m_EmptyNote->SetActive(false);
    for (Label* label : {m_AreaLabel, m_OwnerLabel, m_RubyRespawnTimeLabel, m_RegCountLabel, m_OldOwnerLabel,
                         m_RegPriceLabel, m_AttackPriceLabel, m_AzitHPLabel}) {
        SetText(label, "");
    }
}

void SiegeInfoWindow::UpdateWindow() {
    const std::optional<SiegeTarget> found = CurrentTarget();
    if (!found) return;
    const SiegeTarget& target = *found;
    const bool owned = *target.m_OwnerIndex != kNoOwner;
    // The state belongs to the map window. TakeDetailHeader stores it there before RES_getazitinfo
    // calls this, so the label and the button follow the newest reply.
    const int state = m_Member.m_MapWindow().m_AzitBattleState;
    m_StateLabel->SetText(ErrorList::GetErrorText(StateText(state, owned)));
    // The button counts as done in each state but kRegistering.
    CommonFuctions::ShowDone(Find<Button>(m_Member.m_Detail.m_Register), state != kRegistering, "button_primary",
                             kRegisterCaption, Text::RegistrationClosedCaption);
    m_Picture->SetSprite(target.m_Picture);
    const std::string& name = (*target.m_Name)[Main::m_UserData->m_SelectedLanguageIndex];
    SetText(m_AreaLabel, Format("Lv.{0} {1}", target.m_Level, name));
    SetHolder(m_OwnerLabel, *target.m_OwnerName);
    SetText(m_RegCountLabel, Format("{0}", *target.m_RegCount));
    SetHolder(m_OldOwnerLabel, *target.m_OldOwnerName);
    DrawPrices(target);
    SetText(m_AzitHPLabel, Format("{0:N0}", target.m_Reward));
    // A member without bonuses leaves the three labels as they are.
    if (target.m_Bonuses) {
        const auto& [item, gold, exp] = *target.m_Bonuses;
        SetText(m_ItemBonusLabel, Format("{0:N0}", item));
        SetText(m_GoldBonusLabel, Format("{0:N0}", gold));
        SetText(m_ExpBonusLabel, Format("{0:N0}", exp));
    }
    DrawTarget(target);
    UpdateList();
}

void SiegeInfoWindow::DrawPrices(const SiegeTarget& target) {
    // The record may be null for a level the table lacks; PriceOf then gives 0, except for a fixed
    // price.
    const CharLevelTable* level = Main::m_GameTableManager->Find_LVT_Table(target.m_Level);
    const SiegePrices& prices = m_Member.m_Prices;
    // The checked prices are kept in fields, because ClickRegBtn and the deck window compare them
    // later; the shown ones may be set up differently and go straight into the labels.
    m_iRegPrice = PriceOf(prices.m_RegChecked, level);
    m_iAttackPrice = PriceOf(prices.m_AttackChecked, level);
    SetText(m_RubyRespawnTimeLabel, Format("{0:N0}", PriceOf(prices.m_RubyRespawn, level)));
    SetText(m_RegPriceLabel, Format("{0:N0}", PriceOf(prices.m_RegShown, level)));
    SetText(m_AttackPriceLabel, Format("{0:N0}", PriceOf(prices.m_AttackShown, level)));
}

void SiegeInfoWindow::UpdateList() {
    // Freeing the slots first lets GetEmptySlot hand them out again from the front. With 5 slots
    // and 3 entrants, slots 0 to 2 are filled and 3 and 4 stay hidden.
    ClearList();
    // LeftHPSort compares three ways, negative when `a` goes first, and the test turns that into
    // the "less" the sort needs. Being stable, the sort leaves entrants that compare equal in the
    // order the reply gave them.
    std::ranges::stable_sort(m_EntrantList,
                             [](const SiegeEntrant& a, const SiegeEntrant& b) { return LeftHPSort(a, b) < 0; });
    for (const SiegeEntrant& entrant : m_EntrantList) {
        GetEmptySlot().SetData(entrant, m_Member.m_Owner, IsOwn(entrant));
    }
}

void SiegeInfoWindow::ClearList() {
    for (SiegeEntrantSlot& slot : m_SlotList) {
        slot.m_isUse = false;
        slot.m_Node->SetActive(false);
    }
}

SiegeEntrantSlot& SiegeInfoWindow::GetEmptySlot() {
    // The first free slot is taken, so rows fill in list order. A clone is made just when all
    // slots are in use, and the number of slots never shrinks.
    auto free = std::ranges::find(m_SlotList, false, &SiegeEntrantSlot::m_isUse);
    if (free == m_SlotList.end()) {
        // Growing the vector may move its slots, so a reference returned earlier must not be kept
        // across another call. UpdateList fills each slot at once for that reason, and `free` is
        // set anew here.
        m_SlotList.emplace_back().Bind(m_SlotPrefab->Clone(m_Grid->GetNode()));
        free = m_SlotList.end() - 1;
    }
    free->m_isUse = true;
    free->m_Node->SetActive(true);
    return *free;
}

bool SiegeInfoWindow::IsOwn(const SiegeEntrant& entrant) const {
    const UserInfo& me = Main::m_UserData->m_UserInfo;
    // In a clan siege a row is a clan, so any member of it sees the row as his own; in a solo
    // siege the user id decides.
    return m_Member.m_Owner == SiegeOwner::Clan ? entrant.m_Index == me.m_MyClanIndex : entrant.m_ID == me.m_ID;
}

void SiegeInfoWindow::ClickUpdateConquerState() {
    if (m_CurTargetIndex >= 0) Start(REQ_getazitinfo(m_CurTargetIndex));
}

ValueController& SiegeInfoWindow::Purse() const {
    UserData& user = *Main::m_UserData;
    // The reference leads to the player's real balance: TakeRegistration writes through it, and
    // ClickRegBtn tests it.
    return m_Member.m_Prices.m_Currency == SiegeCurrency::Gold ? user.m_GoldController : user.m_JewelController;
}

void SiegeInfoWindow::ClickRegBtn() {
    const UserData& user = *Main::m_UserData;
    const ClanData& clan = user.m_MyClanData;
    const std::string& me = user.m_UserInfo.m_ID;
    // Rank matters just where clans register; in a solo siege this test is passed over.
    if (m_Member.m_Owner == SiegeOwner::Clan && !clan.IsMaster(me) && !clan.IsCoMaster(me)) {
        return ShowText(Text::RegisterLeadersOnly);
    }
    // The price is the one DrawPrices last worked out, and it isn't sent along. The server's own
    // refusals are dealt with in RES_regazitattack.
    if (!Purse().isEnoughValue(m_iRegPrice)) {
        return ShowText(m_Member.m_Prices.m_Currency == SiegeCurrency::Gold ? Text::NotEnoughGold
                                                                            : Text::NotEnoughRubies);
    }
    // The clan index is handed on for solo sieges too, where AddRegisterKeys leaves it out.
    if (m_CurTargetIndex >= 0) Start(REQ_regazitattack(m_CurTargetIndex, user.m_UserInfo.m_MyClanIndex));
}

Routine SiegeInfoWindow::REQ_getazitinfo(int AzitIndex) {
    // The index is captured by value, so the key stays right even if the callback runs after this
    // method has returned.
    return m_Member.m_Connection().Send(m_Member.m_Commands.m_Info, [this, AzitIndex](RequestPacket& keys) {
        keys.Add("AzitIndex", AzitIndex);
        AddInfoKeys(keys);
    });
}

Routine SiegeInfoWindow::REQ_regazitattack(int AttackAzitIndex, int ClanIndex) {
    return m_Member.m_Connection().Send(
        m_Member.m_Commands.m_Register,
        [this, AttackAzitIndex, ClanIndex](RequestPacket& keys) { AddRegisterKeys(keys, AttackAzitIndex, ClanIndex); });
}

void SiegeInfoWindow::AddRegisterKeys(RequestPacket& keys, int target, int clan) const {
    keys.Add("AttackAzitIndex", target);
    if (m_Member.m_Owner != SiegeOwner::Clan) return;
    keys.Add("ClanIndex", clan).Add("ClanSecurityCode", Main::m_UserData->m_MyClanData.m_ClanSecurityCode);
}

// The member's m_DetailRow says which field is which; by default the target is field 0, the state
// 1 and the times 2 and 3. The holder's fields are written through the pointers in SiegeTarget, so
// they last although the SiegeTarget itself is a local copy.
void SiegeInfoWindow::TakeDetailHeader(const ReplyRow& row) {
    const SiegeDetailRow& at = m_Member.m_DetailRow;
    SiegeMapWindow& map = m_Member.m_MapWindow();
    const int state = row.Int(at.m_State);
    const std::string& start = row.Text(at.m_Start);
    const std::string& end = row.Text(at.m_End);
    const int owner = row.Int(at.m_OwnerIndex);
    const std::string& ownerName = row.Text(at.m_OwnerName);
    const int registered = row.Int(at.m_RegCount);
    const std::string& oldOwner = row.Text(at.m_OldOwner);
    const int server = at.m_OwnerServer >= 0 ? row.Int(at.m_OwnerServer) : -1;
    // This row brings no battle index, so the map's present one is passed back to keep it.
    map.TakeBattle(state, map.m_AzitBattleUniqueIndex, start, end);
    // A target that has no record changes nothing, and the list still fills.
    const std::optional<SiegeTarget> target = m_Member.m_FindTarget(row.Int(at.m_Target));
    if (!target) return;
    *target->m_OwnerIndex = owner;
    *target->m_OwnerName = ownerName;
    *target->m_RegCount = registered;
    *target->m_OldOwnerName = oldOwner;
    // The world is written just when the record has a place for it and the reply a field;
    // otherwise `server` is a mere -1.
    if (target->m_OwnerServer && at.m_OwnerServer >= 0) *target->m_OwnerServer = server;
}

void SiegeInfoWindow::RES_getazitinfo(const ReplyPacket& reply) {
    // A refused request leaves the list and the labels as they were.
    if (Refused(reply)) return;
    bool first = true;
    std::vector<SiegeEntrant> entrants;
    reply.ForEachRow([this, &first, &entrants](const ReplyRow& row) {
        // The exchange yields true once: the first row is the header, the rest are entrants. A
        // reply of 4 rows gives 3 entrants.
        if (std::exchange(first, false)) return TakeDetailHeader(row);
        entrants.push_back(ReadEntrant(row, m_Member.m_EntrantRow));
    });
    // The new list must be in place before UpdateWindow, which sorts and draws it.
    m_EntrantList = std::move(entrants);
    UpdateWindow();
    if (m_EmptyNote) m_EmptyNote->SetActive(m_EntrantList.empty());
}

void SiegeInfoWindow::TakeRegistration(const ReplyPacket& reply) {
    // Field 1 is the new balance, not the amount spent, so it replaces the old value and nothing
    // is subtracted here.
    reply.ForEachRow([this](const ReplyRow& row) { Purse().SetValue(row.Long(1)); });
}

void SiegeInfoWindow::RES_regazitattack(const ReplyPacket& reply) {
    if (Refused(reply, m_Member.m_RegisterRefusals)) return;
    TakeRegistration(reply);
    // The entrant count and the rows are not adjusted locally; the new detail reply brings them.
    if (m_CurTargetIndex >= 0) Start(REQ_getazitinfo(m_CurTargetIndex));
    ShowText(Text::Registered);
}

}  // namespace crownlane
