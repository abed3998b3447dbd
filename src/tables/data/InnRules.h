#pragma once

#include <optional>

#include "tables/data/GameTableManager.h"

namespace crownlane {

// Prices and limits of the inn and the deck window, which the client and the server both apply.

inline constexpr int kMaxInnExpansions = 20;
/// In rubies.
constexpr int InnExpansionPrice(int expansionsBought) { return 1000 * (expansionsBought + 1); }

inline constexpr int kEliteResetsPerDay = 5;
inline constexpr int kEliteResetRubies = 1000;

/// Skill levels count from 0, and stay below this.
inline constexpr int kSkillLevelLimit = 100;

/// Heroes born below this grade have no passive.
inline constexpr int kFirstPassiveGrade = 6;
inline constexpr int kPassiveOpenRubies = 100;
/// What a missing card piece costs when a passive is reset.
inline constexpr int kRubiesPerResetPiece = 500;

struct PassiveResetCost {
    /// The kind whose card pieces pay.
    int m_CardIndex = 0;
    int m_Pieces = 0;
};

/// Nothing for a kind whose passive cannot be reset.
inline std::optional<PassiveResetCost> PassiveResetCostOf(const CharTable& kind, const GameTableManager& tables) {
    if (kind.m_DefaultGrade == 7) return PassiveResetCost{kind.m_Index, 10};
    const CharTable* origin = kind.m_DefaultGrade == 8 ? tables.Find_Default7Grade_CHT_Table(kind.m_Index) : nullptr;
    if (origin) return PassiveResetCost{origin->m_Index, 20};
    return std::nullopt;
}

}  // namespace crownlane
