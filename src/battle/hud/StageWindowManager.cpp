/*
 * Runs the display of a battle. InitGUI finds the widgets once, OpenWindow empties the slots, and
 * the Link and Init methods fill them with heroes and princess skills; linking must follow
 * OpenWindow, which would otherwise clear it again. Update refills mana and, while the window is
 * visible, advances the skill slots, so cooldowns and automatic casts depend on it.
 * m_CurBoostTimeScale holds the chosen speed, to which pauses, tips and the end of a haste return.
 */
#include "battle/hud/StageWindowManager.h"

#include "base/Format.h"
#include "battle/field/BattleMPManager.h"
#include "battle/field/BattleManager.h"
#include "battle/hud/AddSlots.h"
#include "battle/hud/HudIds.h"
#include "battle/hud/InGameCharStat.h"
#include "battle/hud/IngameSkillSlot.h"
#include "battle/hud/PauseWindow.h"
#include "battle/hud/PrincessSkillSlot.h"
#include "battle/stage/Stage.h"
#include "battle/unit/DamageNumManager.h"
#include "engine/layout/Layouts.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Gauge.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Toggle.h"
#include "frame/Main.h"
#include "frame/ShowText.h"
#include "frame/Window.h"
#include "items/materials/ItemSlot.h"
#include "shop/summon/SummonStoneSlot.h"
#include "tables/data/GameTableManager.h"

