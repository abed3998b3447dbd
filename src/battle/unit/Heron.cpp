/*
 * Carries a pooled unit through one stay on the lane, from the reset in `Enable` to the return in
 * `Disable`. `Init` takes in the hero's record, sets up figure and plate and picks the first
 * state. From then on `LateUpdate` drives the unit: it fades it in, counts down a stun and then
 * hands the frame to the code for the current state. `SetState` merely records a change, which the
 * next unstunned frame sees as an entry. `Enable` has to come before `Init`, since it puts the
 * state back to `None`.
 */
#include "battle/unit/Heron.h"

#include "base/Log.h"
#include "battle/field/BattleManager.h"
#include "battle/hud/StageWindowManager.h"
#include "battle/stage/Stage.h"
#include "battle/unit/HeronAniEventTrigger.h"
#include "battle/unit/HeronPlate.h"
#include "engine/draw/Camera.h"
#include "engine/figure/Figure.h"
#include "engine/layout/Layouts.h"
#include "engine/scene/Tween.h"
#include "frame/EffectPack.h"
#include "frame/Main.h"
#include "tables/CharacterManager.h"
#include "tables/data/GameTableManager.h"

namespace crownlane {
namespace {

constexpr float kFadeInSeconds = 0.2f;
constexpr float kCorpseSeconds = 3;
constexpr float kHalfBodyWidth = 45;
constexpr float kRaidBossScale = 1.5f;

}  // namespace

void Heron::Awake() {
    m_CharSpriteRoot = &GetNode().AddChild("Body");
    m_Figure = &m_CharSpriteRoot->AddChild("Figure").Add<Figure>();
    m_Figure->OnEvent(HeronAniEventTrigger(*this));
    m_PrincessEffectPack = &m_CharSpriteRoot->AddChild("PrincessEffects").Add<EffectPack>();
    m_HitEffectPack = &m_CharSpriteRoot->AddChild("HitEffects").Add<EffectPack>();
    m_Plate = &LoadLayout("HeronPlate", GetNode()).Add<HeronPlate>();
}

void Heron::Enable() {
    m_isDie = m_isAttcking = m_isUseSkillBtn = m_UseSkillOn = m_CancelSkill = false;
    m_iCurCriticalDevenseCnt = m_iPassiveNoMPSkillAttackCnt = 0;
    m_DiePastTime = 0;
    m_fAttackInterval = 1;
    m_VanishOnceShowEffect = true;
    // With `None` the unit does not act in `LateUpdate` until `Init` gives it a state.
    SetState(HeronState::None);
}

void Heron::Disable() {
    m_isUse = false;
    // Hits that are still on their way find a dead unit, and `AddDamage` and `AddHP` return at
    // once.
    m_isDie = true;
    SetState(HeronState::None);
    // Nothing that was under way may reach the unit's next hero.
    Tween::StopAll(GetNode());
    m_HitMoveing = m_Moving = false;
    m_pCurDamageData.reset();
    m_iCurSkillArrayIndex = -1;
    m_Plate->HideSkillText();
    m_HitEffectPack->StopEffects();
    m_PrincessEffectPack->StopEffects();
    SetActive(false);
}

void Heron::InitSimple(std::shared_ptr<CharInvenData> hero, bool isAlly, int group, bool isEndLine) {
    m_pCharInvenData = std::move(hero);
    m_pCHT = m_pCharInvenData->pCHT;
    m_isAlly = isAlly;
    m_iGroup = group;
    m_ArmyType = m_pCHT->m_ArmyType;
    m_SkillIndexes = m_pCHT->m_SkillIndexs;
    m_CharStateValue.SetDefaultState(*m_pCharInvenData, isAlly, group, isEndLine);
}

void Heron::Init(std::shared_ptr<CharInvenData> hero, bool isAlly, int group, bool isEndLine) {
    InitSimple(std::move(hero), isAlly, group, isEndLine);
    // `IsBoss` reads the battle values that `InitSimple` has just filled, so this cannot move
    // above it.
    if (IsBoss()) {
        Main::m_StageWindowManager->UpdateStageBossHP(this, false);
        Main::m_BattleManager->RegisterSharedBoss(*this);
    }
    UpdateHPBarHeight();
    InitCharSprite();
    SetBasePos();
    SortSprite();
    // It fades in once it has walked into view; on a wide screen its place of entry already is.
    GetNode().SetOpacity(0);
    m_fDamageSpaceCoolTime = {};
    SetState(isAlly || IsDuel(Main::m_Stage->m_StageType) ? HeronState::Idle : HeronState::Battle);
}

void Heron::InitCharSprite() {
    const PetTable* pet = m_pCharInvenData->m_pPET;
    const std::string& model = pet ? pet->m_PetModelName : Kind().m_ModelName;
    const bool exists = m_Figure->Load(model);
    if (!exists) {
        // It needs some figure, for without clips its attacks would never leave.
        LogError("There is no figure \"{0}\"", model);
        // The first character's model fills in, and the colour below turns it black.
        m_Figure->Load(Main::m_GameTableManager->m_CHT.begin()->m_ModelName);
    }
    m_Figure->SetColor(exists ? kWhite : kBlack);
    m_Figure->SetMaterial(FigureMaterial::Normal);
    m_Figure->SetSpeed(1);
    m_Figure->SetShadow(m_ArmyType != ArmyType::Pet);
    Main::m_CharacterManager->SetWeaponImg(m_Figure->GetNode(), *m_pCharInvenData);
    // The rules keep units a fixed gap apart, so a big monster is drawn further back, or it would swallow its foe.
    const float setBack = IsMonster() ? std::max(m_Figure->RestBounds().m_Max.x - kHalfBodyWidth, 0.0f) : 0;
    // A figure that reaches 120 to the right at rest moves back by 75; one that reaches 45 or less
    // stays in place.
    m_Figure->GetNode().SetX(-setBack);
    // The plate hangs on the unit's own node, outside the mirrored body, so it needs the sign:
    // with 75 an ally's plate goes to -75 and an enemy's to 75.
    m_Plate->SetHomeX(-Forward() * setBack);
    m_CharSpriteRoot->SetMirrored(!m_isAlly);
    m_CharSpriteRoot->SetOpacity(1);
    GetNode().SetScale(IsBoss() && Main::m_Stage->m_StageType == StageType::Raid ? kRaidBossScale : 1);
}

bool Heron::IsWithinView() const {
    Rect covered = m_Figure->GetNode().WorldTransform().Apply(m_Figure->RestBounds());
    if (const std::optional<Rect> bar = m_Plate->BarBox()) covered = covered.Union(*bar);
    // The check comes before this frame's steps, and the view may move on by one.
    constexpr float kStepMargin = 24;
    const Rect seen = Main::m_BattleCamera->VisibleArea();
    return covered.m_Min.x >= seen.m_Min.x + kStepMargin && covered.m_Max.x <= seen.m_Max.x - kStepMargin;
}

void Heron::ChangeMaterial(FigureMaterial material) {
    if (!IsCompanion()) m_Figure->SetMaterial(material);
}

void Heron::UpdateHPBarHeight() { m_Plate->Show(*this); }

void Heron::SetState(HeronState state) {
    m_CurState = state;
    // Set even when the state stays the same, so that naming a state again counts as a new entry.
    m_StateChangeActiveOnce = true;
}

void Heron::SetAnimation(std::string_view name, bool isAttack) {
    if (m_ArmyType == ArmyType::Pet) return;
    if (isAttack) return m_Figure->Restart(name);
    // A hero's skill leaves at once and frees the unit, but its clip is still worth seeing to the end.
    const bool isCasting = !IsMonster() && m_Figure->State() == HeronClip::kSkill && m_Figure->IsActing();
    if (!m_isAttcking && !isCasting) m_Figure->Play(name);
}

void Heron::LateUpdate() {
    if (m_isSample) return;
    const float seconds = DeltaTime();
    m_fShowSkillTextCoolTime -= seconds;
    // The whole fade takes 0.2 seconds. Enemies begin at once, allies once in view; an ally that
    // slips out of view half-faded keeps its opacity until it is back.
    if (GetNode().Opacity() >= 1 || !m_isAlly || IsWithinView())
        GetNode().SetOpacity(std::min(GetNode().Opacity() + seconds / kFadeInSeconds, 1.0f));
    SortSprite();
    UpdateDamageSpaces();

    m_StunTime -= seconds;
    // A stun holds up everything below, even the entry into `Die`: the flag stays set, so the
    // death clip starts when the stun is over.
    if (m_StunTime > 0 || m_CurState == HeronState::None) return;
    m_MonstarSkillCoolTime -= seconds;
    const float speedBuff = Main::m_BattleManager->GetArtifactAttackSpeedBuff(*this);
    m_Figure->SetSpeed(speedBuff);

    const bool isEntry = std::exchange(m_StateChangeActiveOnce, false);
    if (IsSummon()) m_pCharInvenData->m_LifeTime -= seconds;
    switch (m_CurState) {
        case HeronState::Idle: return MoveToBasePos();
        case HeronState::Battle: return UpdateBattle(speedBuff);
        case HeronState::Die: return UpdateDeath(isEntry);
        case HeronState::None: return;
    }
}

void Heron::UpdateBattle(float speedBuff) {
    // In a pause an order waits, and nobody acts on a countdown that has already run out.
    if (DeltaTime() <= 0) return;
    if (IsCompanion()) {
        if (!m_isAttcking) MoveAbleMove(speedBuff);
        return;
    }
    if (IsSummon()) UpdateSummonLife();
    // The summon's time may just have run out, and `Disable` has then cleared this flag.
    if (!m_isUse) return;

    UpdateAttack(speedBuff);
    const bool strikesOnTheMove = m_ArmyType == ArmyType::Knight || m_ArmyType == ArmyType::Rovoduvad;
    if (!m_isAttcking || strikesOnTheMove) MoveAbleMove(speedBuff);
}

void Heron::UpdateSummonLife() {
    float& life = m_pCharInvenData->m_LifeTime;
    // The flag lets the effect play once in the last second; `Enable` sets it again for the next
    // stay.
    if (life < 1 && std::exchange(m_VanishOnceShowEffect, false)) m_PrincessEffectPack->PlayEffect("vanish");
    if (life < 0) {
        life = 0;
        Disable();
    }
    m_Plate->ShowLifeLeft(life);
}

void Heron::UpdateDeath(bool isEntry) {
    if (isEntry) {
        m_isDie = true;
        // Passing true forces the clip through, as the unit may have died in the middle of an
        // attack.
        SetAnimation(HeronClip::kDie, true);
        m_Plate->HideBar();
        ChangeMaterial(FigureMaterial::Die);
    }
    m_DiePastTime += DeltaTime();
    // A fallen ally stays where it is, but a summon fades and goes back like an enemy.
    if (m_isAlly && !IsSummon()) return;
    // Fully visible for two seconds, then fading: 0.5 at 2.5 seconds and 0 at 3.
    m_CharSpriteRoot->SetOpacity(std::clamp(kCorpseSeconds - m_DiePastTime, 0.0f, 1.0f));
    if (m_DiePastTime > kCorpseSeconds) Disable();
}

}  // namespace crownlane
