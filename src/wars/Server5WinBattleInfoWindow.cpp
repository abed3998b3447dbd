/*
 * Runs the window of one board square: it shows the holder and the registered players, sells a
 * registration for rubies and starts the fight with the square's boss. OpenWindow must come first,
 * as it sets m_pCurAZT, which the later requests read. A getazitinfo reply fills the square's
 * table record, the map's battle state and m_ClanList, and UpdateWindow draws from these. An
 * attack passes through the deck window, ClickAttackBtn and the startazit reply to the stage,
 * which calls back here for damage reports and the end request.
 */
#include "wars/Server5WinBattleInfoWindow.h"

#include <utility>

#include "base/Format.h"
#include "battle/field/BattleManager.h"
#include "battle/stage/Stage.h"
#include "engine/widgets/Gauge.h"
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
#include "tables/data/GameTableManager.h"
#include "wars/PvPWindow.h"
#include "wars/Server5WinBattleMapWindow.h"
#include "wars/ServerBattleResultWindow.h"

namespace crownlane {
namespace {

constexpr int kCloseId = 12802;
constexpr int kPictureId = 12803;
constexpr int kAreaId = 12804;
constexpr int kOwnerId = 12810;
constexpr int kRegCountId = 12812;
constexpr int kOldOwnerId = 12813;
constexpr int kAttackId = 12814;
constexpr int kAttackPriceId = 12815;
constexpr int kRegisterId = 12816;
constexpr int kRegPriceId = 12817;
constexpr int kStateId = 12818;
constexpr int kHPId = 12819;
constexpr int kGridId = 12821;
constexpr int kRefreshId = 12822;
constexpr int kRowId = 12899;
constexpr int kClanSeats = 20;
constexpr int kMonsterGroup = 1009;
constexpr int kNoOwner = -1;

// Handed both to the sending of a damage report and to the taking of its reply, so the two agree
// on request and boss. The keys are read when the lambda runs, not when this constant is
// initialised. They name a lone player by user index and server, the pair IsMine compares.
const SharedBoss kSquareBoss{
    "reportreducehp",
    [](RequestPacket& keys) {
        const UserData& user = *Main::m_UserData;
        keys.Add("UserIndex", user.m_UserInfo.m_RecomCode).Add("ServerIndex", user.m_SelectedServerIndex);
    },
    &BattleManager::m_Server5WinBattleBoss};

// The row must have a child of this name carrying such a widget: neither lookup is checked before
// it is dereferenced.
template <class Widget>
Widget& Part(Node& node, std::string_view name) {
    return *node.Find(name)->Get<Widget>();
}

// Puts a lone player into a clan record, so that the list, the sort and the hit point helpers work
// on him as on a clan. Columns go by position, and the hit points are read as 64-bit values.
ClanData ReadPlayerRow(const ReplyRow& row) {
    ClanData player;
    player.m_NewUserIndex = row.Int(0);
    player.m_UserIndex = row.Int(1);
    player.m_UserName = row.Text(2);
    player.m_CurRegAttackAzitLeftHP = row.Long(3);
    player.m_CurRegAttackAzitMaxHP = row.Long(4);
    player.m_ServerIndex = row.Int(5);
    // No clan stands behind this entry.
    player.m_ClanIndex = -1;
    return player;
}

// Takes the first row of a getazitinfo reply: column 0 names the square, 1 to 3 give the battle's
// state and times, 4 to 8 the holder, the number registered and the former holder.
void TakeCellRow(const ReplyRow& row) {
    const int state = row.Int(1);
    const std::string& start = row.Text(2);
    const std::string& end = row.Text(3);
    const int ownerUser = row.Int(4);
    const int ownerServer = row.Int(5);
    const std::string& ownerName = row.Text(6);
    const int registered = row.Int(7);
    const std::string& oldOwner = row.Text(8);
    Server5WinBattleMapWindow& map = *Main::m_Server5WinBattleMapWindow;
    // The row carries no battle index, so the map gets its own back unchanged. This comes before
    // the lookup, so that the battle's state is taken even for an unknown square.
    map.TakeBattle(state, map.m_AzitBattleUniqueIndex, start, end);
    // A square that names no record writes nothing, and the list still follows.
    Server5WinBattleTable* cell = Main::m_GameTableManager->Find_SFB_Table(row.Int(0));
    if (!cell) return;
    // Written into the table's own record, so whoever holds a pointer to that square sees the new
    // holder without a copy.
    cell->m_OwnerUserIndex = ownerUser;
    cell->m_OwnerServerIndex = ownerServer;
    cell->m_OwnerUserName = ownerName;
    cell->m_RegUserCnt = registered;
    cell->m_OldOwnerUserName = oldOwner;
}

}  // namespace

// Must run before SetData, which writes through these pointers unchecked.
void Server5WinBattleRegClanListSlot::Bind(Node& node) {
    m_Node = &node;
    m_RankingLabel = &Part<Label>(node, "Ranking");
    m_ServerLabel = &Part<Label>(node, "Server");
    m_NameLabel = &Part<Label>(node, "Name");
    m_MasterNickNameLabel = &Part<Label>(node, "Master");
    m_MemberCntLabel = &Part<Label>(node, "Members");
    m_ConquerPercentLabel = &Part<Label>(node, "Percent");
    m_AttackMemberCntLabel = &Part<Label>(node, "Attackers");
    m_LeftHPLabel = &Part<Label>(node, "HitPoints");
    m_ConquerGauge = &Part<Gauge>(node, "Gauge");
}

// The row keeps the entry's address, so it holds good only until m_ClanList is sorted, refilled or
// cleared; UpdateList then hands the rows out anew.
void Server5WinBattleRegClanListSlot::SetData(const ClanData& player, int /*ranking*/) {
    m_pClanData = &player;
    const bool mine = Main::m_Server5WinBattleInfoWindow->IsMine(player);
    const std::int64_t left = player.m_CurRegAttackAzitLeftHP;
    const std::int64_t max = player.m_CurRegAttackAzitMaxHP;
    const float share = ConquerShare(left, max);
    m_RankingLabel->SetText("");
    m_ServerLabel->SetText(FormatText(Text::ServerName, CommonFuctions::GetServerName(player.m_ServerIndex)));
    m_NameLabel->SetText(Format("{0}", player.m_UserName));
    MarkOwn(*m_NameLabel, mine);
    // A player's row is a clan's row whose clan labels stay as a lone player has them.
    m_MasterNickNameLabel->SetText("");
    m_MemberCntLabel->SetText(Format("{0} / {1}", 0, kClanSeats));
    m_AttackMemberCntLabel->SetText(FormatText(Text::AttackerCount, 0));
    m_ConquerGauge->SetValue(share);
    m_ConquerPercentLabel->SetText(Format("{0:N0}%", share * 100));
    // Shows what has been taken off the boss, not what is left: with 300 of 1,000 left it reads
    // 700 / 1,000.
    m_LeftHPLabel->SetText(Format("{0:N0} / {1:N0}", max - left, max));
    // The node's name decides where the row sorts, so it is rebuilt whenever the hit points are.
    m_Node->SetName(RegisteredRowName(mine, left, max));
}

// Finds the widgets and registers this window with the stage and the deck window under its stage
// type. The callbacks capture this window, so it must outlive both registrations.
void Server5WinBattleInfoWindow::InitGUI() {
    Bind(kCloseId, [this] { CloseWindow(); });
    Bind(kRefreshId, [this] { ClickUpdateConquerState(); });
    Bind(kRegisterId, [this] { ClickRegBtn(); });
    // The attack button only opens the deck. The request goes out from ClickAttackBtn, which the
    // deck window calls through m_Start below.
    Bind(kAttackId, [this] { OpenDeckWindow(); });
    m_Picture = &Find<Sprite>(kPictureId);
    m_AreaLabel = &Find<Label>(kAreaId);
    m_OwnerLabel = &Find<Label>(kOwnerId);
    m_OldOwnerLabel = &Find<Label>(kOldOwnerId);
    m_RegCountLabel = &Find<Label>(kRegCountId);
    m_RegPriceLabel = &Find<Label>(kRegPriceId);
    m_AttackPriceLabel = &Find<Label>(kAttackPriceId);
    m_StateLabel = &Find<Label>(kStateId);
    m_HPLabel = &Find<Label>(kHPId);
    m_SlotList.Bind(FindNode(kRowId), FindNode(kGridId));

    BattleMode& battle = Main::m_Stage->Mode(StageType::Server5WinBattle);
    // The two request callbacks hand their Routine back to the stage instead of starting it on
    // this window.
    battle.m_DamageReport = [this] { return REQ_reportreducehp(); };
    battle.m_EndRequest = [this] { return REQ_endazit(); };
    battle.m_IsResultShown = [] { return Main::m_Server5WinBattleResultWindow->m_isVisible; };
    battle.m_OpenWindow = [] { Main::m_Server5WinBattleMapWindow->OpenWindow(); };
    Main::m_DeckWindowManager->Mode(StageType::Server5WinBattle).m_Start = [this] { ClickAttackBtn(); };
}

// The old square's rows and labels are wiped before the request goes out, because the new ones
// arrive only with the reply.
void Server5WinBattleInfoWindow::OpenWindow(Server5WinBattleTable& cell) {
    // The deck window and the stage both take this record, so the team is picked for the very
    // stage that is then fought.
    m_pSST = WarStage(kMonsterGroup);
    m_pCurAZT = &cell;
    ClearWindow();
    Start(REQ_getazitinfo(cell.m_Index));
    Main::m_LobbyWindowManager->ShowGoldPanel(true);
    // The overload taking a square hides the base method, so the base must be named.
    Window::OpenWindow();
}

void Server5WinBattleInfoWindow::CloseWindow() {
    Main::m_Server5WinBattleMapWindow->SetResetFocus();
    // Named with its class, as a bare call would run this override again without end.
    Window::CloseWindow();
}

// Emptying the list is not enough: UpdateList must follow, to give back the rows that still point
// at the removed entries.
void Server5WinBattleInfoWindow::ClearWindow() {
    m_ClanList.clear();
    UpdateList();
    // The state label is left out, since the map's countdown writes it.
    for (Label* label : {m_AreaLabel, m_OwnerLabel, m_RegCountLabel, m_OldOwnerLabel, m_RegPriceLabel,
                         m_AttackPriceLabel, m_HPLabel}) {
        label->SetText("");
    }
}

// Draws the square from its table record and the map's state; does nothing until a square has been
// opened. The area, attack price and hit point labels are not written here and stay as ClearWindow
// left them.
void Server5WinBattleInfoWindow::UpdateWindow() {
    if (!m_pCurAZT) return;
    const Server5WinBattleTable& cell = *m_pCurAZT;
    const Server5WinBattleMapWindow& map = *Main::m_Server5WinBattleMapWindow;
    // Whether the square is held goes by the holder's user index, where -1 means nobody.
    m_StateLabel->SetText(ErrorList::GetErrorText(StateText(map.m_AzitBattleState, cell.m_OwnerUserIndex != kNoOwner)));
    // Kept as it stands: a square without a holder shows "(xx)".
    m_OwnerLabel->SetText(OwnerText(cell.m_OwnerServerIndex, cell.m_OwnerUserName));
    m_RegCountLabel->SetText(Format("{0}", cell.m_RegUserCnt));
    m_OldOwnerLabel->SetText(Format("{0}", cell.m_OldOwnerUserName));
    m_RegPriceLabel->SetText(Format("{0:N0}", kRegPrice));
    const bool owned = cell.m_OwnerServerIndex != kNoOwner;
    // The picture goes by the holder's server: server 3 gives "server3", and -1 gives
    // "serverempty".
    m_Picture->SetSprite(owned ? Format("server{0}", cell.m_OwnerServerIndex) : "serverempty");
    UpdateList();
}

// The rows are given back first, or the new ones would be added to the old.
void Server5WinBattleInfoWindow::UpdateList() {
    ClearList();
    // Sorting has to come before the rows are filled: it moves the entries, and each row keeps the
    // address of its own.
    SortByLeftHP(m_ClanList);
    for (int i = 0; i < static_cast<int>(m_ClanList.size()); ++i) GetEmptySlot().SetData(m_ClanList[i], i);
}

// The rows shown stay until the reply replaces them.
void Server5WinBattleInfoWindow::ClickUpdateConquerState() {
    if (m_pCurAZT) Start(REQ_getazitinfo(m_pCurAZT->m_Index));
}

// Only checks that the rubies are there. They are charged once the server has accepted the
// registration, in RES_regazitattack.
void Server5WinBattleInfoWindow::ClickRegBtn() {
    if (!Main::m_UserData->m_JewelController.isEnoughValue(kRegPrice)) return ShowText(Text::NotEnoughRubies);
    if (m_pCurAZT) Start(REQ_regazitattack(m_pCurAZT->m_Index));
}

void Server5WinBattleInfoWindow::OpenDeckWindow() {
    Main::m_DeckWindowManager->OpenWindow(m_pSST, ErrorList::GetErrorText(Text::TitleServer5WinBattle),
                                          StageType::Server5WinBattle, 0);
}

void Server5WinBattleInfoWindow::ClickAttackBtn() {
    // Goes by the list of the last reply, so a fresh registration counts only after the
    // getazitinfo that follows it has been answered.
    if (!isExistReg()) return ShowText(Text::CellNotRegistered);
    if (m_pCurAZT) Start(REQ_startazit(m_pCurAZT->m_Index));
}

// Both numbers must match, as the board mixes servers: user 7 of server 2 is not user 7 of server
// 3.
bool Server5WinBattleInfoWindow::IsMine(const ClanData& entry) const {
    const UserData& user = *Main::m_UserData;
    return entry.m_UserIndex == user.m_UserInfo.m_RecomCode && entry.m_ServerIndex == user.m_SelectedServerIndex;
}

bool Server5WinBattleInfoWindow::isExistReg() const {
    return std::ranges::any_of(m_ClanList, [this](const ClanData& entry) { return IsMine(entry); });
}

// The stage type is the key under which InitGUI registered the battle's callbacks, so it is set
// before the stage opens.
void Server5WinBattleInfoWindow::OpenAzitStage() {
    Stage& room = *Main::m_Stage;
    room.m_StageType = StageType::Server5WinBattle;
    room.OpenStage(m_pSST);
    Main::m_PvPWindow->CloseWindow();
}

Routine Server5WinBattleInfoWindow::REQ_getazitinfo(int AzitIndex) {
    // The index is captured by value, so the lambda stays valid should it run after this method
    // has returned.
    return Main::m_PHPServer5WinBattle->Send("getazitinfo", [AzitIndex](RequestPacket& keys) {
        keys.Add("AzitIndex", AzitIndex).Add("ServerIndex", Main::m_UserData->m_SelectedServerIndex);
    });
}

Routine Server5WinBattleInfoWindow::REQ_regazitattack(int AttackAzitIndex) {
    return Main::m_PHPServer5WinBattle->Send("regazitattack", [AttackAzitIndex](RequestPacket& keys) {
        const UserData& user = *Main::m_UserData;
        keys.Add("AttackAzitIndex", AttackAzitIndex)
            .Add("UserIndex", user.m_UserInfo.m_RecomCode)
            .Add("ServerIndex", user.m_SelectedServerIndex)
            .Add("UserNickName", user.m_UserInfo.m_NickName);
    });
}

// Goes to the game server, not the board's, and adds no keys: the price is not sent.
Routine Server5WinBattleInfoWindow::REQ_comsumeserver5winbattleregruby() {
    return Main::m_PHPServerLayer->Send("comsumeserver5winbattleregruby");
}

Routine Server5WinBattleInfoWindow::REQ_startazit(int AttackAzitIndex) {
    return Main::m_PHPServer5WinBattle->Send("startazit", [AttackAzitIndex](RequestPacket& keys) {
        const UserData& user = *Main::m_UserData;
        // The end request sends this counter too.
        keys.Add("StageStartCnt", user.m_UserInfo.m_StageStartCnt)
            .Add("AttackAzitIndex", AttackAzitIndex)
            .Add("UserIndex", user.m_UserInfo.m_RecomCode)
            .Add("ServerIndex", user.m_SelectedServerIndex);
    });
}

// m_Reports is shared with RES_reportreducehp, so that sending and answering work on one state.
Routine Server5WinBattleInfoWindow::REQ_reportreducehp() {
    return BossDamageReport(*Main::m_PHPServer5WinBattle, kSquareBoss, m_Reports);
}

// The damage and the boss's hit points are read at once and captured as values, so the request
// carries the figures of the battle's end even if the lambda runs later.
Routine Server5WinBattleInfoWindow::REQ_endazit() {
    const BattleManager& battle = *Main::m_BattleManager;
    const std::int64_t damage = battle.m_ClientStageStartInfo.m_TotalAttackValue;
    const double bossHP =
        EndBossHitPoints(HitPointsOf(battle.m_Server5WinBattleBoss), battle.m_ClientStageStartInfo.m_RaidBossMaxHP);
    // Alone among this window's requests it is sent with m_WithoutUserID; UserIndex and
    // ServerIndex name the player.
    return Main::m_PHPServer5WinBattle->Send("endazit",
                                             [damage, bossHP](RequestPacket& keys) {
                                                 const UserData& user = *Main::m_UserData;
                                                 keys.Add("StageStartCnt", user.m_UserInfo.m_StageStartCnt)
                                                     .Add("UserIndex", user.m_UserInfo.m_RecomCode)
                                                     .Add("ServerIndex", user.m_SelectedServerIndex)
                                                     .Add("AttackPoint", damage)
                                                     .Add("CurBossHP", Format("{0}", bossHP));
                                             },
                                             {.m_WithoutUserID = true});
}

Routine Server5WinBattleInfoWindow::REQ_getserver5winbattlereward(int AttackAzitIndex) {
    return Main::m_PHPServerLayer->Send("getserver5winbattlereward", [AttackAzitIndex](RequestPacket& keys) {
        keys.Add("AttackAzitIndex", AttackAzitIndex).Add("ServerIndex", Main::m_UserData->m_SelectedServerIndex);
    });
}

// The first row describes the square and the others one player each, so four rows make three
// players. A refused reply leaves the old list on show, while an accepted one without rows empties
// it.
void Server5WinBattleInfoWindow::RES_getazitinfo(const ReplyPacket& reply) {
    if (Refused(reply)) return;
    bool first = true;
    std::vector<ClanData> players;
    reply.ForEachRow([&first, &players](const ReplyRow& row) {
        // Yields true for the first row alone and clears the flag in the same step.
        if (std::exchange(first, false)) return TakeCellRow(row);
        players.push_back(ReadPlayerRow(row));
    });
    // Moved in before UpdateWindow, which sorts m_ClanList and fills the rows from it.
    m_ClanList = std::move(players);
    UpdateWindow();
}

void Server5WinBattleInfoWindow::RES_regazitattack(const ReplyPacket& reply) {
    // Returning here keeps a refused registration free of charge.
    if (Refused(reply, RegisterRefusals(false))) return;
    // The fee goes to the game server while the board's server sends the new list.
    Start(REQ_comsumeserver5winbattleregruby());
    if (m_pCurAZT) Start(REQ_getazitinfo(m_pCurAZT->m_Index));
    ShowText(Text::Registered);
}

void Server5WinBattleInfoWindow::RES_comsumeserverbattleregruby(const ReplyPacket& reply) {
    if (Refused(reply)) return;
    // The purse is set to the balance the server names, not lowered by kRegPrice, so it cannot
    // drift from the server's count.
    reply.ForEachRow([](const ReplyRow& row) { Main::m_UserData->m_JewelController.SetValue(row.Int(1)); });
}

// Moves from the board to the battle. The boss's hit points from column 1 become the battle's
// maximum, which REQ_endazit reads again at the end.
void Server5WinBattleInfoWindow::RES_startazit(const ReplyPacket& reply) {
    if (Refused(reply, StartRefusals())) return;
    bool started = false;
    reply.ForEachRow([&started](const ReplyRow& row) {
        const std::int64_t hitPoints = row.Long(1);
        Main::m_Stage->m_StageType = StageType::Server5WinBattle;
        Main::m_BattleManager->SetServerStageStartInfo(
            {.m_ItemDropCnt = {-1, -1, -1, 0}, .m_RaidBossMaxHP = hitPoints});
        started = true;
    });
    // An accepted reply without a row starts no battle and leaves the windows open.
    if (!started) return;
    Main::m_Server5WinBattleMapWindow->CloseWindow();
    // Closing leaves m_pCurAZT set, and RES_endazit needs it after the battle to ask for the
    // reward.
    CloseWindow();
    Main::m_BattleManager->ResetGroupInfo();
    OpenAzitStage();
}

void Server5WinBattleInfoWindow::RES_reportreducehp(const ReplyPacket& reply) {
    TakeBossDamageReport(reply, kSquareBoss, m_Reports);
}

// Hands the shared end-of-war code what is particular to this board: its boss, its reward request
// and its result window.
void Server5WinBattleInfoWindow::RES_endazit(const ReplyPacket& reply) {
    const WarEnd end{
        .m_Boss = Main::m_BattleManager->m_Server5WinBattleBoss,
        .m_OnConquest =
            [this] {
                if (m_pCurAZT) Start(REQ_getserver5winbattlereward(m_pCurAZT->m_Index));
            },
        .m_OpenResult = [](const AzitResultInfo& record) { Main::m_Server5WinBattleResultWindow->OpenWindow(record); }};
    TakeWarEnd(reply, m_AzitResultInfo, end);
}

// A granted reward changes nothing on the client here; the call is made only for its handling of
// refusals.
void Server5WinBattleInfoWindow::RES_getserverbattlereward(const ReplyPacket& reply) { Refused(reply); }

}  // namespace crownlane
