#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "server/core/Stored.h"

namespace crownlane::server {

/// A registration of an entrant that a signed-in player stands behind: his clan, or himself. Those of wholly seeded
/// entrants follow from the seed and the clock and are not stored.
struct WarEntry {
    /// The entrant: a clan or a player of that world.
    int m_Server = -1;
    int m_Entrant = 0;
    int m_Battle = 0;
    int m_Target = -1;
    /// What the entrant's own attacks took of its boss in that battle.
    std::int64_t m_Damage = 0;
    int m_Attacks = 0;
    /// Who registered, and whether he has paid the fee yet.
    int m_Registrar = 0;
    bool m_Paid = false;
    STORED_FIELDS(WarEntry, m_Server, m_Entrant, m_Battle, m_Target, m_Damage, m_Attacks, m_Registrar, m_Paid);
};

/// Who holds a target, the battle that gave it to him, and whom it was taken from.
struct WarHold {
    int m_Server = -1;
    int m_Entrant = -1;
    std::string m_Name;
    int m_Battle = 0;
    std::string m_Previous;
    STORED_FIELDS(WarHold, m_Server, m_Entrant, m_Name, m_Battle, m_Previous);
};

/// One war: its targets' holders by target index, and the registrations.
struct War {
    std::vector<WarHold> m_Holds;
    std::vector<WarEntry> m_Entries;
    /// The world that won the last battle that is over, and that battle; -1 and 0 for none yet.
    int m_LastWinner = -1;
    int m_WinnerBattle = 0;
    /// The board's first holders are placed once.
    bool m_Founded = false;
    STORED_FIELDS(War, m_Holds, m_Entries, m_LastWinner, m_WinnerBattle, m_Founded);
};

/// What the six worlds share: the cross-server clan battle and the 5-win board.
struct Wars {
    War m_Clans;
    War m_Board;
    STORED_FIELDS(Wars, m_Clans, m_Board);
};

}  // namespace crownlane::server
