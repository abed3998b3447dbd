/*
 * Works out figures and texts from table records for the making windows: how many of a recipe the
 * materials allow, the hit points of a costume level and the lines that describe buffs. The
 * functions keep no state.
 */
#include "items/equip/MakingCount.h"

#include <algorithm>

#include "base/Format.h"
#include "frame/Main.h"
#include "items/common/InLanguage.h"
#include "tables/data/GameTableManager.h"

namespace crownlane {

int CalculateMakingCnt(const MaterialMixTable& recipe) {
    constexpr int kMostAtOnce = 99'999;
    int count = kMostAtOnce;
    const GameTableManager& tables = *Main::m_GameTableManager;
    for (size_t i = 0; i < recipe.m_NeedItemsIndex.size() && i < recipe.m_NeedItemsCnt.size(); ++i) {
        const MaterialItemTable* item = tables.Find_MIT_Table(recipe.m_NeedItemsIndex[i]);
        // An unknown material does not limit the count, so a recipe with no known ones gives the
        // full 99,999, or 1 for equipment.
        if (!item) continue;
        const int need = recipe.m_NeedItemsCnt[i];
        // The scarcest material decides: 7 held at 3 each allow 2, 10 held at 2 each allow 5, so
        // the result is 2. A need of zero or less gives 0 and avoids dividing by zero.
        count = std::min(count, need > 0 ? item->m_CurCnt / need : 0);
    }
    if (recipe.m_iResultType == MaterialMixTable::kEquipment) count = std::min(count, 1);
    return std::max(count, 0);
}

std::int64_t CostumeHP(const CharLevelTable& level) {
    constexpr std::int64_t kSecondsOfHP = 60;
    // The 64-bit factor widens the product: 40,000,000 gives 2,400,000,000, which would not fit in
    // 32 bits.
    return level.m_iNextLevelNeedExp * kSecondsOfHP;
}

std::vector<std::string> BuffLines(const MaterialMixTable& recipe, std::string_view prefix, size_t most) {
    std::vector<std::string> lines;
    for (const MaterialMixTable::BuffInfo& buff : recipe.m_BuffInfo) {
        // The limit counts lines written, so a buff without a record does not use up a place.
        if (lines.size() >= most) break;
        const BuffTable* record = Main::m_GameTableManager->Find_BUF_Table(buff.m_BuffIndex);
        if (record)
            lines.push_back(std::string(prefix) + Format(InLanguage(record->m_BuffDisplayText), buff.m_EffectValue));
    }
    return lines;
}

}  // namespace crownlane
