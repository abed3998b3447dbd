/*
 * Describes the private hideouts to the shared siege windows, with single players as owners and
 * entrants in place of clans. The map, detail and result windows are constructed from
 * kPrivateHideouts or a part of it, and PrivateHideoutTarget, entered there as m_FindTarget, turns
 * a PAZ record into the form they share. The battles use the same server connection as the rest of
 * the game's PHP requests, but with commands of their own.
 */
#include "wars/siege/PrivateAzitMember.h"

#include "base/Format.h"
#include "battle/field/BattleManager.h"
#include "frame/Main.h"
#include "frame/Text.h"
#include "net/PHPServerLayer.h"
#include "tables/data/GameTableManager.h"
#include "wars/siege/PrivateAzitInfoWindow.h"
#include "wars/siege/PrivateAzitMapWindow.h"
#include "wars/siege/PrivateAzitResultWindow.h"
#include "wars/siege/SiegeRules.h"

namespace crownlane {
namespace {

using Price = SiegePrice::Figure;

/// The labels show a thousand times the level record's figures; the client checks only the registration, and at
/// the figure itself.
constexpr int kShownTimes = 1000;

}  // namespace

// Returns nullopt when PAZ has no such record. The name, owners and registration count are
// addresses inside the record, so they follow later replies and are valid only as long as the
// record is. No bonuses are set, which goes with the zero ids of the bonus labels below.
std::optional<SiegeTarget> PrivateHideoutTarget(int index) {
    PrivateAzitTable* record = Main::m_GameTableManager->Find_PAZ_Table(index);
    if (!record) return std::nullopt;
    return SiegeTarget{
        .m_Index = record->m_Index,
        .m_Level = record->m_AzitMonsterLevel,
        .m_Name = &record->m_Name,
        .m_Picture = Format("ui_personalworld_{0}", record->m_ImageIndex),
        .m_Reward = record->m_RewardRuby,
        .m_OwnerIndex = &record->m_OwnerUserIndex,
        .m_OwnerName = &record->m_OwnerUserName,
        .m_RegCount = &record->m_RegUserCnt,
        .m_OldOwnerName = &record->m_OldOwnerUserName,
    };
}

// Controls that this layout lacks have the id 0, or kNoTab for the tab, and the practice battle's
// members are left at their defaults. With a NextLevelNeedExp of 40 the label shows 40,000, while
// the registration is checked at 40. Designated initialisers must follow the order of declaration,
// so the entrant columns appear as 0, 1, 2, 6, 7, 4, 5; it is the number, not the place in the
// list, that picks the column. The window lambdas look up Main's pointers at each call, so the
// windows may be created after this table.
const SiegeMember kPrivateHideouts{
    .m_Map = {.m_Layout = "PrivateAzitMapWindow",
              .m_CloseId = 12201,
              .m_CountdownId = 12202,
              .m_TabId = kNoTab,
              .m_TabLabelId = kNoTab,
              .m_FirstIconId = 12220,
              .m_IconCount = PrivateAzitMapWindow::kIconCount,
              .m_TableCommand = "getprivateazittableinfo"},
    .m_Detail = {.m_Layout = "PrivateAzitInfoWindow",
                 .m_Close = 12301,
                 .m_Picture = 12302,
                 .m_Area = 12303,
                 .m_Owner = 12304,
                 .m_OldOwner = 12305,
                 .m_RegCount = 12306,
                 .m_RubyRespawn = 12307,
                 .m_RubyReward = 12308,
                 .m_RegPrice = 12309,
                 .m_AttackPrice = 12310,
                 .m_State = 12311,
                 .m_Refresh = 12312,
                 .m_Register = 12313,
                 .m_Attack = 12314,
                 .m_TestAttack = 0,
                 .m_ItemBonus = 0,
                 .m_GoldBonus = 0,
                 .m_ExpBonus = 0,
                 .m_Grid = 12320,
                 .m_Row = 12399},
    .m_Result = {.m_Layout = "PrivateAzitResultWindow",
                 .m_Name = 12401,
                 .m_Back = 12411,
                 .m_Gauge = 12420,
                 .m_Percent = 12421,
                 .m_Share = 12402,
                 .m_Damage = 12403,
                 .m_HitPoints = 12422,
                 .m_Picture = 12404,
                 .m_Outcome = 12405},
    .m_Commands = {.m_Table = "getprivateazittableinfo",
                   .m_Info = "getprivateazitinfo",
                   .m_Register = "regprivateazitattack",
                   .m_Start = "startprivateazit",
                   .m_Report = "reportprivateazitreducehp",
                   .m_End = "endprivateazit"},
    .m_Connection = []() -> ServerConnection& { return *Main::m_PHPServerLayer; },
    .m_Owner = SiegeOwner::User,
    .m_StageType = StageType::PrivateAzit,
    .m_FindTarget = PrivateHideoutTarget,
    .m_Prices = {.m_Currency = SiegeCurrency::Gold,
                 .m_RegShown = {Price::NextLevelNeedExp, kShownTimes},
                 .m_RegChecked = {Price::NextLevelNeedExp, 1},
                 .m_AttackShown = {Price::OneBattleGetGold, kShownTimes},
                 .m_AttackChecked = {},
                 .m_RubyRespawn = {Price::MinExp, kShownTimes}},
    .m_Stage = {.m_Map = 15, .m_Group = 1008, .m_Level = 250},
    .m_DeckTitle = Text::TitlePrivateAzit,
    .m_DeckSubIndex = 0,
    .m_RegisterRefusals = RegisterRefusals(true),
    .m_StartRefusals = StartRefusals(),
    .m_EndRefusals = EndRefusals(true),
    .m_DetailRow = {},
    .m_EntrantRow = {.m_Index = 0, .m_ID = 1, .m_Name = 2, .m_LeftHP = 6, .m_MaxHP = 7, .m_Attacks = 4, .m_Wins = 5},
    .m_StartRow = {},
    .m_EndRow = {},
    .m_BossSlot = &BattleManager::m_PrivateAzitBattleBoss,
    .m_CountsStarts = true,
    .m_MapWindow = []() -> SiegeMapWindow& { return *Main::m_PrivateAzitMapWindow; },
    .m_InfoWindow = []() -> SiegeInfoWindow& { return *Main::m_PrivateAzitInfoWindow; },
    .m_ResultWindow = []() -> SiegeResultWindow& { return *Main::m_PrivateAzitResultWindow; },
};

}  // namespace crownlane
