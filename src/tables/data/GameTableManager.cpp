/*
 * Fills the game tables in two stages and answers the lookups that take more than a key or a
 * position. The constructor loads the few tables needed early, and `LoadGameTable` adds its own
 * list once. The lookups scan a table in file order and hand out pointers to the shared, mutable
 * records, even from a const manager. The `Load...ServerData` methods write the account's state
 * into those same records, so the tables they change have to be loaded first.
 */
#include "tables/data/GameTableManager.h"

#include <algorithm>
#include <limits>

#include "base/Numbers.h"
#include "base/Random.h"
#include "tables/data/GameTableFile.h"
#include "tables/data/TableStateString.h"

namespace crownlane {
namespace {

// The type is compared as well as the position. Every class but the princess and Rovoduvad, the
// pet included, is matched against `kEquipment`.
bool FitsSlot(const MaterialMixTable& recipe, ArmyType armyType, int slot) {
    const int resultType = armyType == ArmyType::Princess    ? MaterialMixTable::kDress
                           : armyType == ArmyType::Rovoduvad ? MaterialMixTable::kRovoduvadCostume
                                                             : MaterialMixTable::kEquipment;
    return recipe.m_iResultType == resultType && recipe.m_Armor_Pos == GameTableManager::GetArmorPos(armyType, slot);
}

// Gives 0 when no recipe has this type, which a caller can't tell from a highest tier of 0.
int HighestTier(const Table<MaterialMixTable>& recipes, int resultType) {
    int highest = 0;
    for (const MaterialMixTable& recipe : recipes) {
        if (recipe.m_iResultType == resultType) highest = std::max(highest, recipe.m_ArrayIndex);
    }
    return highest;
}

// Serves both the weapon and the rune steps. Grade and enchant must both match exactly; there is
// no fallback to a nearby step.
EnchantPercentTable* FindEnchantStep(const Table<EnchantPercentTable>& steps, int grade, int enchant) {
    return steps.FindIf([&](const auto& step) { return step.m_iGrade == grade && step.m_iEnchant == enchant; });
}

}  // namespace

// The loaders find their files through `m_ContentFolder`, so it is set before the first of them
// runs. If one throws, no manager comes into being.
GameTableManager::GameTableManager(std::filesystem::path contentFolder) : m_ContentFolder(std::move(contentFolder)) {
    m_SDT = Load_SDT_CSVFile("GameTable/SDT");
    m_SKT = Load_SKT_CSVFile("GameTable/SKT");
    m_LVT = Load_LVT_CSVFile("GameTable/LVT");
    m_FAT = Load_FAT_CSVFile("GameTable/FAT");
    m_LVB = Load_LVB_CSVFile("GameTable/LVB");
}

GameTableManager::~GameTableManager() = default;

void GameTableManager::LoadGameTable(int language, Random& random) {
    // A second load would assign new tables over records that others point to and lose the state
    // written into them from the login reply.
    if (m_isGameTableLoaded) return;
    m_CHT = Load_CHT_CSVFile("GameTable/CHT");
    m_MIT = Load_MIT_CSVFile("GameTable/MIT");
    m_MIX = Load_MIX_CSVFile("GameTable/MIX");
    m_BUF = Load_BUF_CSVFile("GameTable/BUF");
    m_WMT = Load_WMT_CSVFile("GameTable/WMT");
    // Has to stay below the WMT line. LVT, which some of the later loaders need, is there since
    // the constructor.
    m_SST = Load_SST_CSVFile("GameTable/SST", language);
    m_ACV = Load_ACV_CSVFile("GameTable/ACV");
    m_SHT = Load_SHT_CSVFile("GameTable/SHT");
    m_CTT = Load_CTT_CSVFile("GameTable/CTT", language, random);
    m_SUT = Load_SUT_CSVFile("GameTable/SUT");
    m_MGT = Load_MGT_CSVFile("GameTable/MGT");
    m_PST = Load_PST_CSVFile("GameTable/PST");
    m_AZT = Load_AZT_CSVFile("GameTable/AZT");
    m_RBT = Load_RBT_CSVFile("GameTable/RBT");
    m_SQT = Load_SQT_CSVFile("GameTable/SQT");
    m_TKT = Load_TKT_CSVFile("GameTable/TKT");
    m_DRT = Load_DRT_CSVFile("GameTable/DRT");
    m_RNT = Load_RNT_CSVFile("GameTable/RNT");
    m_SLU = Load_SLU_CSVFile("GameTable/SLU");
    m_SWT = Load_SWT_CSVFile("GameTable/SWT");
    m_SBT = Load_SBT_CSVFile("GameTable/SBT");
    m_PET = Load_PET_CSVFile("GameTable/PET");
    m_PLT = Load_PLT_CSVFile("GameTable/PLT");
    m_PAZ = Load_PAZ_CSVFile("GameTable/PAZ");
    m_SFB = Load_SFB_CSVFile("GameTable/SFB");
    m_REP = Load_REP_CSVFile("GameTable/REP");
    m_WEP = Load_WEP_CSVFile("GameTable/WEP");
    m_DQT = Load_DQT_CSVFile("GameTable/DQT");
    m_TST = Load_TST_CSVFile("GameTable/TST");
    m_PSV = Load_PSV_CSVFile("GameTable/PSV");
    m_GBT = Load_GBT_CSVFile("GameTable/GBT");
    m_GST = Load_GST_CSVFile("GameTable/GST");
    m_WBT = Load_WBT_CSVFile("GameTable/WBT0");
    // Set last, so that a loader that throws leaves it false and the next call starts again from
    // the first table.
    m_isGameTableLoaded = true;
}

// Shares the loaded flag with the other overload: whichever completes first settles the language
// for good. The random source is passed on to the CTT loader alone.
void GameTableManager::LoadGameTable() {
    Random random(0);
    LoadGameTable(kEnglishColumn, random);
}

GameTableFile GameTableManager::Open(std::string_view file) const { return GameTableFile::Open(m_ContentFolder, file); }

CharTable* GameTableManager::Find_Default7Grade_CHT_Table(int index) const {
    return m_CHT.FindIf([&](const CharTable& kind) { return kind.m_DefaultGradeUpCHTIndex == index; });
}

// Takes the enchant level that is wanted, not the one the weapon has now. Null means that the
// category has no such level, as when the weapon is at its highest.
SpecialWeaponTable* GameTableManager::Find_NextEnchat_SWT_Table(int category, int enchant) const {
    return m_SWT.FindIf(
        [&](const auto& weapon) { return weapon.m_iCategory == category && weapon.m_iEnchant == enchant; });
}

WeaponEnchantPercentTable* GameTableManager::Find_WEP_Table(int grade, int enchant) const {
    return FindEnchantStep(m_WEP, grade, enchant);
}

// Several runes can share an effect; this gives the first in file order, whatever its grade and
// enchant level.
RuneTable* GameTableManager::Find_RNT_Table_EffectIndex(RuneBuffArrayType effect) const {
    return m_RNT.FindIf([&](const RuneTable& rune) { return rune.RuneEffects == effect; });
}

// As with weapons, `enchant` is the level looked for. Effect and grade stay fixed, so the result
// is the same kind of rune at another level.
RuneTable* GameTableManager::Find_NextEnchat_RNT_Table(RuneBuffArrayType effect, int grade, int enchant) const {
    return m_RNT.FindIf([&](const RuneTable& rune) {
        return rune.RuneEffects == effect && rune.RuneGrade == grade && rune.iEnchant == enchant;
    });
}

RuneEnchantPercentTable* GameTableManager::Find_REP_Table(int grade, int enchant) const {
    return FindEnchantStep(m_REP, grade, enchant);
}

PetTable* GameTableManager::Find_PET_Table_Category(int category, int level) const {
    return m_PET.FindIf([&](const PetTable& pet) { return pet.m_Category == category && pet.m_Level == level; });
}

FarmTable* GameTableManager::Find_FAT_Table_by_MITIndex(int seedItem) const {
    return m_FAT.FindIf([&](const FarmTable& plant) { return plant.MITIndex == seedItem; });
}

SoundDataTable* GameTableManager::Find_SDT_Table(std::string_view soundFileName) const {
    return m_SDT.FindIf([&](const SoundDataTable& sound) { return sound.m_SoundFileName == soundFileName; });
}

ObjTable* GameTableManager::Find_OBJ_Table(std::string_view typeName, int subIndex) const {
    return m_OBJ.FindIf(
        [&](const auto& object) { return object.m_ObjTypeName == typeName && object.m_SubIndex == subIndex; });
}

// Each of the four classes has a block of ten positions that starts at ten times its enum value:
// value 2 with slot 3 gives 23. A slot outside 0 to 9 would land in another class's block, and
// renumbering the enum would break the match with the recipes' positions. The other three ignore
// `slot`.
int GameTableManager::GetArmorPos(ArmyType armyType, int slot) {
    constexpr int kPositionsPerClass = 10;
    switch (armyType) {
        case ArmyType::Knight:
        case ArmyType::Archer:
        case ArmyType::Magician:
        case ArmyType::Healer: return static_cast<int>(armyType) * kPositionsPerClass + slot;
        case ArmyType::Pet: return 35;
        case ArmyType::Princess: return 40;
        case ArmyType::Rovoduvad: return 50;
    }
    return 0;
}

// `m_isHave` keeps the flags of both sides in one row, the allies' groups first: group 2 of the
// other side is at 2 + `kGroupsPerSide`. An index outside the row counts as not owned.
MaterialMixTable* GameTableManager::Find_PartMaxMIX_Table(bool isAlly, int group, ArmyType armyType, int slot) const {
    const int owner = isAlly ? group : group + MaterialMixTable::kGroupsPerSide;
    return FindBestPiece(armyType, slot, [owner](const MaterialMixTable& recipe) {
        return InRange(owner, recipe.m_isHave) && recipe.m_isHave[owner];
    });
}

MaterialMixTable* GameTableManager::FindBestPiece(ArmyType armyType, int slot,
                                                  const std::function<bool(const MaterialMixTable&)>& owns) const {
    MaterialMixTable* best = nullptr;
    for (MaterialMixTable& recipe : m_MIX) {
        if (!FitsSlot(recipe, armyType, slot) || !owns(recipe)) continue;
        // Starting from -1 lets a piece of tier 0 win over none. Of equal tiers the first in the
        // file stays: tiers 0, 3, 3 give the earlier 3. With nothing owned the result is null.
        if (recipe.m_ArrayIndex > (best ? best->m_ArrayIndex : -1)) best = &recipe;
    }
    return best;
}

// The caller passes the tier it wants, such as one above or below the current one. Ownership plays
// no part, and null means that the slot has no such tier.
MaterialMixTable* GameTableManager::Find_NextOrPreMIX_Table(ArmyType armyType, int slot, int arrayIndex) const {
    return m_MIX.FindIf(
        [&](const auto& recipe) { return recipe.m_ArrayIndex == arrayIndex && FitsSlot(recipe, armyType, slot); });
}

// Goes over all dresses, owned or not, unlike `Find_PartMaxMIX_Table`.
int GameTableManager::Find_MIX_MaxDressArrayIndex() const { return HighestTier(m_MIX, MaterialMixTable::kDress); }

int GameTableManager::Find_MIX_MaxRovoduvadArrayIndex() const {
    return HighestTier(m_MIX, MaterialMixTable::kRovoduvadCostume);
}

// A step's price is for leaving its level, so the target's own step is not counted: from 3 to 6
// adds the steps of levels 3, 4 and 5. A target at or below the current level costs 0, and a level
// without a record adds nothing.
std::int64_t GameTableManager::Get_SLU_NeedPrice(int curLevel, int targetLevel) const {
    std::int64_t price = 0;
    for (const SkillLevelUpTable& step : m_SLU) {
        // Prices are never below 0, and the dearest ones hold the sum at the largest price there is.
        if (step.m_iLevel >= curLevel && step.m_iLevel < targetLevel) {
            price += std::min(step.m_LevelUpPrice, std::numeric_limits<std::int64_t>::max() - price);
        }
    }
    return price;
}

// Draws from a list of lots in which a weapon of the common type stands 31 times and any other
// once: with one of each in range, 31 of the 32 lots are the common one. Both grade bounds are
// inclusive. Null when no weapon fits, which is also so while `m_WPT` is empty; `LoadGameTable`
// does not fill it.
WeaponTable* GameTableManager::GetRandomItem_Grade(int minGrade, int maxGrade, Random& random) const {
    constexpr int kCommonType = 3;
    constexpr std::size_t kCommonWeight = 31;
    std::vector<WeaponTable*> lots;
    for (WeaponTable& weapon : m_WPT) {
        if (weapon.weapon_lv < minGrade || weapon.weapon_lv > maxGrade) continue;
        lots.insert(lots.end(), weapon.weapon_type == kCommonType ? kCommonWeight : 1, &weapon);
    }
    return lots.empty() ? nullptr : random.Pick(lots);
}

void GameTableManager::LoadEliteDungeonEnterStateServerData(std::string_view text) {
    ApplyTableStateString(m_WMT, &WorldMapTable::m_TodayEliteDungeonEnterCnt, text);
}

void GameTableManager::LoadEliteDungeonResetStateServerData(std::string_view text) {
    ApplyTableStateString(m_WMT, &WorldMapTable::m_TodayEliteDungeonResetCnt, text);
}

void GameTableManager::LoadCharCardStateServerData(std::string_view text) {
    ApplyTableStateString(m_CHT, &CharTable::m_CharCardCnt, text);
}

void GameTableManager::LoadRuneValueServerData(std::string_view text) {
    int position = 0;
    for (const std::string_view element : Split(text, '|')) {
        // The position moves on for every element, even one that is no number, so the later values
        // keep their places: "12|x|7" sets the runes at 0 and 2 and leaves the one at 1 with its
        // packaged value. Elements without a rune are passed over.
        RuneTable* rune = m_RNT.At(position++);
        const auto value = ParseFloat(element);
        if (rune && value) rune->RuneEffectsValue = *value;
    }
}

}  // namespace crownlane
