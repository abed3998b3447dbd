/*
 * Fields both sides of a battle, unit by unit, in routines that the room's routine awaits. Units
 * go through Add, which passes over a null record, so a missing hero, pet or table entry leaves a
 * gap. The ally party and PvP teams come in whole during READY; waves come during PLAYING, most of
 * them picked by how far the allies' front line has got. m_SpawnedAlly and m_SpawnedEnemyEnd tell
 * Play when a side is complete, and m_LastSpawnLine keeps a numbered wave from coming twice.
 */
#include <algorithm>

#include "base/Numbers.h"
#include "battle/field/BattleManager.h"
#include "battle/hud/StageWindowManager.h"
#include "battle/stage/Stage.h"
#include "battle/stage/Waves.h"
#include "battle/unit/Heron.h"
#include "frame/Main.h"
#include "tables/CharacterManager.h"
#include "tables/data/GameTableManager.h"

namespace crownlane {
namespace {

// The intro battle lends the player a party and a dress, and ends with the villain.
constexpr std::array kIntroHeroes{157, 105, 41, 100};
constexpr int kIntroHeroExp = 57767;
constexpr int kIntroHeroGrade = 5;
constexpr int kIntroDress = 92;
constexpr int kIntroBoss = 155;
constexpr int kFirstTip = 0;

/// In this area every monster that has a skill is the same one.
constexpr int kUsurpedArea = 39;
constexpr int kUsurper = 156;

constexpr int kInfinityMinion = 128;
constexpr int kInfinityMinionsPerWave = 4;

/// Null when there is no such character.
HeroPtr NewRecord(int charIndex, int exp = 0) {
    CharTable* kind = Main::m_GameTableManager->Find_CHT_Table(charIndex);
    if (!kind) return nullptr;
    return std::make_shared<CharInvenData>(
        CharInvenData{.m_CharIndex = charIndex, .m_UniqueIndex = -1, .m_CurExp = exp, .pCHT = kind});
}

Heron* Add(const HeroPtr& record, bool isAlly, int group, bool isEndLine = false) {
    return record && record->pCHT ? &Main::m_BattleManager->AddChar(record, isAlly, group, isEndLine) : nullptr;
}

// The place must lie within kIntroHeroes, which holds 4, so kHeroesPerGroup may not exceed that.
HeroPtr IntroHero(int place) {
    HeroPtr hero = NewRecord(kIntroHeroes[place], kIntroHeroExp);
    if (hero) hero->m_CurGrade = kIntroHeroGrade;
    return hero;
}

/// A group fields each kind of hero once.
HeroPtr FieldedHero(bool isAlly, int group, int place) {
    const BattleManager::Heroes heroes = Main::m_BattleManager->GroupHeroes(isAlly, group);
    const HeroPtr& hero = heroes[place];
    // In a party of 105, 41, 105 the third place finds its kind among the first two and stays
    // empty. Empty places are skipped in the comparison.
    const auto isSameKind = [&hero](const HeroPtr& other) { return other && other->m_CharIndex == hero->m_CharIndex; };
    return hero && std::ranges::none_of(heroes.first(place), isSameKind) ? hero : nullptr;
}

HeroPtr PetRecord(bool isAlly, int group) {
    const BattleManager& battle = *Main::m_BattleManager;
    const BattleManager::GroupInfo& fielder = battle.m_GroupInfo[GroupSlot(isAlly, group)];
    PetTable* pet = Main::m_GameTableManager->Find_PET_Table(fielder.m_PetIndex);
    HeroPtr record = pet ? NewRecord(pet->m_iCHT_Index, ToInt(fielder.m_PetExp)) : nullptr;
    if (record) record->m_pPET = pet;
    return record;
}

const MaterialMixTable* BestDress(bool isAlly, int group) {
    return Main::m_GameTableManager->Find_PartMaxMIX_Table(isAlly, group, ArmyType::Princess, 0);
}

int WaveAt(float frontLine, StageType type) {
    // At 1500 a short lane gives 1500 / 500 - 1 = 2. At 0 it gives -1, which SpawnLine ignores, so
    // the first wave waits until the party has advanced.
    const bool isShortLane = type == StageType::Raid || type == StageType::DayDungeon || type == StageType::RubyDungeon;
    return isShortLane ? ToInt(frontLine / 500) - 1 : LongLaneWave(frontLine);
}

}  // namespace

// At 3800 this gives 2. At 0 it gives 0, so the first wave comes as soon as the front line is not
// negative.
int LongLaneWave(float frontLine) { return ToInt(frontLine / 1900); }

Routine Stage::SpawnAllyGroup() {
    StageWindowManager& display = *Main::m_StageWindowManager;
    for (int group = 0; group < Main::m_BattleManager->m_AllyGroupCnt; ++group) {
        for (int place = 0; place < kHeroesPerGroup; ++place) {
            Heron* unit = Add(IsIntroBattle() ? IntroHero(place) : FieldedHero(true, group, place), true, group);
            // Empty places are linked as well, with null. Slots run on across groups: place 0 of
            // group 1 is slot kHeroesPerGroup.
            display.LinkAllySkillBtn(unit, group * kHeroesPerGroup + place);
            display.LinkAllyStateWindow(unit, group * kHeroesPerGroup + place);
            if (group == 0 && Mode().m_LinkResultCard) Mode().m_LinkResultCard(unit, place);
            if (unit) co_await Seconds(0.5f);
        }
        if (!IsDuel(m_StageType)) SpawnPrincess(group);
        // Ally pets join group 0, whichever group brings them; enemy pets join their own.
        Add(PetRecord(true, group), true, 0);
    }
    m_SpawnedAlly = true;
}

void Stage::SpawnPrincess(int group) const {
    const GameTableManager& tables = *Main::m_GameTableManager;
    // The skill comes from the group's best dress, while the unit added below follows the chosen
    // costume. That unit comes once, for group 0, and not in the intro battle.
    Main::m_StageWindowManager->InitAllyPrincessSkill(
        IsIntroBattle() ? tables.Find_MIX_Table(kIntroDress) : BestDress(true, group), group);
    if (group != 0 || IsIntroBattle()) return;
    const MaterialMixTable* worn = tables.Find_MIX_Table(Main::m_CharacterManager->m_CurPrincessCostumIndex);
    if (worn) Add(NewRecord(worn->m_iResultTypeArryIndex), true, 0);
}

Routine Stage::SpawnEnemy() {
    if (IsIntroBattle() && std::exchange(tipShowOnce, false)) Main::m_StageWindowManager->ShowIntroTip(kFirstTip);
    const MonsterGroupTable* group = Main::m_GameTableManager->Find_MGT_Table(GetCurStageTable().m_iMGT_Index);
    // A party that marches past the last wave before it comes still meets it: that wave holds the boss.
    const int lastLine = group ? static_cast<int>(group->m_MonsterLines.size()) - 1 : 0;
    co_await SpawnLine(std::min(WaveAt(Main::m_BattleManager->m_fCurAllyFrontLine, m_StageType), lastLine), true);
}

Routine Stage::SpawnTestTowerEnemy() {
    // No cap here: a front line beyond the last wave makes SpawnLine end the spawning.
    co_await SpawnLine(LongLaneWave(Main::m_BattleManager->m_fCurAllyFrontLine), false);
}

Routine Stage::SpawnLine(int line, bool replaces) {
    // Play asks again on later passes, so a wave already sent must be turned away. Waves skipped
    // by a fast advance are not sent afterwards.
    if (line <= m_LastSpawnLine) co_return;
    m_LastSpawnLine = line;
    const MonsterGroupTable* group = Main::m_GameTableManager->Find_MGT_Table(GetCurStageTable().m_iMGT_Index);
    if (!group || !InRange(line, group->m_MonsterLines) || group->m_MonsterLines[line].m_MonsterIndexes.empty()) {
        m_SpawnedEnemyEnd = true;
        co_return;
    }

    StageWindowManager& display = *Main::m_StageWindowManager;
    const MGTLine& wave = group->m_MonsterLines[line];
    display.ShowWave(line + 1);
    for (const int charIndex : wave.m_MonsterIndexes) {
        co_await Seconds(0.5f);
        // The exchange is reached just on an end line, so earlier waves do not use up the battle's
        // one warning.
        if (wave.m_isEndLine && !std::exchange(m_isShowWarning, true)) {
            display.OpenBossWarning();
            co_await Seconds(3.2f);
            display.CloseBossWarning();
        }
        // Time may have run out meanwhile.
        if (m_RoomState != GAMEROOMSTATE::PLAYING) co_return;
        const int kind = replaces ? ReplaceMonster(charIndex, wave.m_isEndLine) : charIndex;
        Add(NewRecord(kind), false, 0, wave.m_isEndLine);
    }
    // A wave that is not an end line leaves the spawning open, so an empty field between waves is
    // no win.
    m_SpawnedEnemyEnd = wave.m_isEndLine;
}

int Stage::ReplaceMonster(int charIndex, bool isEndLine) {
    // The order decides: a mode's own boss takes the place of any monster, while the later rules
    // apply to monsters with a skill.
    if (Mode().m_BossCharIndex) return Mode().m_BossCharIndex();
    const CharTable* kind = Main::m_GameTableManager->Find_CHT_Table(charIndex);
    if (!kind || !kind->HasSkill()) return charIndex;
    if (m_StageType == StageType::Normal && GetCurStageTable().m_Floor / kStagesPerArea == kUsurpedArea)
        return kUsurper;
    return IsIntroBattle() && isEndLine ? kIntroBoss : charIndex;
}

Routine Stage::SpawnPVPEnemyGroup() {
    StageWindowManager& display = *Main::m_StageWindowManager;
    for (int group = 0; group < Main::m_BattleManager->m_EnemyGroupCnt; ++group) {
        for (int place = 0; place < kHeroesPerGroup; ++place) {
            Heron* unit = Add(FieldedHero(false, group, place), false, group);
            display.LinkEnemySkillBtn(unit, group * kHeroesPerGroup + place);
            display.LinkEnemyStateWindow(unit, group * kHeroesPerGroup + place);
            if (unit) co_await Seconds(0.1f);
        }
        display.InitEnemyPrincessSkill(BestDress(false, group));
        Add(PetRecord(false, group), false, group);
    }
    m_SpawnedEnemyEnd = true;
}

Routine Stage::SpawnInfinityEnemy() {
    // The next wave waits until the last one is beaten. m_SpawnedEnemyEnd is not set here, so Play
    // does not reach a win by this path.
    if (Main::m_BattleManager->isAliveGroup(false)) co_return;
    if (Mode().m_OnNewWave) Mode().m_OnNewWave();
    Add(NewRecord(m_InfinityBossArrayIndex), false, 0);
    m_InfinityBossArrayIndex = NextInfinityBoss(m_InfinityBossArrayIndex);
    for (int i = 0; i < kInfinityMinionsPerWave; ++i) {
        // A wave that is still coming when the party falls stops there.
        if (m_RoomState != GAMEROOMSTATE::PLAYING) co_return;
        Add(NewRecord(kInfinityMinion), false, 0);
        co_await Seconds(1);
    }
}

}  // namespace crownlane