namespace crownlane {
namespace {

using namespace HudId;

constexpr float kRecoverySeconds = 5;
// Given once per kRecoverySeconds: 10 mana every 5 seconds, or about 2 a second.
constexpr float kRecoveredMana = 10;
constexpr float kManaBarWidth = 340;

/// The places that the dress has no skill for are emptied.
void Dress(std::span<PrincessSkillSlot* const> slots, const MaterialMixTable* dress, bool isAlly, int group) {
    // Init runs for each slot, also without a skill, since that is what hides a skill left from an
    // earlier dress. The size is tested before the list is read.
    for (size_t i = 0; i < slots.size(); ++i) {
        const bool hasSkill = dress && i < dress->m_PrincessSkillList.size();
        slots[i]->Init(isAlly, group,
                       hasSkill ? Main::m_GameTableManager->Find_PST_Table(dress->m_PrincessSkillList[i]) : nullptr);
    }
}

}  // namespace

StageWindowManager::StageWindowManager() : Window("BattleHud") {}

void StageWindowManager::InitGUI() {
    m_StageIntroPanel = &LoadLayout("StageIntro", GetNode());
    AddSlots(*this, m_IngameAllySkillSlots, kFirstAllySkill);
    AddSlots(*this, m_IngameEnemySkillSlots, kFirstEnemySkill);
    AddSlots(*this, m_InGameAllyCharStatSlots, kFirstAllyCard);
    AddSlots(*this, m_InGameEnemyCharStatSlots, kFirstEnemyCard);
    AddSlots(*this, m_IngameAllyPrincessSkillSlots, kFirstAllyPrincessSkill);
    AddSlots(*this, m_IngameEnemyPrincessSkillSlots, kFirstEnemyPrincessSkill);
    for (int hero = 0; hero < kHeroesPerGroup; ++hero) {
        // The toggle has two users: the slot reads its value in Auto, and LinkAllyStateWindow
        // shows or hides it with the hero. Slots from kHeroesPerGroup on get none here.
        m_IngameAllySkillSlots[hero]->m_AutoToggle = m_SkillAutoToggle[hero] = &Find<Toggle>(kFirstAutoToggle + hero);
    }
    m_ResultObtainItemSlots = &FindNode(kDropSlot).Add<ItemSlot>();
    m_SummonStoneSlot = &FindNode(kStoneSlot).Add<SummonStoneSlot>();
    m_MPBar[0] = &Find<Gauge>(kManaBar);
    m_MPLabel[0] = &Find<Label>(kManaLabel);
    m_MPRecovery = &Find<Gauge>(kRecoveryGauge);
    m_DPSLabel = &Find<Label>(kDps);
    m_NDPSLabel = &Find<Label>(kDpsTaken);
    m_CurDPSLabel = &Find<Label>(kCurrentDps);
    m_ElementAdvantageLabel = &Find<Label>(kElementAdvantage);
    m_RaidDamageLabel = &Find<Label>(kRaidDamage);
    m_AzitDamageLabel = &Find<Label>(kSiegeDamage);
    m_BossHPGauge = &Find<Gauge>(kBossGauge);
    m_BossHPLabel = &Find<Label>(kBossHitPoints);
    m_TimeAttackLabel = &Find<Label>(kTimeAttack);
    m_DropItemShowRoot = &FindNode(kDropRoot);
    m_WarningTexture = &FindNode(kLowHealthFlash);
    m_RovoduvadAutoCheck = &Find<Toggle>(kSummonAutoToggle);

    Bind(kPause, &StageWindowManager::ClickPauseBtn);
    Bind(kSpeed, &StageWindowManager::ClickGameSpeed);
    Bind(kAuto, &StageWindowManager::ClickAuto);
    Handle("ClickIntroTip", [this] { ClickIntroTip(); });
    Bind(kChatButton, &StageWindowManager::ClickStageChatBtn);
    Bind(kGiveUp, &StageWindowManager::ClickRevivalBtn);
    // Reads the flag in BattleManager, which must exist by now.
    ShowAutoState();
}

void StageWindowManager::ClickStageChatBtn() { Main::m_ChatWindow.AsWindow()->OpenWindow(); }

void StageWindowManager::OpenWindow() {
    Main::m_BattleMPManager->Reset();
    // Null units clear the slots before the new battle links its heroes.
    for (int slot = 0; slot < kAllySlots; ++slot) {
        LinkAllySkillBtn(nullptr, slot);
        LinkAllyStateWindow(nullptr, slot);
    }
    for (int i = 0; i < kHeroesPerGroup; ++i) {
        LinkEnemySkillBtn(nullptr, i);
        LinkEnemyStateWindow(nullptr, i);
    }
    for (int group = 0; group < kGroupsPerSide; ++group) InitAllyPrincessSkill(nullptr, group);
    InitEnemyPrincessSkill(nullptr);

    Window::OpenWindow();
    FindNode(kWave).SetActive(false);
    FindNode(kTip).SetActive(false);
    FindNode(kEliteEffect).SetActive(Main::m_Stage->m_isEliteDungeon);
    Main::m_DamageNumManager->SetLayerType();
    for (Label* label : {m_DPSLabel, m_NDPSLabel, m_ElementAdvantageLabel}) label->SetText("");
    // The siege panel and the raid-like tallies count the player's damage from the first blow.
    m_AzitDamageLabel->SetText("0");
    m_RaidDamageLabel->SetText("0");
    // The flag lives in BattleManager and may have changed while the window was closed.
    ShowAutoState();
}

void StageWindowManager::LinkAllySkillBtn(Heron* unit, int slot) { m_IngameAllySkillSlots[slot]->Init(unit); }

void StageWindowManager::LinkEnemySkillBtn(Heron* unit, int slot) { m_IngameEnemySkillSlots[slot]->Init(unit); }

void StageWindowManager::LinkAllyStateWindow(Heron* unit, int slot) {
    m_InGameAllyCharStatSlots[slot]->Init(unit, InGameCharStatOpenType::Stage);
    // Hides the toggle's whole parent, so that an empty place shows no switch. The bound is
    // needed, because InitGUI fills m_SkillAutoToggle for the first kHeroesPerGroup slots alone.
    if (slot < kHeroesPerGroup) m_SkillAutoToggle[slot]->GetNode().Parent()->SetActive(unit != nullptr);
}

void StageWindowManager::LinkEnemyStateWindow(Heron* unit, int slot) {
    m_InGameEnemyCharStatSlots[slot]->Init(unit, InGameCharStatOpenType::Stage);
}

void StageWindowManager::InitAllyPrincessSkill(const MaterialMixTable* dress, int group) {
    // The groups share one array: group 1 uses the slots from kPrincessSkills up to 2 *
    // kPrincessSkills - 1.
    Dress(std::span(m_IngameAllyPrincessSkillSlots).subspan(group * kPrincessSkills, kPrincessSkills), dress, true,
          group);
}

void StageWindowManager::InitEnemyPrincessSkill(const MaterialMixTable* dress) {
    Dress(m_IngameEnemyPrincessSkillSlots, dress, false, 0);
}

void StageWindowManager::Update() {
    ShowWarningTexture();
    ProgressBossSkill();
    // Mana recovery above goes on behind a hidden display, but the slots stop: their cooldowns
    // stand still and they cast nothing by themselves.
    if (!m_isVisible) return;
    for (IngameSkillSlot* slot : m_IngameAllySkillSlots) slot->Advance();
    for (IngameSkillSlot* slot : m_IngameEnemySkillSlots) slot->Advance();
    for (PrincessSkillSlot* slot : m_IngameAllyPrincessSkillSlots) slot->Advance();
    for (PrincessSkillSlot* slot : m_IngameEnemyPrincessSkillSlots) slot->Advance();
}

// Refills the mana of the player's group 0, on a timer that stands still unless the room is
// playing. The gauge climbs from 0 to 1 over each round.
void StageWindowManager::ProgressBossSkill() {
    if (Main::m_Stage->m_RoomState != GAMEROOMSTATE::PLAYING) return;
    m_MPRecoveryValue += DeltaTime();
    m_MPRecovery->SetValue(m_MPRecoveryValue / kRecoverySeconds);
    if (m_MPRecoveryValue <= kRecoverySeconds) return;
    // Time over the limit is dropped: a frame that reaches 5.02 starts the next round at 0.
    m_MPRecoveryValue = 0;
    Main::m_BattleMPManager->AddMP(true, 0, kRecoveredMana);
}

void StageWindowManager::ShowPrincessMPRecoveryEffect() {
    Node& effect = FindNode(kManaEffect);
    // Places the effect at the end of the bar's filled part: a share of 0.5 gives x 170.
    effect.SetX(Main::m_BattleMPManager->GetMyMPPercent() * kManaBarWidth);
    // Switched off and on again, so that an effect still showing starts over.
    effect.SetActive(false);
    effect.SetActive(true);
}

void StageWindowManager::ClickPauseBtn() { Main::m_PauseWindow->OpenWindow(); }

void StageWindowManager::ClickRevivalBtn() {
    if (Window* giveUp = Main::m_TestTowerRevivalWindow.AsWindow()) giveUp->OpenWindow();
}

void StageWindowManager::ClickGameSpeed() {
    if (IsSiege(Main::m_Stage->m_StageType)) return ShowText(Text::NotInThisMode);
    SetSpeed(!m_PlaySpeedBoostOn);
}

void StageWindowManager::SetSpeed(bool isDouble) {
    m_PlaySpeedBoostOn = isDouble;
    // Kept apart from the scene's time scale, which a pause sets to 0, so that the choice outlives
    // the pause.
    m_CurBoostTimeScale = isDouble ? 2 : 1;
    Find<Label>(kSpeedLabel).SetText(Format("{0:F0}x", m_CurBoostTimeScale));
    GetScene().SetTimeScale(m_CurBoostTimeScale);
}

void StageWindowManager::ClickAuto() {
    // The skill slots read this flag at their next automatic check, so they need not be told.
    bool& isAuto = Main::m_BattleManager->m_AutoSkill[0];
    isAuto = !isAuto;
    ShowAutoState();
}

void StageWindowManager::ShowAutoState() {
    const bool isAuto = Main::m_BattleManager->m_AutoSkill[0];
    Find<Label>(kAutoLabel).SetText(isAuto ? "Auto\nON" : "Auto\nOFF");
    Find<Button>(kAuto).SetBackground(isAuto ? "button_confirm" : "button_secondary");
}

void StageWindowManager::ShowIntroTip(int tip) {
    constexpr std::array kTips{Text::IntroTipSkills, Text::IntroTipBossSkill};
    FindNode(kTip).SetActive(true);
    // Tips 0 and 1 have a text. Another number leaves the label empty but still stops time until
    // ClickIntroTip.
    Find<Label>(kTipLabel).SetText(tip == 0 || tip == 1 ? ErrorList::GetErrorText(kTips[tip]) : "");
    GetScene().SetTimeScale(0);
}

void StageWindowManager::ClickIntroTip() {
    // Goes back to the chosen speed, which may be 2, rather than to plain 1.
    GetScene().SetTimeScale(m_CurBoostTimeScale);
    FindNode(kTip).SetActive(false);
}

}  // namespace crownlane
