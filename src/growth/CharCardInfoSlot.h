#pragma once

#include <array>
#include <string>

#include "engine/scene/Component.h"
#include "growth/HeroSheet.h"
#include "tables/CharInvenData.h"

namespace crownlane {

class RuneSlot;
class SkillLevelUpSlot;
struct SkillTable;

/// Everything about one hero, and the door to every way of growing it. Add it to the node of a `<heroPanel>`, or to a
/// layout of the same pieces.
class CharCardInfoSlot : public Component {
public:
    /// Null hides the panel.
    void SetData(HeroPtr hero);
    void UpdateWindow() { SetData(m_pCharInvenData); }
    /// Takes the figure away.
    void CloseWindow() const { m_Sheet.ClearModel(); }
    void ShowStory() const;
    std::string SkillSpecificString(const SkillTable& skill) const;

    // The buttons, in CharCardInfoActions.cpp.
    void ClickEnchantBtn();
    /// Closes the card for the board of the hero's kind.
    void ClickCharNoticeBtn();
    void ClickEnchantBlackFeatherBtn();
    void ClickUpgradeBtn();
    void ClickEnchantOptionBtn();
    void ClickEnchantLevelBtn();
    void ClickDefaultGradeUpBtn();
    void ClickSkillLevelUp1();
    void ClickSkillLevelUp10();
    void ClickLockBtn();
    void ClickGoStoreHouseBtn();
    void ClickGoInnBtn();
    void ClickPassiveOpen();
    void ClickResetPassiveBtn();
    /// Runes and a special weapon open at level 100.
    void ClickRuneSettingBtn();
    void ClickSetSpecialWeaponBtn();
    void ClickPassiveResetOKMessageBtn();
    void ClickPassiveRubyResetOKMessageBtn();

    HeroPtr m_pCharInvenData;

private:
    /// The card pieces that a passive reset takes; a kind born at grade 7 needs half as many.
    static constexpr int kUsualResetPieces = 20;

    void Awake() override;
    void HandleButtons();
    void BindTabs();
    void ShowSkill() const;
    void ShowGrowthButtons() const;
    void ShowRunes() const;
    void ShowCardPieces() const;
    void ShowPassive(bool canChange) const;
    void LevelUpSkill(const SkillLevelUpSlot& step);

    HeroSheet m_Sheet;
    int m_iLevel = 0;
    int m_iMaxLevel = 0;
    // What the passive reset that was asked about last would take.
    int m_iCharCardIndex = -1;
    int m_iNeedPieceCnt = kUsualResetPieces;
    std::array<RuneSlot*, CharInvenData::kRuneSlotCount> m_RuneSlots{};
    SkillLevelUpSlot* m_SkillLevelUpSlot_10 = nullptr;
    SkillLevelUpSlot* m_SkillLevelUpSlot_1 = nullptr;
};

}  // namespace crownlane
