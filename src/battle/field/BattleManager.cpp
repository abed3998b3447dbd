/*
 * Keeps the groups that take part in a battle and the pool of units that act for their heroes.
 * Groups are entered first, with their equipment turned into buffs by slot; AddChar then takes a
 * unit from the pool for a hero, and the state methods drive the units of a side together. Reset
 * empties the field between battles but leaves the groups, so entering groups and clearing the
 * field are separate steps.
 */
#include "battle/field/BattleManager.h"

#include <algorithm>

#include "battle/hud/EnemyDieDropItemManager.h"
#include "battle/projectile/ArrowManager.h"
#include "battle/stage/Stage.h"
#include "battle/unit/DamageNumManager.h"
#include "battle/unit/Heron.h"
#include "battle/unit/HeronPlate.h"
#include "engine/scene/Time.h"
#include "frame/Main.h"
#include "net/UserData.h"
#include "tables/CharacterManager.h"
#include "tables/data/GameTableManager.h"

namespace crownlane {

void BattleManager::SetServerStageStartInfo(ServerStageStartInfo granted) {
    // Everything not named here falls back to its default, which zeroes the client's running
    // counts. The level index is read from the old record before the assignment replaces it, and
    // so survives.
    m_ClientStageStartInfo = {.m_StageIndex = granted.m_StageIndex,
                              .m_PlayStartTime = static_cast<float>(GetTime().m_Now),
                              .m_RaidBossMaxHP = granted.m_RaidBossMaxHP,
                              .iLevelIndex = m_ClientStageStartInfo.iLevelIndex};
    // The move comes last because the lines above still read from the granted record.
    m_ServerStageStartInfo = std::move(granted);
    ++m_StartRecordCnt;
    Main::m_UserData->m_InGamePlusGoldController.SetValue(0);
}

// The lists and slots are wiped before ResetMyGroupInfo, which would otherwise lose the player's
// entry to the wipe.
void BattleManager::ResetGroupInfo() {
    m_AllyCharsList = m_EnemyCharsList = {};
    m_GroupInfo.fill({});
    ResetMyGroupInfo();
    ResetEnemy0ArtifactState();
}

void BattleManager::ResetMyGroupInfo() {
    const UserData& user = *Main::m_UserData;
    const CharacterManager& roster = *Main::m_CharacterManager;
    // Lowering the count is what takes other allied groups out of play; the info in their slots is
    // not cleared here.
    m_AllyGroupCnt = 1;
    m_GroupInfo[0] = {user.m_UserInfo.m_NickName, user.m_UserInfo.m_BattleRating, roster.m_CurPrincessCostumIndex,
                      user.iSelectedPetIndex, user.fPetExp};
    std::ranges::copy(roster.m_MYChars, m_AllyCharsList.begin());
}

// A group number outside the side's range is ignored. The number also sets the side's group count,
// so groups have to be entered in rising order: 0, 1, 2 gives a count of 3, while entering 1 after
// 2 would bring it down to 2.
void BattleManager::SetGroupInfo(bool isAlly, int group, Heroes heroes, int costume, std::string userName,
                                 int battleRating, std::string_view equipment, int petIndex, float petExp) {
    if (group < 0 || group >= kGroupsPerSide) return;
    const int slot = GroupSlot(isAlly, group);
    m_GroupInfo[slot] = {std::move(userName), battleRating, costume, petIndex, petExp};

    // An empty or short text must not leave the slot's last occupant's equipment behind.
    m_CharBuffState[slot].Reset();
    // The recipes are shared by all slots, so only this slot's flag is cleared.
    for (MaterialMixTable& recipe : Main::m_GameTableManager->m_MIX) recipe.m_isHave[slot] = false;
    SetArtifactState(isAlly, group, equipment);

    // Each side's heroes lie in one flat array, where group 2 starts at twice kHeroesPerGroup.
    std::ranges::copy(heroes, (isAlly ? m_AllyCharsList : m_EnemyCharsList).begin() + group * kHeroesPerGroup);
    (isAlly ? m_AllyGroupCnt : m_EnemyGroupCnt) = group + 1;
}

void BattleManager::SetArtifactState(bool isAlly, int group, std::string_view equipment) {
    GetArtifactState(isAlly, group).MakeBuffMultipleValue(isAlly, group, equipment);
}

void BattleManager::ResetEnemy0ArtifactState() { GetArtifactState(false, 0).Reset(); }

float BattleManager::GetBuffStateValue(BuffArrayType kind, bool isAlly, int group) const {
    return m_CharBuffState[GroupSlot(isAlly, group)].Value(kind);
}

// The span looks into the side's array and copies nothing, so entering another team in that group
// changes what a kept span shows. The group number is not checked.
BattleManager::Heroes BattleManager::GroupHeroes(bool isAlly, int group) const {
    return Heroes((isAlly ? m_AllyCharsList : m_EnemyCharsList).data() + group * kHeroesPerGroup, kHeroesPerGroup);
}

const PetTable* BattleManager::GroupPet(bool isAlly, int group) const {
    return Main::m_GameTableManager->Find_PET_Table(m_GroupInfo[GroupSlot(isAlly, group)].m_PetIndex);
}

// In "7,12,30" the index 12 is at place 1. A place that does not parse yields an empty optional,
// which equals no index, yet still counts towards the places after it. Of duplicates the first is
// found.
int BattleManager::GetSelectCurCharSortIndex(int uniqueIndex, std::string_view party) {
    const std::vector<std::string_view> places = Split(party, ',');
    const auto found = std::ranges::find(places, std::optional(uniqueIndex), ParseInt);
    return found == places.end() ? -1 : static_cast<int>(found - places.begin());
}

Heron& BattleManager::AddChar(Hero hero, bool isAlly, int group, bool isEndLine) {
    // The unit is chosen before the hero is moved into it, since GetEmptySlot has to read the
    // hero's table record.
    Heron& unit = GetEmptySlot(hero);
    unit.Init(std::move(hero), isAlly, group, isEndLine);
    return unit;
}

// Ordinary units all carry the key -1 and can stand in for one another, while a summon with index
// 40 gets only a free unit of key 40. When none is free a new one is made, so references to units
// stay valid as the pool grows. The hero must not be null.
Heron& BattleManager::GetEmptySlot(const Hero& hero) {
    // A summon comes and goes within a battle, so its unit keeps its figure and serves nobody else.
    const int key = Heron::IsSummon(*hero->pCHT) ? hero->pCHT->m_Index : -1;
    const auto found = std::ranges::find_if(
        m_UnitList, [key](const Heron* unit) { return !unit->m_isUse && unit->m_CharIndex == key; });
    Heron& unit =
        found != m_UnitList.end() ? **found : *m_UnitList.emplace_back(&m_StageRoot->AddChild("Heron").Add<Heron>());
    unit.m_CharIndex = key;
    // Marks the unit as taken at once, so that the next call cannot hand it out again.
    unit.m_isUse = true;
    unit.SetActive(true);
    unit.Enable();
    return unit;
}

int BattleManager::GetAliveCnt(bool isAlly) const {
    return static_cast<int>(std::ranges::count_if(
        m_UnitList, [isAlly](const Heron* unit) { return unit->IsLivingFighter() && unit->m_isAlly == isAlly; }));
}

// The dead and the other side count as ready, so a side with nobody left is ready too. It asks
// isDie rather than IsLivingFighter, which means units left out of the head counts are waited for
// as well.
bool BattleManager::isAllReady(bool isAlly) const {
    return std::ranges::all_of(m_UnitList, [isAlly](const Heron* unit) {
        return unit->isDie() || unit->m_isAlly != isAlly || unit->GetState() == HeronState::Idle;
    });
}

void BattleManager::SetArmyState(bool isAlly, HeronState state) {
    for (Heron* unit : m_UnitList) {
        if (unit->isDie() || unit->m_isAlly != isAlly) continue;
        unit->SetState(state);
        if (state == HeronState::Battle) unit->SetAnimation(HeronClip::kRun, false);
    }
}

void BattleManager::SetAllDie(bool isAlly) {
    for (Heron* unit : m_UnitList) {
        if (unit->IsLivingFighter() && unit->m_isAlly == isAlly) unit->SetState(HeronState::Die);
    }
}

// The trial azit mode shares the azit pointer. Modes without a shared boss return early, so the
// report below is requested only when a boss has been stored.
void BattleManager::RegisterSharedBoss(Heron& boss) {
    switch (Main::m_Stage->m_StageType) {
        using enum StageType;
        case Azit:
        case TestAzit: m_AzitBattleBoss = &boss; break;
        case GuildBoss: m_GuildBossBattleBoss = &boss; break;
        case ServerBattle: m_ServerBattleBoss = &boss; break;
        case Server5WinBattle: m_Server5WinBattleBoss = &boss; break;
        case PrivateAzit: m_PrivateAzitBattleBoss = &boss; break;
        case WorldBoss: m_WorldBoss = &boss; break;
        default: return;
    }
    Main::m_Stage->ReportDamageNow();
}

void BattleManager::Reset() {
    // Units go back to work for other heroes, so pointers kept from the last battle could name the
    // wrong fighter and are dropped.
    m_HeronFront = {};
    m_NewStageBossAttackAniSpeedAdd = 0;
    m_fCurAllyFrontLine = 0;
    m_CurFrontLineHeron = nullptr;
    m_AzitBattleBoss = m_GuildBossBattleBoss = m_ServerBattleBoss = nullptr;
    m_PrivateAzitBattleBoss = m_Server5WinBattleBoss = m_WorldBoss = nullptr;

    m_fDPS = m_fCurDPS = m_fMaxDPS = m_fAvgDPS = 0;
    m_fNDPS = m_fCurNDPS = m_fMaxNDPS = m_fAvgNDPS = 0;
    m_iAvgCnt = m_iAvgNDPSCnt = 0;
    m_fDPSResetTime = m_fNDPSResetTime = 1;
    m_fElementAdvantage = 0;

    // Princess skills end while the units are still enabled; Clear disables them afterwards.
    OffAllPrincessSkill();
    Clear();
}

// Units are disabled but stay in the list, where GetEmptySlot looks for them.
void BattleManager::Clear() {
    for (Heron* unit : m_UnitList) unit->Disable();
    Main::m_ArrowManager->Clear();
    Main::m_DamageNumManager->Clear();
    Main::m_EnemyDieDropItemManager->Clear();
}

void BattleManager::Update() {
    // Grows by 0.01 a second from the last Reset: 0.3 after 30 seconds, and the cap of 0.75 after
    // 75.
    m_NewStageBossAttackAniSpeedAdd = std::min(m_NewStageBossAttackAniSpeedAdd + 0.01f * DeltaTime(), 0.75f);
    UpdateDPS(false);
    UpdateNDPS(false);
    // Friends' groups crowd the lane.
    SpreadPlates(m_UnitList, m_AllyGroupCnt > 1);
}

}  // namespace crownlane
