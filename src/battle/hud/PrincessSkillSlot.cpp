/*
 * Moves a princess skill through its states and shows the time left. SetState merely records a
 * change and raises m_ActiveOnce; the next pass of Advance runs EnterState once, where the effect
 * starts or ends, and then counts the clocks down. Auto casts through the same ClickBtn as a press
 * does. Without a skill the state is None, and Advance returns before it would read the missing
 * row.
 */
#include "battle/hud/PrincessSkillSlot.h"

#include "base/Format.h"
#include "base/Numbers.h"
#include "battle/field/BattleManager.h"
#include "battle/hud/StageWindowManager.h"
#include "battle/stage/Stage.h"
#include "engine/scene/FindPart.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Toggle.h"
#include "frame/Main.h"
#include "net/UserData.h"
#include "tables/data/GameTableManager.h"

namespace crownlane {
namespace {

using enum PrincessSkillSlotState;

// Compared with m_SkillType of the skill table, so the order fixes the numbers: kHaste is 1 and
// kSummon is 5.
enum SkillKind { kHaste = 1, kGuard, kDamage, kMana, kSummon };

constexpr Color kInUse{255, 164, 0};

}  // namespace

void PrincessSkillSlot::Awake() {
    Node& node = GetNode();
    m_Btn = node.Get<Button>();
    m_SkillSprite = &FindPart<Sprite>(node, "Skill");
    m_LeftTimeGauge = &FindPart<Sprite>(node, "Gauge");
    m_SkillNameLabel = &FindPart<Label>(node, "Name");
    m_SkillLeftTimeLabel = &FindPart<Label>(node, "Time");
    m_Btn->OnClick([this] { ClickBtn(); });
}

void PrincessSkillSlot::Init(bool isAlly, int group, const PrincessSkillTable* skill) {
    m_pPST = skill;
    m_isAlly = isAlly;
    m_Group = group;
    SetState(skill ? Enable : None);
    SetActive(skill != nullptr);
    m_SkillNameLabel->SetText(skill ? skill->m_Name[Main::m_UserData->m_SelectedLanguageIndex] : "");
    if (skill) m_SkillSprite->SetSprite(skill->m_SkillIconFileName);
}

void PrincessSkillSlot::SetState(PrincessSkillSlotState state) {
    m_CurState = state;
    m_ActiveOnce = true;
}

void PrincessSkillSlot::ClickBtn() {
    if (Main::m_Stage->m_RoomState == GAMEROOMSTATE::PLAYING && m_CurState == Enable) SetState(UseSkill);
}

void PrincessSkillSlot::Advance() {
    if (m_CurState == None) return;
    // Comes before the flag is taken, so that an automatic cast takes effect in this same frame.
    if (m_CurState == Enable) Auto();
    if (std::exchange(m_ActiveOnce, false)) EnterState();
    if (m_CurState == Enable) return;

    // Runs during use as well. With 10 seconds of use and a cooldown of 60, cooling starts with
    // about 50 left and the gauge near 0.17, from 1 - 50 / 60.
    m_SkillCoolTimeLeftTime -= DeltaTime();
    if (m_CurState == UseSkill) {
        m_SkillUseTime -= DeltaTime();
        ShowTime(m_SkillUseTime, m_SkillUseTime / m_pPST->m_SkillTime);
        if (m_SkillUseTime <= 0) SetState(CoolTime);
    } else {
        ShowTime(m_SkillCoolTimeLeftTime, 1 - m_SkillCoolTimeLeftTime / m_pPST->m_CoolTime);
        if (m_SkillCoolTimeLeftTime <= 0) SetState(Enable);
    }
}

void PrincessSkillSlot::EnterState() {
    BattleManager& battle = *Main::m_BattleManager;
    StageWindowManager& display = *Main::m_StageWindowManager;
    m_Btn->SetEnabled(m_CurState == Enable);
    m_SkillSprite->SetColor(m_CurState == CoolTime ? kGrey : kWhite);
    m_LeftTimeGauge->SetColor(m_CurState == UseSkill ? kInUse : kWhite);
    if (m_CurState == Enable) {
        m_SkillLeftTimeLabel->SetText("");
        m_LeftTimeGauge->SetFill(1);
    } else if (m_CurState == UseSkill) {
        m_SkillUseTime = m_pPST->m_SkillTime;
        m_SkillCoolTimeLeftTime = m_pPST->m_CoolTime;
        battle.OnPrincessSkill(m_isAlly, m_Group, *m_pPST);
        // The effect belongs to the mana bar of the player's group 0, so casts by other groups do
        // not show it.
        if (m_isAlly && m_Group == 0 && m_pPST->m_SkillType == kMana) display.ShowPrincessMPRecoveryEffect();
        battle.SetInstantAttack(m_isAlly);
    } else {
        battle.OffPrincessSkill(m_isAlly, m_Group, *m_pPST);
        // Not in a pause, which this would end behind its window.
        if (m_pPST->m_SkillType == kHaste && GetTime().m_Scale > 0)
            GetScene().SetTimeScale(display.m_CurBoostTimeScale);
    }
}

void PrincessSkillSlot::ShowTime(float secondsLeft, float fraction) {
    // The last frame of a countdown can end below zero, which is shown as 0. 125 seconds read
    // 02:05, and whole hours are dropped.
    const int seconds = std::max(ToInt(secondsLeft), 0);
    m_SkillLeftTimeLabel->SetText(Format("{0:00}:{1:00}", seconds / 60 % 60, seconds % 60));
    m_LeftTimeGauge->SetFill(std::clamp(fraction, 0.0f, 1.0f));
}

void PrincessSkillSlot::Auto() {
    if (IsDuel(Main::m_Stage->m_StageType)) return;
    // Advance calls this in the ready state alone, so the wait does not run during use or
    // cooldown.
    fAutoInterval -= DeltaTime();
    if (fAutoInterval > 0) return;
    fAutoInterval = 1;
    const BattleManager& battle = *Main::m_BattleManager;
    if (!battle.m_AutoSkill[m_Group + !m_isAlly]) return;
    const int kind = m_pPST->m_SkillType;
    // Haste, damage and mana are cast without a further condition, guard waits for a hero low on
    // health, and summon needs its own switch.
    if (kind == kHaste || kind == kDamage || kind == kMana ||
        (kind == kGuard && battle.isExistLowHPChar(m_isAlly, m_Group)) ||
        (kind == kSummon && Main::m_StageWindowManager->m_RovoduvadAutoCheck->IsOn())) {
        ClickBtn();
    }
}

}  // namespace crownlane
