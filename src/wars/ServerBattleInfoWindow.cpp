/*
 * Runs the window of one throne: it shows the holding clan, the rewards and the registered clans,
 * lets a clan's leaders register it for rubies and sends members into the fight with the throne's
 * boss. OpenWindow must come first, as it sets the m_pCurAZT that later requests read. A
 * getazitinfo reply updates the throne's table record, the map's battle state and m_ClanList, from
 * which UpdateWindow draws. The attack runs through the deck window to startazit, whose reply
 * opens the stage; the stage then asks this window for its damage reports and end request.
 */
#include "wars/ServerBattleInfoWindow.h"

#include <utility>

#include "base/Format.h"
#include "battle/field/BattleManager.h"
#include "battle/stage/Stage.h"
#include "engine/widgets/Gauge.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "frame/CommonFuctions.h"
#include "frame/ErrorList.h"
#include "frame/Main.h"
#include "frame/ShowText.h"
#include "frame/Text.h"
#include "lobby/deck/DeckWindowManager.h"
#include "lobby/hub/LobbyWindowManager.h"
#include "modes/siege/SiegeFigures.h"
#include "modes/siege/SiegeRules.h"
#include "net/PHPServerLayer.h"
#include "net/Refusals.h"
#include "net/ServerConnection.h"
#include "net/UserData.h"
#include "protocol/ReplyPacket.h"
#include "protocol/RequestPacket.h"
#include "social/ClanRowLook.h"
#include "tables/data/GameTableManager.h"
#include "wars/PvPWindow.h"
#include "wars/ServerBattleMapWindow.h"
#include "wars/ServerBattleResultWindow.h"

