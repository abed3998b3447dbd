#pragma once

#include <array>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "battle/GroupSlot.h"
#include "battle/rules/ArtifactState.h"
#include "battle/stage/ServerStageStartInfo.h"
#include "battle/unit/HeronState.h"
#include "engine/Geometry.h"
#include "engine/figure/Figure.h"
#include "engine/scene/Component.h"

namespace crownlane {

class Heron;
struct AttackData;
struct CharInvenData;
struct PetTable;
struct PrincessSkillTable;
struct SkillTable;

/// Who fights, the pool of their units, and the rules that look at the whole field. Searches and counts pass over the
/// dead, the princess and pets; a tie goes to the unit that stands first in the pool.
class BattleManager : public Component {
public:
    using Hero = std::shared_ptr<CharInvenData>;
    using Heroes = std::span<const Hero, kHeroesPerGroup>;

    /// The look that draws a model as a dark silhouette, for whatever is not met or not owned yet.
    static constexpr FigureMaterial m_HideMaterial = FigureMaterial::Hide;

    /// The player who fields a group; an empty slot's is as made.
    struct GroupInfo {
        std::string m_GroupUserName;
        int m_GroupUserBattleRating = 0;
        int m_PrincessCostumIndex = -1;
        /// A `PetTable` index, or -1.
        int m_PetIndex = -1;
        float m_PetExp = 0;
    };

    /// Units are made under `stageRoot`.
    explicit BattleManager(Node& stageRoot) : m_StageRoot(&stageRoot) {}

    // Setting a battle up.
    /// Also starts the client's tally afresh.
    void SetServerStageStartInfo(ServerStageStartInfo granted);
    ServerStageStartInfo& GetClientStageStartInfo() { return m_ClientStageStartInfo; }
    /// Leaves the player's party as the only group.
    void ResetGroupInfo();
    /// Makes the player's party the only allies, and leaves the enemies as they are.
    void ResetMyGroupInfo();
    /// Fields another player's team as the last group of its side.
    void SetGroupInfo(bool isAlly, int group, Heroes heroes, int costume, std::string userName, int battleRating,
                      std::string_view equipment, int petIndex, float petExp);
    void SetArtifactState(bool isAlly, int group, std::string_view equipment);
    void ResetEnemy0ArtifactState();
    ArtifactState& GetArtifactState(bool isAlly, int group) { return m_CharBuffState[GroupSlot(isAlly, group)]; }
    float GetBuffStateValue(BuffArrayType kind, bool isAlly, int group) const;
    /// An empty place holds null.
    Heroes GroupHeroes(bool isAlly, int group) const;
    const PetTable* GroupPet(bool isAlly, int group) const;
    /// A hero's place in a party text of unique indexes, or -1.
    static int GetSelectCurCharSortIndex(int uniqueIndex, std::string_view party);
    /// No stage has a bonus.
    static int CalculateStageBonusValue(int /*monsterLevel*/) { return 0; }

    // The pool.
    Heron& AddChar(Hero hero, bool isAlly, int group, bool isEndLine);
    Heron& GetEmptySlot(const Hero& hero);
    bool isAliveGroup(bool isAlly) const { return GetAliveCnt(isAlly) > 0; }
    int GetAliveCnt(bool isAlly) const;
    bool isAllReady(bool isAlly) const;
    void SetArmyState(bool isAlly, HeronState state);
    void SetAllDie(bool isAlly);
    /// Keeps the unit as the boss that the current mode's server reports are about, if the mode has one.
    void RegisterSharedBoss(Heron& boss);
    /// Empties the field and the tallies; the groups and start records stay.
    void Reset();
    void Clear();

    // Targets and the front line, in BattleTargeting.cpp. An ally's skill reaches three times as far as its attacks.
    Heron* SerchTarget(SearchTargetType type, const Heron& master, bool isSkill) const;
    Heron* SearchNearTarget(const Heron& master, bool isSkill) const;
    Heron* SearchWeekTarget(const Heron& master, bool isSkill) const;
    Heron* SearchStrongTarget(const Heron& master, bool isSkill) const;
    Heron* SearchWeekAllyTarget(const Heron& master, bool isSkill) const;
    std::vector<Heron*> GetArrowNearUnits(const AttackData& attack, Vec2 position) const;
    int GetMultiSkillTargetInEnemyCnt(const Heron& master, const SkillTable& skill) const;
    bool isExistLowHPChar(bool isAlly, int group) const;
    /// Where the unit should stand. Asked for an ally who is past the front line, it moves the line up.
    float GetFrontLineX(Heron& master);
    void UpdateFrontXAllyHeron();
    /// Lets the line fall back to the foremost living ally.
    void SettleFrontLine();

