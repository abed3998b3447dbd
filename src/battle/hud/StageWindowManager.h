#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "battle/GroupSlot.h"
#include "frame/Window.h"

namespace crownlane {

class Gauge;
class Heron;
class InGameCharStat;
class IngameSkillSlot;
class ItemSlot;
class Label;
class PrincessSkillSlot;
class SummonStoneSlot;
class Toggle;
struct MaterialItemTable;
struct MaterialMixTable;
struct TestTowerTable;

/// The display of every battle.
class StageWindowManager : public Window {
public:
    StageWindowManager();

    void InitGUI() override;
    /// Fills the mana pools and empties every slot.
    void OpenWindow() override;

    // Setting a battle up.
    void SettingStageBG();
    void SetNameUI();
    void SetStageTypeNormalUI();
    void SetStageTypeRaidUI();
    void SetStageTypeRubyDungeonUI();
    void SetStageTypePvPUI();
    void SetStageTypeAzitUI();
    /// The siege panel of the next battle names the target, and says when the battle is only practice.
    void SetSiegeTitle(std::string target, bool practice);
    void SetStageTypeLogBridgeUI();
    void SetStageTypeTestTowerUI();
    void ShowTimeAttack();
    void ShowStageIntro();
    void HideStageIntro();
    void SpeedReset() { SetSpeed(false); }
    /// Starts the wait for the next mana afresh.
    void ResetBossSkill() { m_MPRecoveryValue = 0; }

    // A null unit or dress empties the slots. Heroes are numbered 4 x group + place.
    void LinkAllySkillBtn(Heron* unit, int slot);
    void LinkAllyStateWindow(Heron* unit, int slot);
    void InitAllyPrincessSkill(const MaterialMixTable* dress, int group);
    void LinkEnemySkillBtn(Heron* unit, int slot);
    void LinkEnemyStateWindow(Heron* unit, int slot);
    void InitEnemyPrincessSkill(const MaterialMixTable* dress);

    // During the battle.
    void ShowWave(int wave);
    void OpenBossWarning();
    void CloseBossWarning();
    /// Without a boss it hides the bar.
    void UpdateStageBossHP(const Heron* boss, bool hpOnly);
    void UpdateTimeAttack(float seconds);
    /// Called at every hit on a monster.
    void UpdateRaidDamageLabel(std::int64_t damage);
    void ShowPrincessMPRecoveryEffect();
    /// Stops time until the tip is tapped.
    void ShowIntroTip(int tip);
    /// Shows what the boss has dropped in `m_ResultObtainItemSlots`.
    void ShowObtainedItem(const MaterialItemTable& item, int count);

    /// The speed that the player has chosen, 1 or 2.
    float m_CurBoostTimeScale = 1;
    std::array<Gauge*, kGroupSlots> m_MPBar{};
    std::array<Label*, kGroupSlots> m_MPLabel{};
    Label* m_DPSLabel = nullptr;
    Label* m_NDPSLabel = nullptr;
    Label* m_CurDPSLabel = nullptr;
    Label* m_ElementAdvantageLabel = nullptr;
    Node* m_DropItemShowRoot = nullptr;
    /// Lets the princess summon by herself.
    Toggle* m_RovoduvadAutoCheck = nullptr;
    /// The tower's floor, whose rewards its layout shows.
    const TestTowerTable* m_CurTST = nullptr;

private:
    static constexpr int kAllySlots = kGroupsPerSide * kHeroesPerGroup;
    static constexpr size_t kPrincessSkills = 4;

    void Update() override;
    /// Gives the player mana at a steady rate.
    void ProgressBossSkill();
    /// Flashes the screen while one of the player's heroes is near death.
    void ShowWarningTexture();
    void EndFlash();
    void Wavedisapear();
    void ShowModePanel(int panelId, bool hasPrincess);
    void SetSpeed(bool isDouble);
    void ShowAutoState();

    void ClickPauseBtn();
    /// The chat hub opens over the battle, which goes on.
    void ClickStageChatBtn();
    /// Opens the tower's give-up window.
    void ClickRevivalBtn();
    void ClickGameSpeed();
    void ClickAuto();
    void ClickIntroTip();

    std::array<IngameSkillSlot*, kAllySlots> m_IngameAllySkillSlots{};
    std::array<IngameSkillSlot*, kHeroesPerGroup> m_IngameEnemySkillSlots{};
    std::array<InGameCharStat*, kAllySlots> m_InGameAllyCharStatSlots{};
    std::array<InGameCharStat*, kHeroesPerGroup> m_InGameEnemyCharStatSlots{};
    std::array<PrincessSkillSlot*, kGroupsPerSide * kPrincessSkills> m_IngameAllyPrincessSkillSlots{};
    std::array<PrincessSkillSlot*, kPrincessSkills> m_IngameEnemyPrincessSkillSlots{};
    std::array<Toggle*, kHeroesPerGroup> m_SkillAutoToggle{};
    ItemSlot* m_ResultObtainItemSlots = nullptr;
    SummonStoneSlot* m_SummonStoneSlot = nullptr;
    Node* m_StageIntroPanel = nullptr;
    Node* m_WarningTexture = nullptr;
    Gauge* m_MPRecovery = nullptr;
    Gauge* m_BossHPGauge = nullptr;
    Label* m_BossHPLabel = nullptr;
    Label* m_RaidDamageLabel = nullptr;
    Label* m_AzitDamageLabel = nullptr;
    std::string m_SiegeTitle;
    bool m_SiegePractice = false;
    Label* m_TimeAttackLabel = nullptr;

    float m_MPRecoveryValue = 0;
    float fShowWarningTextureUpdateTime = 1;
    bool m_isShowWarningTexture = false;
    bool m_PlaySpeedBoostOn = false;
};

}  // namespace crownlane
