/*
 * Fills the hero panel from one hero and decides which of its buttons that hero may use. Awake
 * finds the widgets and binds tabs and buttons once; after that SetData redraws everything each
 * time a hero is shown or has changed. SetData stores the hero, its level and its cap first,
 * because the Show methods and the button handlers read them from the members. Widgets that a
 * layout may lack, such as tabs, runes and skill steps, are looked up and skipped when absent, so
 * several layouts can share this code.
 */
#include "growth/CharCardInfoSlot.h"

#include "battle/rules/CharStateValue.h"
#include "engine/widgets/Toggle.h"
#include "frame/ErrorList.h"
#include "frame/Main.h"
#include "growth/SkillLevelUpSlot.h"
#include "items/runes/RuneSlot.h"
#include "net/UserData.h"
#include "tables/CharacterManager.h"
#include "tables/data/GrowthRules.h"
#include "tables/data/InnRules.h"
#include "tables/data/LevelRules.h"

namespace crownlane {

namespace {

/// A layout may have any of these as a toggle "<name>Tab" with a node "<name>Page".
constexpr std::array kPages{"Stat", "Story", "Skill", "Option", "Passive"};

const std::string& Localized(const LocalText& text) { return text[Main::m_UserData->m_SelectedLanguageIndex]; }

void ShowChosenPage(const NamedWidgets& widgets) {
    for (const std::string page : kPages) {
        // A page whose tab is missing from the layout is left as it is, neither shown nor hidden.
        if (const auto* tab = widgets.Get<Toggle>(page + "Tab")) widgets.SetActive(page + "Page", tab->IsOn());
    }
}

// Sets the pages itself after switching the toggle, and so does not depend on SetOn running the
// click handlers from BindTabs.
void TurnTo(const NamedWidgets& widgets, const std::string& page) {
    if (auto* tab = widgets.Get<Toggle>(page + "Tab")) tab->SetOn(true);
    ShowChosenPage(widgets);
}

std::string FullName(const CharInvenData& hero) {
    const std::string element = Main::m_CharacterManager->GetElementName(hero.pCHT->m_Elements);
    // The arguments are numbered, so the shorter pattern can pass over {0}. Enchant level 3 puts
    // "+3 " in front of the element and name; level 0 shows no prefix.
    return Format(hero.m_EnchantLevel > 0 ? "+{0} {1}{2}" : "{1}{2}", hero.m_EnchantLevel, element,
                  Localized(hero.pCHT->m_CharName));
}

}  // namespace

// The sheet has to exist before the tabs, the buttons and SetData use it. Ending with a null hero
// keeps the panel hidden until a real one is set.
void CharCardInfoSlot::Awake() {
    Node& root = GetNode();
    m_Sheet = HeroSheet(root);
    if (const Node* runes = root.Find("Runes")) {
        for (size_t slot = 0; slot < m_RuneSlots.size(); ++slot) {
            // A layout with a Runes node must give it at least as many children as there are rune
            // slots, each with a Rune node inside.
            m_RuneSlots[slot] = &runes->Children().at(slot)->Find("Rune")->Add<RuneSlot>();
        }
    }
    if (Node* step = root.Find("SkillUp1")) m_SkillLevelUpSlot_1 = &step->Add<SkillLevelUpSlot>(1);
    if (Node* step = root.Find("SkillUp10")) m_SkillLevelUpSlot_10 = &step->Add<SkillLevelUpSlot>(10);
    BindTabs();
    HandleButtons();
    SetData(nullptr);
}

void CharCardInfoSlot::BindTabs() {
    for (const std::string page : kPages) {
        if (auto* tab = m_Sheet.Get<Toggle>(page + "Tab")) tab->OnClick([this] { ShowChosenPage(m_Sheet); });
    }
    // Brings the pages in line with the toggles' starting state, before any click.
    ShowChosenPage(m_Sheet);
}

// Taken by value, because UpdateWindow passes m_pCharInvenData itself: the copy keeps the hero
// alive while the member is replaced. After null, the level and cap keep their former values.
void CharCardInfoSlot::SetData(HeroPtr shown) {
    m_pCharInvenData = std::move(shown);
    m_Sheet.SetActive("Root", m_pCharInvenData != nullptr);
    m_Sheet.SetActive("NoHero", m_pCharInvenData == nullptr);
    if (!m_pCharInvenData) return;

    const CharInvenData& hero = *m_pCharInvenData;
    // Another player's hero may bear the number of one's own, on which the buttons would then act.
    const bool isOwn = Main::m_CharacterManager->FindInvenChar(hero.m_UniqueIndex) == m_pCharInvenData;
    // A stored hero is still the player's own, so it keeps its buttons, but it can be neither
    // locked nor have its passive opened or reset from here.
    const bool isAtHand = isOwn && hero.m_isLock != CharInvenData::kStored;
    m_iLevel = Main::m_CharacterManager->GetLevel(hero.m_CurExp);
    m_iMaxLevel = MaxLevelOfGrade(hero.m_CurGrade);

    // Each refresh returns to the stat page, so ShowStory has to be called after SetData, not
    // before.
    TurnTo(m_Sheet, "Stat");
    m_Sheet.Show(hero);
    m_Sheet.SetText("HeroName", FullName(hero));
    m_Sheet.SetText("Level", Format("Lv. {0} [00FFFF][-]", m_iLevel));
    m_Sheet.SetText("MaxLevel", Format("/ {0}", m_iMaxLevel));
    m_Sheet.SetText("Story", Localized(hero.pCHT->m_Exp));
    m_Sheet.SetActive("New", hero.pCHT->m_isNew);
    m_Sheet.SetActive("Buttons", isOwn);
    m_Sheet.SetActive("Gear", isOwn);
    m_Sheet.SetActive("Lock", isAtHand);
    if (auto* lock = m_Sheet.Get<Toggle>("Lock")) lock->SetOn(hero.m_isLock == CharInvenData::kLocked);
    ShowSkill();
    ShowGrowthButtons();
    ShowRunes();
    ShowCardPieces();
    ShowPassive(isAtHand);
}

void CharCardInfoSlot::ShowStory() const { TurnTo(m_Sheet, "Story"); }

// A kind without a skill in this slot gets blank texts and no icon, but the level and the step
// buttons are still filled in.
void CharCardInfoSlot::ShowSkill() const {
    const CharInvenData& hero = *m_pCharInvenData;
    const SkillTable* skill = Main::m_GameTableManager->Find_SKT_Table(hero.pCHT->m_SkillIndexs[kSkillSlot]);
    m_Sheet.SetText("SkillName", skill ? Localized(skill->m_SkillName) : "");
    m_Sheet.SetText("SkillText", skill ? SkillSpecificString(*skill) : "");
    m_Sheet.SetSprite("SkillIcon", skill ? skill->m_SkillIconName : "");
    m_Sheet.SetSprite("SkillGradeBG", Format("box_{0}grade", hero.m_CurGrade));
    // Skill levels are stored from 0 and shown from 1, so a stored 4 reads "Lv.5". The sum is made
    // in 64 bits so that the largest int cannot overflow.
    m_Sheet.SetText("SkillLevel", Format("Lv.{0:N0}", std::int64_t{hero.m_SkillLevel} + 1));
    for (SkillLevelUpSlot* step : {m_SkillLevelUpSlot_1, m_SkillLevelUpSlot_10}) {
        if (step) step->SetData(hero);
    }
}

// Works out the shown hero's stats to find what its growth adds to the skill, so a hero must be
// set first. If the table says 2.0 and the hero reaches 2.5, the text gets 2.5 and the gain of
// 0.5.
std::string CharCardInfoSlot::SkillSpecificString(const SkillTable& skill) const {
    CharStateValue stats;
    stats.SetDefaultState(*m_pCharInvenData, true, 0, false);
    const bool heals = skill.m_SearchTargetType == SearchTargetType::WeekAlly;
    const float multiple = stats.m_CurSkillAttackMultiple;
    return FormatText(heals ? Text::SkillHealing : Text::SkillDamage, multiple, multiple - skill.m_AttackMultiple) +
           FormatText(Text::SkillHits, skill.m_AttackCnt + stats.m_CuriSkillAttackCountUp, skill.m_fAttackInterval) +
           (skill.m_isMultiTarget ? FormatText(Text::SkillArea) : "\n") +
           Format("MP {0:F1}[22ff22]({1:F1})[-]", stats.m_CurSkillNeedMP,
                  stats.m_CurSkillNeedMP - stats.m_DefaultiSkillNeedMP);
}

// One of three stages applies: below the cap shows Feed and Feather, at the cap GradeUp, and at
// the mastery level Reroll. With a cap of 40, level 39 feeds and level 40 goes up a grade. Evolve
// depends on the kind alone and can appear beside any of them.
void CharCardInfoSlot::ShowGrowthButtons() const {
    const bool isMaster = m_iLevel == kMasteryLevel;
    const bool canLevel = !isMaster && m_iLevel < m_iMaxLevel;
    m_Sheet.SetActive("Feed", canLevel);
    m_Sheet.SetActive("Feather", canLevel);
    m_Sheet.SetActive("GradeUp", !isMaster && !canLevel);
    m_Sheet.SetActive("Reroll", isMaster);
    m_Sheet.SetActive("Evolve", m_pCharInvenData->pCHT->m_DefaultGrade == kEvolvingGrade);
}

void CharCardInfoSlot::ShowRunes() const {
    // Awake fills the slots together or not at all, so the first null pointer means that this
    // layout has no runes.
    for (size_t slot = 0; slot < m_RuneSlots.size() && m_RuneSlots[slot]; ++slot) {
        const int rune = m_pCharInvenData->m_RuneIndexes[slot];
        m_RuneSlots[slot]->SetData(Main::m_GameTableManager->Find_RNT_Table(rune));
        m_RuneSlots[slot]->SetActive(rune != CharInvenData::kLockedRuneSlot);
    }
}

void CharCardInfoSlot::ShowCardPieces() const {
    const CharTable& kind = *m_pCharInvenData->pCHT;
    // An evolved kind counts the pieces of the grade 7 kind that the table links to it, not its
    // own. If there is no such kind, the gauge is empty and the text reads "0/0".
    const CharTable* counted = kind.m_DefaultGrade == kEvolvedGrade
                                   ? Main::m_GameTableManager->Find_Default7Grade_CHT_Table(kind.m_Index)
                                   : &kind;
    // Half of 20 for a kind born at grade 7: 9 pieces show "9/10" with an empty gauge, 10 show
    // "10/10" with a full one.
    const int need = kind.m_DefaultGrade == kEvolvingGrade ? kUsualResetPieces / 2 : kUsualResetPieces;
    // The gauge says whether there are enough, so it is either empty or full.
    m_Sheet.SetGauge("PieceGauge", counted && counted->m_CharCardCnt >= need);
    m_Sheet.SetText("PieceCount", counted ? Format("{0}/{1}", counted->m_CharCardCnt, need) : "0/0");
}

void CharCardInfoSlot::ShowPassive(bool canChange) const {
    const CharInvenData& hero = *m_pCharInvenData;
    const int bornGrade = hero.pCHT->m_DefaultGrade;
    const bool hasOne = hero.m_PassiveIndex != CharInvenData::kNone;
    const bool canOpen = canChange && !hasOne && bornGrade >= kFirstPassiveGrade;
    // Switched off first, so that a hero with a passive activates the effect anew, even when the
    // hero before it had one too.
    m_Sheet.SetActive("PassiveEffect", false);
    m_Sheet.SetActive("PassiveEffect", hasOne);
    m_Sheet.SetActive("PassiveOpen", canOpen);
    m_Sheet.SetActive("PassiveReset", canChange && hasOne && bornGrade >= kEvolvingGrade);

    const PassiveTable* passive = Main::m_GameTableManager->Find_PSV_Table(hero.m_PassiveIndex);
    // The button for opening a passive takes the place of name and text, so the two are hidden
    // while it is offered. A hero that has no passive and cannot open one shows dashes.
    m_Sheet.SetActive("PassiveName", !canOpen);
    m_Sheet.SetActive("PassiveText", !canOpen);
    m_Sheet.SetText("PassiveName", passive ? Localized(passive->m_Name) : "-");
    // The translated explanation is itself the pattern, in which {0} and {1} stand for the
    // passive's first two values.
    m_Sheet.SetText(
        "PassiveText",
        passive ? Format(Localized(passive->m_Explain), passive->m_iPSVValue[0], passive->m_iPSVValue[1]) : "-");
}

}  // namespace crownlane
