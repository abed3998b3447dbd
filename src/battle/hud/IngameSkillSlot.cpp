/*
 * Runs a hero's skill button from binding to cast. Init ties the slot to a unit and its skill row.
 * Advance then runs each frame: it lets go of a dead hero, gives Auto a chance to cast, and
 * updates the button and the cooldown cover. Presses and automatic casts both end in ClickBtn,
 * which checks room state, mana, cooldown and target. Awake must have found the widgets before
 * Init is called.
 */
#include "battle/hud/IngameSkillSlot.h"

#include "base/Format.h"
#include "battle/field/BattleMPManager.h"
#include "battle/field/BattleManager.h"
#include "battle/rules/HeroEffects.h"
#include "battle/stage/Achievements.h"
#include "battle/stage/Stage.h"
#include "battle/unit/Heron.h"
#include "engine/scene/FindPart.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Toggle.h"
#include "frame/Main.h"
#include "net/UserData.h"

namespace crownlane {
namespace {

constexpr std::string_view kEmptyIcon = "skill_icon_empty";
/// A cast is allowed this far short of its price.
constexpr float kManaGrace = 0.5f;
constexpr float kLowHealth = 0.2f;

}  // namespace

void IngameSkillSlot::Awake() {
    Node& node = GetNode();
    m_Btn = node.Get<Button>();
    m_SkillSprite = &FindPart<Sprite>(node, "Skill");
    m_CoolTimeSlider = &FindPart<Sprite>(node, "Cooling");
    m_SkillNameLabel = &FindPart<Label>(node, "Name");
    m_NeedMPLabel = &FindPart<Label>(node, "Mana");
    m_DieMaskRoot = node.Find("Dead");
    m_Btn->OnClick([this] { ClickBtn(); });
}

void IngameSkillSlot::Init(Heron* unit) {
    m_MasterHeron = unit;
    // A null unit gives a null row, so the lines below may read the unit wherever m_pSKT is set.
    m_pSKT = unit ? Main::m_GameTableManager->Find_SKT_Table(unit->Kind().m_SkillIndexs[kSkillSlot]) : nullptr;
    if (unit) {
        // The player's group 0 gets flag 0, and group 0 of the other side gets flag 1.
        m_iAllyType = unit->m_iGroup + !unit->m_isAlly;
        unit->m_isUseSkillBtn = true;
    }
    m_SkillCoolTimeLeftTime = 0;
    m_SkillSprite->SetSprite(m_pSKT && !m_pSKT->m_SkillIconName.empty() ? m_pSKT->m_SkillIconName : kEmptyIcon);
    m_NeedMPLabel->SetText(m_pSKT ? Format("{0:F1}", unit->m_CharStateValue.m_CurSkillNeedMP) : "");
    m_SkillNameLabel->SetText(m_pSKT ? m_pSKT->m_SkillName[Main::m_UserData->m_SelectedLanguageIndex] : "");
    m_CoolTimeSlider->SetFill(0);
    m_DieMaskRoot->SetActive(false);
    m_Btn->SetEnabled(false);
}

bool IngameSkillSlot::CanPay() const {
    // Callers check m_MasterHeron first. At a price of 30 this asks for 29.5 mana.
    const Heron& unit = *m_MasterHeron;
    return Main::m_BattleMPManager->isMpEnough(unit.m_isAlly, unit.m_iGroup,
                                               unit.m_CharStateValue.m_CurSkillNeedMP - kManaGrace);
}

void IngameSkillSlot::ClickBtn() {
    if (Main::m_Stage->m_RoomState != GAMEROOMSTATE::PLAYING || !m_MasterHeron || !m_pSKT) return;
    Heron& unit = *m_MasterHeron;
    if (unit.m_UseSkillOn || !CanPay() || m_SkillCoolTimeLeftTime > 0) return;
    const SearchTargetType aim = m_pSKT->m_SearchTargetType;
    if (aim != SearchTargetType::None && !Main::m_BattleManager->SerchTarget(aim, unit, true)) return;

    unit.m_UseSkillOn = true;
    m_SkillCoolTimeLeftTime = unit.m_CharStateValue.m_CurSkillCoolTime;
    // Asked after all the refusals above, because TakeFreeCast spends the counted casts.
    const float price = TakeFreeCast() ? 0 : unit.m_CharStateValue.m_CurSkillNeedMP;
    Main::m_BattleMPManager->AddMP(unit.m_isAlly, unit.m_iGroup, -price);
    if (unit.IsPlayers()) Count(kSkillsUsed);
}

bool IngameSkillSlot::TakeFreeCast() {
    int& casts = m_MasterHeron->m_iPassiveNoMPSkillAttackCnt;
    bool isFree = false;
    ForEachPassiveEffect(*m_MasterHeron->m_pCharInvenData, [&](PassiveArrayType kind, float castsNeeded) {
        // With 3 casts counted and an effect that needs 3, the cast is free and the count restarts
        // at 0.
        isFree |= kind == PassiveArrayType::nCountSkillNoMP && static_cast<float>(casts) >= castsNeeded;
    });
    if (isFree) casts = 0;
    return isFree;
}

void IngameSkillSlot::Advance() {
    if (!m_MasterHeron || !m_pSKT) return;
    if (m_MasterHeron->isDie()) {
        m_Btn->SetEnabled(false);
        m_CoolTimeSlider->SetFill(1);
        m_DieMaskRoot->SetActive(true);
        // With the unit let go, later frames return at the top, and the mask stays until the next
        // Init.
        m_MasterHeron = nullptr;
        return;
    }
    const bool canPay = CanPay();
    // Comes before SetEnabled, so that the cooldown of an automatic cast turns the button off in
    // this same frame.
    if (canPay) Auto();
    m_Btn->SetEnabled(canPay && m_SkillCoolTimeLeftTime <= 0);
    m_SkillCoolTimeLeftTime -= DeltaTime();
    // The cover stays full until two seconds are left, then shrinks: 3 seconds clamp to 1, and 1
    // second gives 0.5.
    m_CoolTimeSlider->SetFill(std::clamp(0.5f * m_SkillCoolTimeLeftTime, 0.0f, 1.0f));
}

void IngameSkillSlot::Auto() {
    // Advance calls this only in frames where the mana suffices, so the wait stands still in the
    // others.
    fAutoInterval -= DeltaTime();
    if (fAutoInterval > 0) return;
    fAutoInterval = Main::m_Stage->m_StageType == StageType::Normal ? 1.5f : 0.1f;
    const BattleManager& battle = *Main::m_BattleManager;
    if (!battle.m_AutoSkill[m_iAllyType] || (m_AutoToggle && !m_AutoToggle->IsOn())) return;

    if (m_pSKT->m_SearchTargetType == SearchTargetType::WeekAlly) {
        const Heron* weakest = battle.SearchWeekAllyTarget(*m_MasterHeron, false);
        if (weakest && weakest->m_CharStateValue.HPFraction() < kLowHealth) ClickBtn();
    }
    // If the call above has cast, m_UseSkillOn makes this one return without effect.
    if (battle.GetMultiSkillTargetInEnemyCnt(*m_MasterHeron, *m_pSKT) >= 1) ClickBtn();
}

}  // namespace crownlane
