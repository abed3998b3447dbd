#pragma once

#include <array>
#include <string>

#include "server/core/Stored.h"

namespace crownlane {
class GameTableManager;
class Random;
struct CharTable;
}  // namespace crownlane

namespace crownlane::server {

/// An owned hero.
struct Hero {
    static constexpr int kOptionCount = 4;
    /// No option, weapon or passive; an open rune slot without a rune.
    static constexpr int kNone = -1;
    static constexpr int kLockedSlot = -2;
    enum Lock { kFree, kLocked, kStored };

    /// At level 1, with one random option for every two grades.
    static Hero Born(const CharTable& kind, int grade, const GameTableManager& tables, Random& random);
    /// Replaces the options by `count` random ones of the kind's class.
    void RollOptions(int count, const GameTableManager& tables, Random& random);

    /// Its entry in the text of the heroes that a player shows, with the closing "|".
    std::string PackedText() const;

    int m_UniqueIndex = 0;
    int m_CharIndex = 0;
    int m_Exp = 0;
    int m_Grade = 1;
    std::array<int, kOptionCount> m_Options{kNone, kNone, kNone, kNone};
    std::array<int, kOptionCount> m_OptionValues{};
    int m_Lock = kFree;
    std::array<int, 5> m_Runes{kLockedSlot, kLockedSlot, kLockedSlot, kLockedSlot, kLockedSlot};
    /// Counts from 0; the client shows one more.
    int m_SkillLevel = 0;
    int m_Weapon = kNone;
    int m_Passive = kNone;
    int m_EnchantLevel = 0;
    STORED_FIELDS(Hero, m_UniqueIndex, m_CharIndex, m_Exp, m_Grade, m_Options, m_OptionValues, m_Lock, m_Runes,
                  m_SkillLevel, m_Weapon, m_Passive, m_EnchantLevel);
};

}  // namespace crownlane::server
