/*
 * Describes the two wars between servers as data, so that the shared siege code can run both. A
 * record gives the widget ids, reply field numbers, commands, prices, stage and refusals, and its
 * lookup turns an index into a SiegeTarget that points into the game table. The connection and the
 * windows are reached through lambdas that dereference Main's pointers when called, so the records
 * can be built before those objects exist, but the lambdas may run only once they do. Both wars
 * share the command names and the start, end and detail layouts; the entrants' rows differ.
 */
#include "wars/siege/ServerBattleMember.h"

#include "base/Format.h"
#include "battle/field/BattleManager.h"
#include "frame/Main.h"
#include "frame/Text.h"
#include "net/ServerConnection.h"
#include "net/UserData.h"
#include "tables/data/GameTableManager.h"
#include "wars/siege/Server5WinBattleInfoWindow.h"
#include "wars/siege/Server5WinBattleMapWindow.h"
#include "wars/siege/ServerBattleInfoWindow.h"
#include "wars/siege/ServerBattleMapWindow.h"
#include "wars/siege/ServerBattleResultWindow.h"
#include "wars/siege/SiegeRules.h"

namespace crownlane {
namespace {

using Price = SiegePrice::Figure;

// The server number of a square that nobody holds; SquareTarget tests for it before making a
// picture name out of the number, which would otherwise read "server-1".
constexpr int kNoOwner = -1;
/// A square has no name of its own; its number is on the board.
const LocalText kNoName{};

/// The clan hideouts' command names, each war on its own server.
constexpr SiegeCommands kWarCommands{.m_Table = "getazittableinfo",
                                     .m_Info = "getazitinfo",
                                     .m_Register = "regazitattack",
                                     .m_Start = "startazit",
                                     .m_Report = "reportreducehp",
                                     .m_End = "endazit"};
/// The wars' battle rows: the boss's hit points, and an end without the start count.
constexpr SiegeStartRow kWarStartRow{.m_StartCount = -1, .m_Purse = -1, .m_MaxHP = 1};
// The -1 tells ReadEndRow that no start count comes, and it then leaves the caller's count alone.
// A row with 1500, 4000, 2, 0 and 2500 in fields 1 to 5 reads as 1500 of 4000 hit points left on
// target 2, not conquered, with 2500 damage dealt.
constexpr SiegeEndRow kWarEndRow{
    .m_StartCount = -1, .m_Left = 1, .m_Max = 2, .m_Target = 3, .m_Conquest = 4, .m_Damage = 5};
/// The detail's first row names the holder's server after his index.
constexpr SiegeDetailRow kWarDetailRow{
    .m_OwnerIndex = 4, .m_OwnerName = 6, .m_RegCount = 7, .m_OldOwner = 8, .m_OwnerServer = 5};

}  // namespace

// An index that SBT lacks gives no target, so a caller must test the result first. The holder, the
// names and the count are handed on as addresses inside the table's record: what is read through
// them is the record's present state, and they are good only while that record stays where it is.
std::optional<SiegeTarget> ThroneTarget(int index) {
    ServerBattleTable* record = Main::m_GameTableManager->Find_SBT_Table(index);
    if (!record) return std::nullopt;
    return SiegeTarget{.m_Index = record->m_Index,
                       .m_Level = record->m_AzitMonsterLevel,
                       .m_Name = &record->m_Name,
                       .m_Picture = record->m_ImageFileName,
                       .m_Reward = record->m_RewardRubyCnt,
                       .m_OwnerIndex = &record->m_OwnerClanIndex,
                       .m_OwnerName = &record->m_OwnerClanName,
                       .m_RegCount = &record->m_RegClanCnt,
                       .m_OldOwnerName = &record->m_OldOwnerClanName,
                       .m_OwnerServer = &record->m_OwnerServerIndex};
}

// The picture's name is worked out at the call, server 3 giving "server3" and -1 "serverempty",
// while the holder's fields are addresses into the record. After a square changes hands an older
// target shows the new holder but still carries the old picture, so look the square up again.
std::optional<SiegeTarget> SquareTarget(int index) {
    Server5WinBattleTable* record = Main::m_GameTableManager->Find_SFB_Table(index);
    if (!record) return std::nullopt;
    const int server = record->m_OwnerServerIndex;
    // The name must be an address even though a square has none, because EnterBattle dereferences
    // it for the stage's title.
    return SiegeTarget{.m_Index = record->m_Index,
                       .m_Name = &kNoName,
                       .m_Picture = server == kNoOwner ? "serverempty" : Format("server{0}", server),
                       .m_OwnerIndex = &record->m_OwnerUserIndex,
                       .m_OwnerName = &record->m_OwnerUserName,
                       .m_RegCount = &record->m_RegUserCnt,
                       .m_OldOwnerName = &record->m_OldOwnerUserName,
                       .m_OwnerServer = &record->m_OwnerServerIndex};
}

// Clan ownership makes the report and end requests carry the clan's index. m_CountsStarts has to
// agree with the -1 start counts of the shared rows: were it true, OpenResult would store its
// untouched local 0 as the player's start count. In the entrant layout 0 is a real field, since
// ReadEntrant skips only negative numbers. The fee shown and the fee checked come from one
// constant, so they change together.
const SiegeMember kServerBattle{
    .m_Map = ServerBattleMapWindow::kMember,
    .m_Detail = {.m_Layout = "ServerBattleInfoWindow",
                 .m_Close = 11401,
                 .m_Picture = 11402,
                 .m_Area = 11403,
                 .m_Owner = 11404,
                 .m_OldOwner = 11405,
                 .m_RegCount = 11406,
                 .m_RubyRespawn = 0,
                 .m_RubyReward = 11408,
                 .m_RegPrice = 11409,
                 .m_AttackPrice = 11410,
                 .m_State = 11411,
                 .m_Refresh = 11412,
                 .m_Register = 11413,
                 .m_Attack = 11414,
                 .m_TestAttack = 0,
                 .m_ItemBonus = 0,
                 .m_GoldBonus = 0,
                 .m_ExpBonus = 0,
                 .m_Grid = 11420,
                 .m_Row = 11499},
    .m_Result = {.m_Layout = "ServerBattleResultWindow",
                 .m_Name = 11601,
                 .m_Back = 11611,
                 .m_Gauge = 11620,
                 .m_Percent = 11621,
                 .m_Share = 11602,
                 .m_Damage = 11603,
                 .m_HitPoints = 11622,
                 .m_Picture = 11604},
    .m_Commands = kWarCommands,
    .m_Connection = []() -> ServerConnection& { return *Main::m_PHPServerBattle; },
    .m_Owner = SiegeOwner::Clan,
    .m_StageType = StageType::ServerBattle,
    .m_FindTarget = ThroneTarget,
    // Nobody charges the attack price; it is only shown.
    .m_Prices = {.m_Currency = SiegeCurrency::Ruby,
                 .m_RegShown = {Price::Fixed, ServerBattleInfoWindow::kRegPrice},
                 .m_RegChecked = {Price::Fixed, ServerBattleInfoWindow::kRegPrice},
                 .m_AttackShown = {Price::OneBattleGetGold, 10}},
    .m_Stage = {.m_Map = 23, .m_Group = 1010, .m_Level = 250},
    .m_DeckTitle = Text::TitleServerBattle,
    .m_DeckSubIndex = 0,
    .m_RegisterRefusals = RegisterRefusals(false),
    .m_StartRefusals = StartRefusals(),
    .m_EndRefusals = EndRefusals(false),
    .m_DetailRow = kWarDetailRow,
    .m_EntrantRow = {.m_Index = 1,
                     .m_Name = 2,
                     .m_Master = 3,
                     .m_Level = 4,
                     .m_Point = 5,
                     .m_Members = 6,
                     .m_LeftHP = 7,
                     .m_MaxHP = 8,
                     .m_Attackers = 9,
                     .m_Server = 10,
                     .m_Entry = 0},
    .m_StartRow = kWarStartRow,
    .m_EndRow = kWarEndRow,
    .m_BossSlot = &BattleManager::m_ServerBattleBoss,
    .m_CountsStarts = false,
    .m_MapWindow = []() -> SiegeMapWindow& { return *Main::m_ServerBattleMapWindow; },
    .m_InfoWindow = []() -> SiegeInfoWindow& { return *Main::m_ServerBattleInfoWindow; },
    .m_ResultWindow = []() -> SiegeResultWindow& { return *Main::m_ServerBattleResultWindow; },
};

// Player ownership leaves the clan's index out of the report and end requests. Hit points left,
// maximum and server sit in entrant fields 3, 4 and 5 instead of the throne's 7, 8 and 10, so the
// two layouts cannot be exchanged. m_TakenPicture names the player's selected server by the same
// pattern as SquareTarget, for example "server4"; a change to the pattern has to be made in both
// places.
const SiegeMember kServer5WinBattle{
    .m_Map = Server5WinBattleMapWindow::kMember,
    .m_Detail = {.m_Layout = "Server5WinBattleInfoWindow",
                 .m_Close = 12802,
                 .m_Picture = 12803,
                 .m_Area = 0,
                 .m_Owner = 12810,
                 .m_OldOwner = 12813,
                 .m_RegCount = 12812,
                 .m_RubyRespawn = 0,
                 .m_RubyReward = 0,
                 .m_RegPrice = 12817,
                 .m_AttackPrice = 0,
                 .m_State = 12818,
                 .m_Refresh = 12822,
                 .m_Register = 12816,
                 .m_Attack = 12814,
                 .m_TestAttack = 0,
                 .m_ItemBonus = 0,
                 .m_GoldBonus = 0,
                 .m_ExpBonus = 0,
                 .m_Grid = 12821,
                 .m_Row = 12899},
    .m_Result = {.m_Layout = "Server5WinBattleResultWindow",
                 .m_Name = 0,
                 .m_Back = 12711,
                 .m_Gauge = 12720,
                 .m_Percent = 12721,
                 .m_Share = 12702,
                 .m_Damage = 12703,
                 .m_HitPoints = 12722,
                 .m_Picture = 12704},
    .m_Commands = kWarCommands,
    .m_Connection = []() -> ServerConnection& { return *Main::m_PHPServer5WinBattle; },
    .m_Owner = SiegeOwner::User,
    .m_StageType = StageType::Server5WinBattle,
    .m_FindTarget = SquareTarget,
    .m_Prices = {.m_Currency = SiegeCurrency::Ruby,
                 .m_RegShown = {Price::Fixed, Server5WinBattleInfoWindow::kRegPrice},
                 .m_RegChecked = {Price::Fixed, Server5WinBattleInfoWindow::kRegPrice}},
    .m_Stage = {.m_Map = 23, .m_Group = 1009, .m_Level = 250},
    .m_DeckTitle = Text::TitleServer5WinBattle,
    .m_DeckSubIndex = 0,
    .m_RegisterRefusals = RegisterRefusals(false),
    .m_StartRefusals = StartRefusals(),
    .m_EndRefusals = EndRefusals(false),
    .m_DetailRow = kWarDetailRow,
    .m_EntrantRow = {.m_Index = 1, .m_Name = 2, .m_LeftHP = 3, .m_MaxHP = 4, .m_Server = 5, .m_Entry = 0},
    .m_StartRow = kWarStartRow,
    .m_EndRow = kWarEndRow,
    .m_BossSlot = &BattleManager::m_Server5WinBattleBoss,
    .m_CountsStarts = false,
    .m_MapWindow = []() -> SiegeMapWindow& { return *Main::m_Server5WinBattleMapWindow; },
    .m_InfoWindow = []() -> SiegeInfoWindow& { return *Main::m_Server5WinBattleInfoWindow; },
    .m_ResultWindow = []() -> SiegeResultWindow& { return *Main::m_Server5WinBattleResultWindow; },
    .m_TakenPicture = [] { return Format("server{0}", Main::m_UserData->m_SelectedServerIndex); },
};

}  // namespace crownlane
