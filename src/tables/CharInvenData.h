#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "tables/data/DeckRules.h"

namespace crownlane {

class ReplyRow;
struct CharTable;
struct PetTable;

/// One owned hero, or any other unit that can fight.
struct CharInvenData {
    static constexpr int kOptionCount = 4;
    static constexpr int kRuneSlotCount = 5;
    /// No option, weapon or passive; an open rune slot without a rune.
    static constexpr int kNone = -1;
    static constexpr int kLockedRuneSlot = -2;
    static constexpr float kUnlimitedLifeTime = 9999999;
    /// The values of `m_isLock`.
    enum Lock { kFree, kLocked, kStored };

    using Options = std::array<int, kOptionCount>;
    using Runes = std::array<int, kRuneSlotCount>;
    static constexpr Options kNoOptions{kNone, kNone, kNone, kNone};
    static constexpr Runes kLockedRunes{kLockedRuneSlot, kLockedRuneSlot, kLockedRuneSlot, kLockedRuneSlot,
                                        kLockedRuneSlot};

    // Each reads the list in one field of a reply. What a short list lacks keeps its default.
    static Options ReadOptionIndexes(const ReplyRow& row, size_t field);
    static Options ReadOptionValues(const ReplyRow& row, size_t field);
    /// Reads a `RuneSlotString`.
    static Runes ReadRunes(const ReplyRow& row, size_t field);

    int m_CharIndex = 0;
    /// The server's id of this hero, unique within its account.
    int m_UniqueIndex = 0;
    int m_CurExp = 0;
    int m_CurGrade = 0;
    Options m_BuffIndex = kNoOptions;
    Options m_BuffValue{};
    int m_SkillLevel = 0;
    /// A position in SWT.
    int m_SpecialWeaponIndex = kNone;
    /// The battle point, as the roster last worked it out.
    int m_CurBP = 0;
    int m_isLock = kFree;
    /// Positions in RNT.
    Runes m_RuneIndexes = kLockedRunes;
    /// A position in PSV.
    int m_PassiveIndex = kNone;
    int m_EnchantLevel = 0;
    CharTable* pCHT = nullptr;
    PetTable* m_pPET = nullptr;
    /// How near the options are to their best, in percent.
    float m_Percent = 0;
    std::int64_t m_SortPoint = 0;
    /// Seconds that it stays in a battle.
    float m_LifeTime = kUnlimitedLifeTime;
    float m_SkillMultiple = 0;
};

/// Heroes are shared: a sold one may still be on a card, or in a battle.
using HeroPtr = std::shared_ptr<CharInvenData>;

/// A slot without a hero is null.
using Party = std::array<HeroPtr, kPartySize>;

/// A hero's five rune slots as the server writes them, slot 0 first, joined by ",": a position in RNT, -1 for an
/// open slot, -2 for a locked one. What a short text lacks stays locked.
struct RuneSlotString {
    static CharInvenData::Runes Read(const ReplyRow& row, size_t field);
};

}  // namespace crownlane
