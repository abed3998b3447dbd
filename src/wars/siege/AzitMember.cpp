/*
 * Describes the clan hideouts to the shared siege windows as data: layouts, widget ids, server
 * commands, prices, refusals and reply columns. The map, detail and result windows of the clan
 * hideouts are each constructed from kClanHideouts or a part of it. HideoutTarget supplies what
 * varies by hideout, read from its AZT record, and is itself entered in the table as m_FindTarget.
 * A change of a number here therefore changes the windows without touching their code.
 */
#include "wars/siege/AzitMember.h"

#include <array>

#include "base/Format.h"
#include "battle/field/BattleManager.h"
#include "frame/Main.h"
#include "frame/Text.h"
#include "net/PHPServerLayer.h"
#include "tables/data/GameTableManager.h"
#include "wars/siege/AzitInfoWindow.h"
#include "wars/siege/AzitMapWindow.h"
#include "wars/siege/AzitResultWindow.h"
#include "wars/siege/SiegeRules.h"

namespace crownlane {
namespace {

using Price = SiegePrice::Figure;

/// The practice bosses, by hideout.
constexpr std::array<std::int64_t, 7> kTestBossHP{30'000'000'000,  60'000'000'000,  90'000'000'000, 120'000'000'000,
                                                  150'000'000'000, 180'000'000'000, 900'000'000'000};

}  // namespace

// Returns nullopt when AZT has no such record. The name, owner, old owner and registration count
// are passed as addresses inside the record, so a reader sees what a later reply writes there, and
// the record must outlive the target. The picture number is the index plus 1: hideout 6 uses
// ui_guildworld_7.
std::optional<SiegeTarget> HideoutTarget(int index) {
    AzitTable* record = Main::m_GameTableManager->Find_AZT_Table(index);
    if (!record) return std::nullopt;
    return SiegeTarget{
        .m_Index = record->m_Index,
        .m_Level = record->m_AzitMonsterLevel,
        .m_Name = &record->m_Name,
        .m_Picture = Format("ui_guildworld_{0}", record->m_Index + 1),
        .m_Reward = record->m_RewardRubyCnt,
        .m_Bonuses = std::array{record->m_MITDropBonus, record->m_GoldDropBonus, record->m_ExpBonus},
        .m_OwnerIndex = &record->m_OwnerClanIndex,
        .m_OwnerName = &record->m_OwnerClanName,
        .m_RegCount = &record->m_RegClanCnt,
        .m_OldOwnerName = &record->m_OldOwnerClanName,
    };
}

// The lambdas read Main's pointers when they are called, so this table can be built before the
// windows and the connection exist. Each price is a figure of the level record and a factor: a
// OneBattleGetGold of 500 makes an attack price of 5000. The shown and checked prices are separate
// entries and must be changed together to stay equal. The table command also stands twice, in
// m_Map, from which the map sends it, and in m_Commands. The numbers in m_EntrantRow are column
// positions in a reply row. kTestBossHP has one entry for each of the seven icons.
const SiegeMember kClanHideouts{
    .m_Map = {.m_Layout = "AzitMapWindow",
              .m_CloseId = 9501,
              .m_CountdownId = 9502,
              .m_TabId = 9510,
              .m_TabLabelId = 9511,
              .m_FirstIconId = 9520,
              .m_IconCount = AzitMapWindow::kIconCount,
              .m_TableCommand = "getazittableinfo"},
    .m_Detail = {.m_Layout = "AzitInfoWindow",
                 .m_Close = 6401,
                 .m_Picture = 6402,
                 .m_Area = 6403,
                 .m_Owner = 6404,
                 .m_OldOwner = 6405,
                 .m_RegCount = 6406,
                 .m_RubyRespawn = 6407,
                 .m_RubyReward = 6408,
                 .m_RegPrice = 6409,
                 .m_AttackPrice = 6410,
                 .m_State = 6411,
                 .m_Refresh = 6412,
                 .m_Register = 6413,
                 .m_Attack = 6414,
                 .m_TestAttack = 6415,
                 .m_ItemBonus = 6416,
                 .m_GoldBonus = 6417,
                 .m_ExpBonus = 6418,
                 .m_Grid = 6420,
                 .m_Row = 6499},
    .m_Result = {.m_Layout = "AzitResultWindow",
                 .m_Name = 6501,
                 .m_Back = 6511,
                 .m_Gauge = 6520,
                 .m_Percent = 6521,
                 .m_Share = 6502,
                 .m_Damage = 6503,
                 .m_HitPoints = 6522,
                 .m_Picture = 6504},
    .m_Commands = {.m_Table = "getazittableinfo",
                   .m_Info = "getazitinfo",
                   .m_Register = "regazitattack",
                   .m_Start = "startazit",
                   .m_Report = "reportreducehp",
                   .m_End = "endazit"},
    .m_Connection = []() -> ServerConnection& { return *Main::m_PHPServerLayer; },
    .m_Owner = SiegeOwner::Clan,
    .m_StageType = StageType::Azit,
    .m_FindTarget = HideoutTarget,
    .m_Prices = {.m_Currency = SiegeCurrency::Gold,
                 .m_RegShown = {Price::NextLevelNeedExp, 1},
                 .m_RegChecked = {Price::NextLevelNeedExp, 1},
                 .m_AttackShown = {Price::OneBattleGetGold, 10},
                 .m_AttackChecked = {Price::OneBattleGetGold, 10},
                 .m_RubyRespawn = {Price::MinExp, 3}},
    .m_Stage = {.m_Map = 15, .m_Group = 1000, .m_Level = 250},
    .m_DeckTitle = Text::TitleAzit,
    .m_DeckSubIndex = 0,
    .m_RegisterRefusals = RegisterRefusals(false),
    .m_StartRefusals = StartRefusals(),
    .m_EndRefusals = EndRefusals(false),
    .m_DetailRow = {},
    .m_EntrantRow = {.m_Index = 0,
                     .m_Name = 1,
                     .m_Master = 2,
                     .m_Level = 3,
                     .m_Point = 4,
                     .m_Members = 5,
                     .m_LeftHP = 6,
                     .m_MaxHP = 7,
                     .m_Attackers = 8},
    .m_StartRow = {},
    .m_EndRow = {},
    .m_BossSlot = &BattleManager::m_AzitBattleBoss,
    .m_CountsStarts = true,
    .m_MapWindow = []() -> SiegeMapWindow& { return *Main::m_AzitMapWindow; },
    .m_InfoWindow = []() -> SiegeInfoWindow& { return *Main::m_AzitInfoWindow; },
    .m_ResultWindow = []() -> SiegeResultWindow& { return *Main::m_AzitResultWindow; },
    .m_TestStageType = StageType::TestAzit,
    .m_TestDeckTitle = Text::TitleTestAzit,
    .m_TestBossHP = kTestBossHP,
};

}  // namespace crownlane
