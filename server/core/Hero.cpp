/*
 * Makes new heroes, rolls their options from the buff table by the class of their kind, and writes
 * a hero as reply text.
 */
#include "server/core/Hero.h"

#include "base/Format.h"
#include "base/Random.h"
#include "server/core/Reply.h"
#include "tables/data/GameTableManager.h"

namespace crownlane::server {

Hero Hero::Born(const CharTable& kind, int grade, const GameTableManager& tables, Random& random) {
    Hero hero{.m_CharIndex = kind.m_Index, .m_Grade = grade};
    // Rounded up: grades 1 and 2 give one option, grade 3 gives two. The kind must be set by now,
    // as the roll looks up its class through m_CharIndex.
    hero.RollOptions((grade + 1) / 2, tables, random);
    return hero;
}

void Hero::RollOptions(int count, const GameTableManager& tables, Random& random) {
    const ArmyType army = Found(tables.Find_CHT_Table(m_CharIndex)).m_ArmyType;
    std::vector<const BuffTable*> offered;
    for (const BuffTable& option : tables.m_BUF) {
        if (option.m_isUse && option.m_ArmyType == army) offered.push_back(&option);
    }
    // Slots beyond the count, or all of them when nothing is offered, stay empty.
    m_Options.fill(kNone);
    m_OptionValues.fill(0);
    for (int slot = 0; slot < std::min(count, kOptionCount) && !offered.empty(); ++slot) {
        // A picked option stays on offer, so one hero may get it twice.
        const BuffTable& option = *random.Pick(offered);
        m_Options[slot] = option.m_BuffIndex;
        m_OptionValues[slot] = random.Range(option.m_RangeMin, option.m_RangeMax + 1);
    }
}

std::string Hero::PackedText() const {
    return Format("{0},{1},{2},{3},{4}|", WireText(std::array{m_UniqueIndex, m_CharIndex, m_Exp, m_Grade}),
                  WireText(m_Options), WireText(m_OptionValues), WireText(m_Runes),
                  WireText(std::array{m_SkillLevel, m_Weapon, m_Passive, m_EnchantLevel}));
}

}  // namespace crownlane::server
