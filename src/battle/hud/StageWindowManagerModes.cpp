/*
 * Switches the display's panels to suit the kind of battle and fills in their texts. Each
 * SetStageType method goes through ShowModePanel, which leaves at most one mode panel on, and then
 * fills what its panel needs. The data comes from the current stage, the battle manager and the
 * tables, except for the siege title and the tower floor, which must be set beforehand. The update
 * methods at the end rewrite labels while the battle runs.
 */
#include <cmath>
#include <utility>

#include "base/Format.h"
#include "battle/field/BattleManager.h"
#include "battle/hud/HudIds.h"
#include "battle/hud/StageLoot.h"
#include "battle/hud/StageWindowManager.h"
#include "battle/stage/Stage.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Label.h"
#include "frame/ErrorList.h"
#include "frame/Main.h"
#include "items/UsePotionWindow.h"
#include "items/materials/ItemSlot.h"
#include "tables/data/GameTableManager.h"

namespace crownlane {

// What the display shows in each kind of battle.

using namespace HudId;

// Node::kNoId matches none of the listed panels and so hides them all, as the ruby dungeon does.
// The princess panel is switched independently of them.
void StageWindowManager::ShowModePanel(int panelId, bool hasPrincess) {
    for (const int id : {kVersusRoot, kRaidRoot, kNormalRoot, kSiegeRoot, kTowerRoot})
        FindNode(id).SetActive(id == panelId);
    FindNode(kPrincessRoot).SetActive(hasPrincess);
}

void StageWindowManager::SetStageTypeRaidUI() { ShowModePanel(kRaidRoot, true); }
void StageWindowManager::SetStageTypeRubyDungeonUI() { ShowModePanel(Node::kNoId, true); }
void StageWindowManager::SetStageTypePvPUI() { ShowModePanel(kVersusRoot, false); }
void StageWindowManager::SetStageTypeAzitUI() {
    ShowModePanel(kSiegeRoot, true);
    // A title serves one battle: the clan boss, which names none, shows none.
    const std::string target = std::exchange(m_SiegeTitle, {});
    FindNode(kSiegeTargetRow).SetActive(!target.empty());
    Find<Label>(kSiegeTarget).SetText(target);
    // The practice mark is used up like the title, so the next siege shows it only if
    // SetSiegeTitle asks for it again.
    FindNode(kSiegePractice).SetActive(std::exchange(m_SiegePractice, false));
}

// Nothing changes on screen yet. The values wait for SetStageTypeAzitUI, so this has to be called
// before it.
void StageWindowManager::SetSiegeTitle(std::string target, bool practice) {
    m_SiegeTitle = std::move(target);
    m_SiegePractice = practice;
}
void StageWindowManager::SetStageTypeLogBridgeUI() { ShowModePanel(kVersusRoot, false); }

void StageWindowManager::SetStageTypeNormalUI() {
    ShowModePanel(kNormalRoot, true);
    Main::m_UsePotionWindow->OpenBuffWindow();
    const Stage& room = *Main::m_Stage;
    const StageStateTable& stage = room.GetCurStageTable();
    const GameTableManager& tables = *Main::m_GameTableManager;
    // Hidden only for elite dungeons of the Normal type. Other types that use this panel keep it
    // whatever the elite flag says.
    m_DropItemShowRoot->SetActive(room.m_StageType != StageType::Normal || !room.m_isEliteNormalDungeon);
    const MaterialItemTable* drop = tables.Find_MIT_Table(stage.m_DropItemIndex[0]);
    m_ResultObtainItemSlots->SetActive(drop != nullptr);
    // Only the first drop of the stage is previewed. The count of 0 makes the slot show the item's
    // own m_CurCnt.
    if (drop) ShowObtainedItem(*drop, 0);

    ShowStageLoot(*m_SummonStoneSlot, *this, kCoinFrame);
    Find<Label>(kStageName)
        .SetText(room.m_StageType == StageType::Normal ? room.GetNormalStageName(stage) : stage.m_StageName);
}

void StageWindowManager::ShowObtainedItem(const MaterialItemTable& item, int count) {
    m_ResultObtainItemSlots->SetData(&item, ItemSlotOpenType::StageResult, count > 0 ? count : item.m_CurCnt);
}

void StageWindowManager::SetStageTypeTestTowerUI() {
    ShowModePanel(kTowerRoot, true);
    // Without a floor the panel is still shown, but its labels keep their former texts.
    if (!m_CurTST) return;
    Find<Label>(kTowerEnchantStones).SetText(Format("{0:N0}", m_CurTST->m_iRewardEnchantStone));
    Find<Label>(kTowerGold).SetText(Format("{0:N0}", m_CurTST->m_iRewardGold));
    Find<Label>(kTowerRuneStones).SetText(Format("{0:N0}", m_CurTST->m_iRewardRuneStone));
    // The index starts at 0, so index 0 reads as floor 1.
    Find<Label>(kTowerFloor).SetText(FormatText(Text::TowerFloor, m_CurTST->m_iIndex + 1));
}

void StageWindowManager::SetNameUI() {
    const BattleManager& battle = *Main::m_BattleManager;
    // The slot is added to the first label id, so the name and rating ids must each run on without
    // a gap up to and including GroupSlot(false, 0).
    for (int slot = 0; slot <= GroupSlot(false, 0); ++slot) {
        const BattleManager::GroupInfo& fielder = battle.m_GroupInfo[slot];
        const int rating = fielder.m_GroupUserBattleRating;
        Find<Label>(kFirstName + slot).SetText(fielder.m_GroupUserName);
        // A rating of 0 is shown as an empty label.
        Find<Label>(kFirstRating + slot).SetText(rating == 0 ? "" : FormatText(Text::BattleRatingValue, rating));
    }
    for (int group = 1; group < kGroupsPerSide; ++group) {
        // Group 0 has no row here, so group 1 takes the first one. With m_AllyGroupCnt at 2, that
        // row is shown and any later ones are hidden.
        FindNode(kFirstFriendRow + group - 1).SetActive(group < battle.m_AllyGroupCnt);
    }
}

void StageWindowManager::SettingStageBG() {
    Node& root = FindNode(kBackgroundRoot);
    // The old map has to go first, or it would stay beside the new one. Map index 7 loads the
    // template BattleMap7.
    root.DestroyChildren();
    GetScene().GetTemplates().Instantiate(Format("BattleMap{0}", Main::m_Stage->GetCurStageTable().m_UseMapIndex),
                                          root);
}

void StageWindowManager::ShowTimeAttack() {
    FindNode(kTimeAttackRoot).SetActive(IsTimeAttack(Main::m_Stage->m_StageType));
}

void StageWindowManager::UpdateTimeAttack(float seconds) {
    // Tenths appear only in the last ten seconds: 12.4 reads 12, and 9.4 reads 9.4.
    m_TimeAttackLabel->SetText(Format(seconds < 10 ? "{0:F1}" : "{0:N0}", seconds));
}

// The damage is used by the sieges and the three raid-like types. The two DPS types ignore it and
// read the battle manager's figures, and other types change no label.
void StageWindowManager::UpdateRaidDamageLabel(std::int64_t damage) {
    using enum StageType;
    const StageType type = Main::m_Stage->m_StageType;
    const BattleManager& battle = *Main::m_BattleManager;
    if (IsLikeSiege(type)) {
        m_AzitDamageLabel->SetText(Format("{0:N0}", damage));
    } else if (type == Raid || type == InfinityDungeon || type == WorldBoss) {
        m_RaidDamageLabel->SetText(Format("{0:N0}", damage));
    } else if (type == MaxDPSBattle) {
        m_RaidDamageLabel->SetText(Format("MaxDPS {0:N0}", battle.m_fMaxDPS));
    } else if (type == AvgDPSBattle) {
        // m_fAvgDPS holds a sum, not an average. A sum of 500 over 3 samples gives 166.67, cut to
        // 166 below, and no samples give 0.
        const double average = battle.m_iAvgCnt > 0 ? battle.m_fAvgDPS / battle.m_iAvgCnt : 0;
        m_RaidDamageLabel->SetText(Format("AvgDPS {0:N0}", std::trunc(average)));
    }
}

}  // namespace crownlane