    // Rewards and tallies, in BattleTallies.cpp.
    void KillMonster(const Heron& monster);
    int GetPerMonsterDropGold(const Heron& monster) const;
    int GetPerMonsterDropExp(const Heron& monster) const;
    void DropItem(const Heron& monster);
    void AddRaidTotalAttackValue(std::int64_t damage);
    void UpdateDPS(bool immediate);
    void UpdateNDPS(bool immediate);
    void StageEnd();

    // Princess skills and factors, in BattleBuffs.cpp. Monsters get none of a group's bonuses.
    void OnPrincessSkill(bool isAlly, int group, const PrincessSkillTable& skill);
    void OffPrincessSkill(bool isAlly, int group, const PrincessSkillTable& skill);
    void OffAllPrincessSkill();
    void SetPrincessAni(std::string_view name, bool isAlly, int group);
    /// Hiding with an empty name hides them all.
    void ShowPrincessSkillEffects(bool isAlly, int group, bool show, std::string_view effect);
    void SetInstantAttack(bool isAlly);
    bool GetArtifactGodMode(const Heron& unit) const;
    float GetArtifactCri(const Heron& unit) const;
    float GetArtifactAttackDamageMultiple(const Heron& unit) const;
    float GetArtifactAttackSpeedBuff(const Heron& unit) const;
    /// The same for a hero who is not on the field; 1 for a monster.
    float GetArtifactAttackSpeedBuffEx(const CharInvenData& hero, bool isAlly, int group) const;
    static float GetSkillNeedMP(ArmyType armyType, const SkillTable& skill);

    Node* m_StageRoot;
    /// Owned by their nodes. It only grows.
    std::vector<Heron*> m_UnitList;
    float m_fCurAllyFrontLine = 0;
    Heron* m_CurFrontLineHeron = nullptr;
    /// Counters that deal the units out to the lane's rows.
    std::array<int, 12> m_HeronFront{};

    Heron* m_AzitBattleBoss = nullptr;
    Heron* m_GuildBossBattleBoss = nullptr;
    Heron* m_ServerBattleBoss = nullptr;
    Heron* m_PrivateAzitBattleBoss = nullptr;
    Heron* m_Server5WinBattleBoss = nullptr;
    Heron* m_WorldBoss = nullptr;

    ServerStageStartInfo m_ServerStageStartInfo;
    ServerStageStartInfo m_ClientStageStartInfo;
    /// How many start records have come in.
    int m_StartRecordCnt = 0;

    // By `GroupSlot`.
    std::array<ArtifactState, kGroupSlots> m_CharBuffState;
    std::array<bool, kGroupSlots> m_AutoSkill{false, true, true, true, true, true, true, true};
    std::array<GroupInfo, kGroupSlots> m_GroupInfo;

    std::array<Hero, kGroupsPerSide * kHeroesPerGroup> m_AllyCharsList;
    std::array<Hero, kGroupsPerSide * kHeroesPerGroup> m_EnemyCharsList;
    int m_AllyGroupCnt = 1;
    int m_EnemyGroupCnt = 1;

    // Damage to enemies: of the open second (below zero), the last second, the best one, and the sum of all.
    double m_fDPS = 0;
    double m_fCurDPS = 0;
    double m_fMaxDPS = 0;
    double m_fAvgDPS = 0;
    int m_iAvgCnt = 0;
    float m_fDPSResetTime = 1;
    // The same for damage to allies.
    double m_fNDPS = 0;
    double m_fCurNDPS = 0;
    double m_fMaxNDPS = 0;
    double m_fAvgNDPS = 0;
    int m_iAvgNDPSCnt = 0;
    float m_fNDPSResetTime = 1;
    /// Damage that the allies have gained through elements, less what they have lost.
    double m_fElementAdvantage = 0;

    /// The bosses of the last difficulty start slowly and speed up by this.
    float m_NewStageBossAttackAniSpeedAdd = 0;

private:
    void Update() override;
    float MonsterAttackSpeed(const Heron& monster) const;
};

}  // namespace crownlane
