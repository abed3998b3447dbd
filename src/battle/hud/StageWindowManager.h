#pragma once

#include <array>
#include <cstdint>

#include "battle/GroupSlot.h"
#include "frame/Window.h"

namespace crownlane {

class Gauge;
class Heron;
class Label;
struct MaterialItemTable;
struct MaterialMixTable;

/// The display of every battle.
class StageWindowManager : public Window {
public:
    StageWindowManager();

    /// Fills the mana pools and empties every slot.
    void OpenWindow() override;
    void CloseWindow() override;

    // Setting a battle up.
    void SettingStageBG();
    void SetNameUI();
    void SetStageTypeNormalUI();
    void SetStageTypeRaidUI();
    void SetStageTypeRubyDungeonUI();
    void SetStageTypePvPUI();
    void SetStageTypeAzitUI();
    void SetStageTypeLogBridgeUI();
    void SetStageTypeTestTowerUI();
    void ShowTimeAttack();
    void ShowStageIntro();
    void HideStageIntro();
    void SpeedReset();
    void ResetBossSkill();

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
};

}  // namespace crownlane
