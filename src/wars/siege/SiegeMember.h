#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "net/Refusals.h"
#include "tables/data/StageType.h"
#include "tables/data/TableTypes.h"
#include "wars/siege/SiegeMapWindow.h"

namespace crownlane {

class BattleManager;
class Heron;
class ServerConnection;
class SiegeInfoWindow;
class SiegeResultWindow;
struct CharLevelTable;

/// Who holds a siege's targets and registers for them.
enum class SiegeOwner {
    /// A clan, registered by its master or co-master.
    Clan,
    /// A player alone.
    User,
};

/// A target of any siege, as the pattern reads and writes it: the figures of its record, and its holder's fields.
struct SiegeTarget {
    int m_Index = 0;
    int m_Level = 0;
    const LocalText* m_Name = nullptr;
    std::string m_Picture;
    /// The rubies that the holder earns.
    int m_Reward = 0;
    /// Item drop, gold drop and experience while held; none for a member whose layout has no such labels.
    std::optional<std::array<int, 3>> m_Bonuses;
    // The holder, as the server last said; -1 for none.
    int* m_OwnerIndex = nullptr;
    std::string* m_OwnerName = nullptr;
    int* m_RegCount = nullptr;
    std::string* m_OldOwnerName = nullptr;
    /// The holder's world, for the wars between servers.
    int* m_OwnerServer = nullptr;
};

/// A price read off the level record at the target's level.
struct SiegePrice {
    enum class Figure { None, NextLevelNeedExp, OneBattleGetGold, MinExp, Fixed };
    Figure m_Figure = Figure::None;
    /// The figure's multiple; for `Fixed`, the price itself.
    int m_Times = 1;
};
std::int64_t PriceOf(const SiegePrice& price, const CharLevelTable* level);

enum class SiegeCurrency { Gold, Ruby };

struct SiegePrices {
    SiegeCurrency m_Currency = SiegeCurrency::Gold;
    /// What the registration label shows, and what the client checks before it registers.
    SiegePrice m_RegShown;
    SiegePrice m_RegChecked;
    /// What the attack label shows, and what the deck window's gate checks.
    SiegePrice m_AttackShown;
    SiegePrice m_AttackChecked;
    /// The figure beside the reward, `m_RubyRespawnTimeLabel`.
    SiegePrice m_RubyRespawn;
};

/// The ids of the detail window's layout; 0 for a widget the member has not.
struct SiegeDetailIds {
    const char* m_Layout;
    int m_Close, m_Picture, m_Area, m_Owner, m_OldOwner, m_RegCount, m_RubyRespawn, m_RubyReward;
    int m_RegPrice, m_AttackPrice, m_State, m_Refresh, m_Register, m_Attack, m_TestAttack;
    int m_ItemBonus, m_GoldBonus, m_ExpBonus;
    int m_Grid;
    /// The registered row's template, hidden at set-up.
    int m_Row;
};

/// The ids of the result window's layout; 0 for a widget the member has not.
struct SiegeResultIds {
    const char* m_Layout;
    int m_Name, m_Back, m_Gauge, m_Percent, m_Share, m_Damage, m_HitPoints;
    /// The target's picture.
    int m_Picture = 0;
    /// Whether this battle took the target.
    int m_Outcome = 0;
};

struct SiegeCommands {
    const char* m_Table;
    const char* m_Info;
    const char* m_Register;
    const char* m_Start;
    const char* m_Report;
    const char* m_End;
};

/// Where the fields of the detail reply's first row stand; -1 for none.
struct SiegeDetailRow {
    int m_Target = 0, m_State = 1, m_Start = 2, m_End = 3;
    int m_OwnerIndex = 4, m_OwnerName = 5, m_RegCount = 6, m_OldOwner = 7, m_OwnerServer = -1;
};

/// Where the fields of a registered entrant's row stand; -1 for none.
struct SiegeEntrantRow {
    int m_Index = -1, m_ID = -1, m_Name = -1, m_Master = -1, m_Level = -1, m_Point = -1, m_Members = -1;
    int m_LeftHP = -1, m_MaxHP = -1, m_Attackers = -1, m_Attacks = -1, m_Wins = -1, m_Server = -1, m_Entry = -1;
};

/// Where the fields of the start and end replies' rows stand; -1 for none.
struct SiegeStartRow {
    int m_StartCount = 1, m_Purse = 2, m_MaxHP = 3;
};
struct SiegeEndRow {
    int m_StartCount = 1, m_Left = 2, m_Max = 3, m_Target = 4, m_Conquest = 5, m_Damage = 6;
};

/// The battle's stage descriptor.
struct SiegeStage {
    int m_Map = 0;
    int m_Group = 0;
    int m_Level = 0;
};

/// Everything one siege differs in. The pattern's windows read it; a member is a table and a few thin classes.
struct SiegeMember {
    SiegeMapMember m_Map;
    SiegeDetailIds m_Detail;
    SiegeResultIds m_Result;
    SiegeCommands m_Commands;
    /// The connection of the six siege commands.
    ServerConnection& (*m_Connection)();
    SiegeOwner m_Owner;
    StageType m_StageType;
    /// The target of an index in the member's table; none when it has no record.
    std::optional<SiegeTarget> (*m_FindTarget)(int index);
    SiegePrices m_Prices;
    SiegeStage m_Stage;
    int m_DeckTitle;
    /// The deck window's sub-index.
    int m_DeckSubIndex;
    std::span<const RefusalText> m_RegisterRefusals;
    std::span<const RefusalText> m_StartRefusals;
    std::span<const RefusalText> m_EndRefusals;
    SiegeDetailRow m_DetailRow;
    SiegeEntrantRow m_EntrantRow;
    SiegeStartRow m_StartRow;
    SiegeEndRow m_EndRow;
    /// The end-line boss of this member's battles.
    Heron* BattleManager::*m_BossSlot;
    /// Whether the start and end replies carry the start count, so that a refused end counts on the client too.
    bool m_CountsStarts;
    // The windows of the member.
    SiegeMapWindow& (*m_MapWindow)();
    SiegeInfoWindow& (*m_InfoWindow)();
    SiegeResultWindow& (*m_ResultWindow)();
    /// The practice battle: its stage type, deck title and bosses' hit points by target; empty for none.
    StageType m_TestStageType = StageType::Normal;
    int m_TestDeckTitle = 0;
    std::span<const std::int64_t> m_TestBossHP;
    /// What a target that fell to the player looks like in the result, when it takes its holder's look; null when its
    /// picture never changes hands.
    std::string (*m_TakenPicture)() = nullptr;
};

/// The boss of a practice battle against target `index`: 0 beyond the table.
std::int64_t TestBossHP(const SiegeMember& member, int index);

}  // namespace crownlane