namespace crownlane {
namespace {

constexpr int kCloseId = 11401;
constexpr int kPictureId = 11402;
constexpr int kAreaId = 11403;
constexpr int kOwnerId = 11404;
constexpr int kOldOwnerId = 11405;
constexpr int kRegCountId = 11406;
constexpr int kServerRewardId = 11407;
constexpr int kRubyRewardId = 11408;
constexpr int kRegPriceId = 11409;
constexpr int kAttackPriceId = 11410;
constexpr int kStateId = 11411;
constexpr int kRefreshId = 11412;
constexpr int kRegisterId = 11413;
constexpr int kAttackId = 11414;
constexpr int kGridId = 11420;
constexpr int kRowId = 11499;
constexpr int kClanSeats = 20;
constexpr int kMonsterGroup = 1010;
constexpr int kNoOwner = -1;

// One description for both directions of a damage report, so that REQ_reportreducehp and
// RES_reportreducehp cannot differ on the request or the boss. The keys name the clan and its
// server, not the single player, and are read from the user data each time the lambda runs.
const SharedBoss kThroneBoss{
    "reportreducehp",
    [](RequestPacket& keys) {
        const UserData& user = *Main::m_UserData;
        keys.Add("ClanIndex", user.m_MyClanData.m_ClanIndex).Add("ServerIndex", user.m_SelectedServerIndex);
    },
    &BattleManager::m_ServerBattleBoss};

// Expects the row to have a child of this name with such a widget, as neither lookup is checked.
template <class Widget>
Widget& Part(Node& node, std::string_view name) {
    return *node.Find(name)->Get<Widget>();
}

// Reads one registered clan by column position, so the order here must match the reply's. Hit
// points are 64-bit; the other numbers are plain ints.
ClanData ReadClanRow(const ReplyRow& row) {
    ClanData clan;
    clan.m_NewClanIndex = row.Int(0);
    clan.m_ClanIndex = row.Int(1);
    clan.m_ClanName = row.Text(2);
    clan.m_MasterUserNickName = row.Text(3);
    clan.m_ClanLevel = row.Int(4);
    clan.m_ClanPoint = row.Int(5);
    clan.m_MemberCnt = row.Int(6);
    clan.m_CurRegAttackAzitLeftHP = row.Long(7);
    clan.m_CurRegAttackAzitMaxHP = row.Long(8);
    clan.m_CurRegAzitAttackMemberCnt = row.Int(9);
    clan.m_ServerIndex = row.Int(10);
    return clan;
}

// Takes the first row of a getazitinfo reply, which speaks of the throne itself: its index, the
// battle's state and times, the holding clan, the number of clans registered and the former
// holder.
void TakeTargetRow(const ReplyRow& row) {
    const int state = row.Int(1);
    const std::string& start = row.Text(2);
    const std::string& end = row.Text(3);
    const int ownerClan = row.Int(4);
    const int ownerServer = row.Int(5);
    const std::string& ownerName = row.Text(6);
    const int registered = row.Int(7);
    const std::string& oldOwner = row.Text(8);
    ServerBattleMapWindow& map = *Main::m_ServerBattleMapWindow;
    // The battle is passed on before the throne is looked up, so the map is brought up to date
    // even if the lookup fails. Its own battle index goes back in, since the row has none.
    map.TakeBattle(state, map.m_AzitBattleUniqueIndex, start, end);
    // A target that names no throne writes nothing, and the list still follows.
    ServerBattleTable* target = Main::m_GameTableManager->Find_SBT_Table(row.Int(0));
    if (!target) return;
    // These go into the game table's record, not into the window; UpdateWindow reads them back
    // through m_pCurAZT.
    target->m_OwnerClanIndex = ownerClan;
    target->m_OwnerServerIndex = ownerServer;
    target->m_OwnerClanName = ownerName;
    target->m_RegClanCnt = registered;
    target->m_OldOwnerClanName = oldOwner;
}

}  // namespace

// Has to run before SetData, which uses these pointers without a check.
void ServerBattleRegClanListSlot::Bind(Node& node) {
    m_Node = &node;
    m_RankingLabel = &Part<Label>(node, "Ranking");
    m_ServerLabel = &Part<Label>(node, "Server");
    m_ClanNameLabel = &Part<Label>(node, "ClanName");
    m_ClanMasterNickName = &Part<Label>(node, "Master");
    m_ClanMemberCntLabel = &Part<Label>(node, "Members");
    m_ConquerPercentLabel = &Part<Label>(node, "Percent");
    m_CurRegAzitAttackMemberCntLabel = &Part<Label>(node, "Attackers");
    m_LeftHPLabel = &Part<Label>(node, "HitPoints");
    m_ConquerGauge = &Part<Gauge>(node, "Gauge");
}

// Keeps a pointer to the clan's entry in m_ClanList, so a row must be filled again after that list
// has been sorted or replaced.
void ServerBattleRegClanListSlot::SetData(const ClanData& clan, int /*ranking*/) {
    m_pClanData = &clan;
    const UserInfo& me = Main::m_UserData->m_UserInfo;
    const std::int64_t left = clan.m_CurRegAttackAzitLeftHP;
    const std::int64_t max = clan.m_CurRegAttackAzitMaxHP;
    const float share = ConquerShare(left, max);
    // The place in the list is not shown: the ranking argument goes unused and the label is
    // blanked, which also removes the row template's text.
    m_RankingLabel->SetText("");
    m_ServerLabel->SetText(FormatText(Text::ServerName, CommonFuctions::GetServerName(clan.m_ServerIndex)));
    m_ClanNameLabel->SetText(clan.m_ClanName);
    DrawName(*m_ClanNameLabel, clan.m_ClanName, me.m_MyClanName);
    m_ClanMasterNickName->SetText(clan.m_MasterUserNickName);
    DrawName(*m_ClanMasterNickName, clan.m_MasterUserNickName, me.m_NickName);
    m_ClanMemberCntLabel->SetText(Format("{0} / {1}", clan.m_MemberCnt, kClanSeats));
    m_ConquerGauge->SetValue(share);
    // The share is a fraction: 0.25 fills a quarter of the gauge and reads 25%.
    m_ConquerPercentLabel->SetText(Format("{0:N0}%", share * 100));
    m_CurRegAzitAttackMemberCntLabel->SetText(FormatText(Text::AttackerCount, clan.m_CurRegAzitAttackMemberCnt));
    // Counts the damage done against the whole: with 400 of 1,000 left it reads 600 / 1,000.
    m_LeftHPLabel->SetText(Format("{0:N0} / {1:N0}", max - left, max));
    // Another server's clan of the same index sorts with ours.
    m_Node->SetName(RegisteredRowName(clan.m_ClanIndex == me.m_MyClanIndex, left, max));
}

// Besides finding the widgets, this ties the window to the stage and the deck window. Their
// callbacks capture this window, so it has to live as long as they may be called.
void ServerBattleInfoWindow::InitGUI() {
    Bind(kCloseId, [this] { CloseWindow(); });
    Bind(kRefreshId, [this] { ClickUpdateConquerState(); });
    Bind(kRegisterId, [this] { ClickRegBtn(); });
    Bind(kAttackId, [this] { ClickAttackBtn(); });
    m_Picture = &Find<Sprite>(kPictureId);
    m_AreaLabel = &Find<Label>(kAreaId);
    m_OwnerLabel = &Find<Label>(kOwnerId);
    m_OldOwnerLabel = &Find<Label>(kOldOwnerId);
    m_RegCountLabel = &Find<Label>(kRegCountId);
    m_ServerRewardLabel = &Find<Label>(kServerRewardId);
    m_RubyRewardLabel = &Find<Label>(kRubyRewardId);
    m_RegPriceLabel = &Find<Label>(kRegPriceId);
    m_AttackPriceLabel = &Find<Label>(kAttackPriceId);
    m_StateLabel = &Find<Label>(kStateId);
    m_SlotList.Bind(FindNode(kRowId), FindNode(kGridId));

    BattleMode& battle = Main::m_Stage->Mode(StageType::ServerBattle);
    // During a battle the stage gets its requests from here: the Routine is returned for the stage
    // to run, not started by this window.
    battle.m_DamageReport = [this] { return REQ_reportreducehp(); };
    battle.m_EndRequest = [this] { return REQ_endazit(); };
    battle.m_IsResultShown = [] { return Main::m_ServerBattleResultWindow->m_isVisible; };
    battle.m_OpenWindow = [] { Main::m_ServerBattleMapWindow->OpenWindow(); };
    DeckMode& deck = Main::m_DeckWindowManager->Mode(StageType::ServerBattle);
    // The registration check is given to the deck window as a question of its own; m_Start below
    // does not repeat it.
    deck.m_MayAttack = [this] { return isExistReg(); };
    deck.m_Start = [this] {
        // Throne and clan are read when the button is pressed, so a throne opened after InitGUI is
        // the one attacked.
        if (m_pCurAZT) Start(REQ_startazit(m_pCurAZT->m_Index, Main::m_UserData->m_UserInfo.m_MyClanIndex));
    };
}

// The target is stored before anything else, and the last throne's rows and labels are cleared,
// because the new figures come only with the reply.
void ServerBattleInfoWindow::OpenWindow(ServerBattleTable& target) {
    m_pCurAZT = &target;
    ClearWindow();
    Start(REQ_getazitinfo(target.m_Index));
    Main::m_LobbyWindowManager->ShowGoldPanel(true);
    // The overload with a throne hides the base's method, so a bare call without arguments would
    // not compile.
    Window::OpenWindow();
}

void ServerBattleInfoWindow::CloseWindow() {
    Main::m_ServerBattleMapWindow->SetResetFocus();
    // The class name is needed: without it the override would call itself endlessly.
    Window::CloseWindow();
}

// UpdateList runs on the emptied list to release the rows, which would otherwise keep pointers to
// entries that are gone. The state label is not cleared here.
void ServerBattleInfoWindow::ClearWindow() {
    m_ClanList.clear();
    UpdateList();
    for (Label* label : {m_AreaLabel, m_OwnerLabel, m_ServerRewardLabel, m_RegCountLabel, m_OldOwnerLabel,
                         m_RegPriceLabel, m_AttackPriceLabel, m_RubyRewardLabel}) {
        label->SetText("");
    }
}

// Draws the throne from its table record, the map's battle state and the level table. Before a
// throne has been opened it does nothing.
void ServerBattleInfoWindow::UpdateWindow() {
    if (!m_pCurAZT) return;
    const ServerBattleTable& target = *m_pCurAZT;
    const ServerBattleMapWindow& map = *Main::m_ServerBattleMapWindow;
    // A holding clan index of -1 means that the throne is free, which changes the text chosen for
    // the same battle state.
    m_StateLabel->SetText(
        ErrorList::GetErrorText(StateText(map.m_AzitBattleState, target.m_OwnerClanIndex != kNoOwner)));
    m_Picture->SetSprite(target.m_ImageFileName);
    // The name is picked by the player's language, so the index must lie within the record's
    // names.
    m_AreaLabel->SetText(
        Format("Lv.{0} {1}", target.m_AzitMonsterLevel, target.m_Name[Main::m_UserData->m_SelectedLanguageIndex]));
    // Kept as it stands: a throne without a holder shows "(xx)".
    m_OwnerLabel->SetText(OwnerText(target.m_OwnerServerIndex, target.m_OwnerClanName));
    m_ServerRewardLabel->SetText(Format("{0:N0}", target.m_RewardServerRubyCnt));
    m_RegCountLabel->SetText(Format("{0}", target.m_RegClanCnt));
    m_OldOwnerLabel->SetText(target.m_OldOwnerClanName);
    m_RegPriceLabel->SetText(Format("{0:N0}", kRegPrice));
    // Only shown: nobody charges it.
    const CharLevelTable* level = Main::m_GameTableManager->Find_LVT_Table(target.m_AzitMonsterLevel);
    // Ten times the level's gold per battle: 250 shows as 2,500. A level without a record shows 0.
    m_AttackPriceLabel->SetText(Format("{0:N0}", level ? 10 * level->m_iOneBattleGetGold : 0));
    m_RubyRewardLabel->SetText(Format("{0:N0}", target.m_RewardRubyCnt));
    UpdateList();
}

// Gives back all rows, sorts, then fills one row for each clan. The sort may not come later, since
// it moves entries whose addresses the rows already hold.
void ServerBattleInfoWindow::UpdateList() {
    ClearList();
    SortByLeftHP(m_ClanList);
    for (int i = 0; i < static_cast<int>(m_ClanList.size()); ++i) GetEmptySlot().SetData(m_ClanList[i], i);
}

// Asks for the same throne again; the present list stays on show until the answer comes.
void ServerBattleInfoWindow::ClickUpdateConquerState() {
    if (m_pCurAZT) Start(REQ_getazitinfo(m_pCurAZT->m_Index));
}

// The checks run from rank to purse, so a plain member is told about his rank even when the rubies
// are short as well. Nothing is charged yet: the fee follows the accepted registration.
void ServerBattleInfoWindow::ClickRegBtn() {
    const UserData& user = *Main::m_UserData;
    const ClanData& clan = user.m_MyClanData;
    if (!clan.IsMaster(user.m_UserInfo.m_ID) && !clan.IsCoMaster(user.m_UserInfo.m_ID)) {
        return ShowText(Text::RegisterLeadersOnly);
    }
    if (!user.m_JewelController.isEnoughValue(kRegPrice)) return ShowText(Text::NotEnoughRubies);
    if (m_pCurAZT) Start(REQ_regazitattack(m_pCurAZT->m_Index, user.m_UserInfo.m_MyClanIndex));
}

// Opens the deck window for any player. Whether his clan is registered is left to the deck's
// m_MayAttack.
void ServerBattleInfoWindow::ClickAttackBtn() {
    Main::m_DeckWindowManager->OpenWindow(WarStage(kMonsterGroup), ErrorList::GetErrorText(Text::TitleServerBattle),
                                          StageType::ServerBattle, 0);
}

// Clan index and server must both match, since clans of other servers stand in the same list: clan
// 12 of server 1 is not clan 12 of server 4. The answer is as old as the last getazitinfo reply.
bool ServerBattleInfoWindow::isExistReg() const {
    const UserData& user = *Main::m_UserData;
    return std::ranges::any_of(m_ClanList, [&user](const ClanData& clan) {
        return clan.m_ClanIndex == user.m_UserInfo.m_MyClanIndex && clan.m_ServerIndex == user.m_SelectedServerIndex;
    });
}

// The stage type comes first, as it is the key to the callbacks that InitGUI registered.
void ServerBattleInfoWindow::OpenAzitStage() {
    Stage& room = *Main::m_Stage;
    room.m_StageType = StageType::ServerBattle;
    // Built from the same monster group that ClickAttackBtn gave the deck window, so the two must
    // be changed together. m_pSST is not filled before this point.
    m_pSST = WarStage(kMonsterGroup);
    room.OpenStage(m_pSST);
    Main::m_PvPWindow->CloseWindow();
}

Routine ServerBattleInfoWindow::REQ_getazitinfo(int AzitIndex) {
    // Captures the index by value, so the lambda does not depend on this call still being active.
    return Main::m_PHPServerBattle->Send("getazitinfo", [AzitIndex](RequestPacket& keys) {
        keys.Add("AzitIndex", AzitIndex).Add("ServerIndex", Main::m_UserData->m_SelectedServerIndex);
    });
}

// The throne and the clan come from the caller; the clan's code, name and member count are read
// from the user data when the lambda runs.
Routine ServerBattleInfoWindow::REQ_regazitattack(int AttackAzitIndex, int ClanIndex) {
    return Main::m_PHPServerBattle->Send("regazitattack", [AttackAzitIndex, ClanIndex](RequestPacket& keys) {
        const UserData& user = *Main::m_UserData;
        keys.Add("AttackAzitIndex", AttackAzitIndex)
            .Add("ClanIndex", ClanIndex)
            .Add("ClanSecurityCode", user.m_MyClanData.m_ClanSecurityCode)
            .Add("ServerIndex", user.m_SelectedServerIndex)
            .Add("MemberCnt", user.m_MyClanData.m_MemberCnt)
            .Add("UserNickName", user.m_UserInfo.m_NickName)
            .Add("ClanName", user.m_MyClanData.m_ClanName);
    });
}

// Sent to the game server, which holds the purse, while the registration went to the throne's
// server. No amount is sent along.
Routine ServerBattleInfoWindow::REQ_comsumeserverbattleregruby() {
    return Main::m_PHPServerLayer->Send("comsumeserverbattleregruby");
}

// Sends the clan as the attacker, without a key for the single player here; the start counter goes
// out again with endazit.
Routine ServerBattleInfoWindow::REQ_startazit(int AttackAzitIndex, int ClanIndex) {
    return Main::m_PHPServerBattle->Send("startazit", [AttackAzitIndex, ClanIndex](RequestPacket& keys) {
        const UserData& user = *Main::m_UserData;
        keys.Add("StageStartCnt", user.m_UserInfo.m_StageStartCnt)
            .Add("AttackAzitIndex", AttackAzitIndex)
            .Add("ClanIndex", ClanIndex)
            .Add("ServerIndex", user.m_SelectedServerIndex);
    });
}

// Shares m_Reports with the handler of the reply, which keeps both ends of the reporting on one
// state.
Routine ServerBattleInfoWindow::REQ_reportreducehp() {
    return BossDamageReport(*Main::m_PHPServerBattle, kThroneBoss, m_Reports);
}

// Damage and hit points are taken at the moment of the call and copied into the lambda, so a later
// change to the battle does not alter what is reported.
Routine ServerBattleInfoWindow::REQ_endazit() {
    const BattleManager& battle = *Main::m_BattleManager;
    const std::int64_t damage = battle.m_ClientStageStartInfo.m_TotalAttackValue;
    // Uses the boss's present hit points together with the maximum that RES_startazit stored, so
    // the start reply must have been taken first.
    const double bossHP =
        EndBossHitPoints(HitPointsOf(battle.m_ServerBattleBoss), battle.m_ClientStageStartInfo.m_RaidBossMaxHP);
    return Main::m_PHPServerBattle->Send("endazit", [damage, bossHP](RequestPacket& keys) {
        const UserData& user = *Main::m_UserData;
        keys.Add("StageStartCnt", user.m_UserInfo.m_StageStartCnt)
            .Add("ClanIndex", user.m_UserInfo.m_MyClanIndex)
            .Add("ServerIndex", user.m_SelectedServerIndex)
            .Add("AttackPoint", damage)
            .Add("CurBossHP", Format("{0}", bossHP));
    });
}

// The reward is asked of the game server, with clan and server naming who took the throne.
Routine ServerBattleInfoWindow::REQ_getserverbattlereward(int AttackAzitIndex, int ClanIndex) {
    return Main::m_PHPServerLayer->Send("getserverbattlereward", [AttackAzitIndex, ClanIndex](RequestPacket& keys) {
        keys.Add("AttackAzitIndex", AttackAzitIndex)
            .Add("ClanIndex", ClanIndex)
            .Add("ServerIndex", Main::m_UserData->m_SelectedServerIndex);
    });
}

// Reports the same damage total as endazit, but to the game server. It is started from RES_endazit
// through m_OnAccepted.
Routine ServerBattleInfoWindow::REQ_endserverbattle() {
    const std::int64_t damage = Main::m_BattleManager->m_ClientStageStartInfo.m_TotalAttackValue;
    return Main::m_PHPServerLayer->Send("endserverbattle",
                                        [damage](RequestPacket& keys) { keys.Add("AttackPoint", damage); });
}

// One throne row, then one row per clan: five rows give four clans. If the reply is refused, the
// former list stays; if it has no rows at all, the list becomes empty.
void ServerBattleInfoWindow::RES_getazitinfo(const ReplyPacket& reply) {
    if (Refused(reply)) return;
    bool first = true;
    std::vector<ClanData> clans;
    reply.ForEachRow([&first, &clans](const ReplyRow& row) {
        // Gives the old value while setting the flag to false, so only the first row takes this
        // branch.
        if (std::exchange(first, false)) return TakeTargetRow(row);
        clans.push_back(ReadClanRow(row));
    });
    // The list must be in place before UpdateWindow, which sorts it and points the rows into it.
    m_ClanList = std::move(clans);
    UpdateWindow();
}

void ServerBattleInfoWindow::RES_regazitattack(const ReplyPacket& reply) {
    // Everything below, the fee included, happens only for an accepted registration.
    if (Refused(reply, RegisterRefusals(false))) return;
    // The fee goes to the game server while the throne's server sends the new list.
    Start(REQ_comsumeserverbattleregruby());
    if (m_pCurAZT) Start(REQ_getazitinfo(m_pCurAZT->m_Index));
    ShowText(Text::Registered);
}

void ServerBattleInfoWindow::RES_comsumeserverbattleregruby(const ReplyPacket& reply) {
    if (Refused(reply)) return;
    // Column 1 is the new balance, so it replaces the purse's value; subtracting kRegPrice as well
    // would charge the player twice on screen.
    reply.ForEachRow([](const ReplyRow& row) { Main::m_UserData->m_JewelController.SetValue(row.Int(1)); });
}

// Takes the boss's hit points from the reply, closes the map and this window, and opens the stage.
// The start information must be set before the stage opens.
void ServerBattleInfoWindow::RES_startazit(const ReplyPacket& reply) {
    if (Refused(reply, StartRefusals())) return;
    bool started = false;
    reply.ForEachRow([&started](const ReplyRow& row) {
        const std::int64_t hitPoints = row.Long(1);
        Main::m_Stage->m_StageType = StageType::ServerBattle;
        Main::m_BattleManager->SetServerStageStartInfo(
            {.m_ItemDropCnt = {-1, -1, -1, 0}, .m_RaidBossMaxHP = hitPoints});
        started = true;
    });
    // Without a row there are no hit points to fight against, so the windows stay as they are.
    if (!started) return;
    Main::m_ServerBattleMapWindow->CloseWindow();
    // m_pCurAZT survives the closing and still names the throne when the battle's end asks for the
    // reward.
    CloseWindow();
    Main::m_BattleManager->ResetGroupInfo();
    OpenAzitStage();
}

void ServerBattleInfoWindow::RES_reportreducehp(const ReplyPacket& reply) {
    TakeBossDamageReport(reply, kThroneBoss, m_Reports);
}

// Fills in what the shared end-of-war code needs for a throne. Unlike the square's window it also
// sets m_OnAccepted, which sends the damage to the game server.
void ServerBattleInfoWindow::RES_endazit(const ReplyPacket& reply) {
    const WarEnd end{
        .m_Boss = Main::m_BattleManager->m_ServerBattleBoss,
        .m_OnConquest =
            [this] {
                // The clan index is read at this point, not when the attack began.
                if (m_pCurAZT) {
                    Start(REQ_getserverbattlereward(m_pCurAZT->m_Index, Main::m_UserData->m_UserInfo.m_MyClanIndex));
                }
            },
        .m_OnAccepted = [this] { Start(REQ_endserverbattle()); },
        .m_OpenResult = [](const AzitResultInfo& record) { Main::m_ServerBattleResultWindow->OpenWindow(record); }};
    TakeWarEnd(reply, m_AzitResultInfo, end);
}

// Neither this reply nor the next one brings data that the window shows, so both are only checked
// for a refusal.
void ServerBattleInfoWindow::RES_getserverbattlereward(const ReplyPacket& reply) { Refused(reply); }

void ServerBattleInfoWindow::RES_endserverbattle(const ReplyPacket& reply) { Refused(reply); }

}  // namespace crownlane
