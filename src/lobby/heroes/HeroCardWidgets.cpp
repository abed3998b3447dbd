/*
 * Fills the widgets that pictures of a hero share, from the hero, its character record and the
 * passive table. The constructor looks the widgets up once, and showing a hero or an empty card
 * then writes to whichever were found. Both ways end up in the same passive step, which hides its
 * two parts when there is no passive to show.
 */
#include "lobby/heroes/HeroCardWidgets.h"

#include "base/Format.h"
#include "base/Numbers.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "frame/Main.h"
#include "lobby/heroes/OptionalPart.h"
#include "net/UserData.h"
#include "tables/CharacterManager.h"
#include "tables/data/GameTableManager.h"
#include "tables/data/GrowthRules.h"

namespace crownlane {
namespace {

// Indexed by the number of `m_ArmyType`, so the order here must follow that enum.
constexpr std::array kArmyIcons{"card_job_knight", "card_job_archer", "card_job_wizard", "card_job_healer"};
constexpr int kElementCount = 6;

// The three `Set` overloads skip a null widget, which lets one `Show` serve layouts that lack some
// of the parts.
void Set(Label* label, std::string_view text) {
    if (label) label->SetText(text);
}

void Set(Sprite* sprite, std::string_view name) {
    if (sprite) sprite->SetSprite(name);
}

void Set(Node* node, bool active) {
    if (node) node->SetActive(active);
}

std::string GradeFrame(int grade) { return Format("box_{0}grade", grade); }

}  // namespace

// The marker for no options is tested first, so `m_BuffIndex` is looked up only when it stands for
// real options.
std::optional<float> OptionPercent(const CharInvenData& hero) {
    if (hero.m_BuffIndex == CharInvenData::kNoOptions) return std::nullopt;
    return OptionPercent(*Main::m_GameTableManager, hero.m_BuffIndex, hero.m_BuffValue);
}

HeroCardWidgets::HeroCardWidgets(Node& root)
    : m_ShowRoot(root.Find("ShowRoot")),
      m_HideRoot(root.Find("HideRoot")),
      m_GradeBG(OptionalPart<Sprite>(root, "GradeBG")),
      m_CharSprite(OptionalPart<Sprite>(root, "CharSprite")),
      m_StarSprite(OptionalPart<Sprite>(root, "StarSprite")),
      m_ArmyTypeIcon(OptionalPart<Sprite>(root, "ArmyTypeIcon")),
      m_ElementTypeIcon(OptionalPart<Sprite>(root, "ElementTypeIcon")),
      m_PassiveLevelBG(OptionalPart<Sprite>(root, "PassiveLevelBG")),
      m_PassiveIcon(OptionalPart<Sprite>(root, "PassiveIcon")),
      m_LevelLabel(OptionalPart<Label>(root, "LevelLabel")),
      m_CharNameLabel(OptionalPart<Label>(root, "CharNameLabel")),
      m_UpgradeCntLabel(OptionalPart<Label>(root, "UpgradeCntLabel")),
      m_BattlePointLabel(OptionalPart<Label>(root, "BattlePointLabel")),
      m_EnchantOptionLabel(OptionalPart<Label>(root, "EnchantOptionLabel")),
      m_EnchantLevelLabel(OptionalPart<Label>(root, "EnchantLevelLabel")) {}

// Each value is written even when the hero has none, because a card may be reused and would
// otherwise keep the last hero's text or icon.
void HeroCardWidgets::Show(const CharInvenData& hero, std::string_view levelFormat) const {
    const CharTable& kind = *hero.pCHT;
    const int army = static_cast<int>(kind.m_ArmyType);
    // A monster's class only picks its numbers.
    const bool hasClass = !kind.m_isMonster && InRange(army, kArmyIcons);
    // Elements count from 0 but their sprites from 1, so element 5, the last one accepted, shows
    // "ui_attribute_6".
    const bool hasElement = kind.m_Elements >= 0 && kind.m_Elements < kElementCount;
    Set(m_ShowRoot, true);
    Set(m_HideRoot, false);
    Set(m_GradeBG, GradeFrame(hero.m_CurGrade));
    Set(m_CharSprite, kind.m_FaceSpriteName);
    Set(m_StarSprite, Format("ui_star{0:00}", hero.m_CurGrade));
    Set(m_ArmyTypeIcon, hasClass ? kArmyIcons[army] : "");
    Set(m_ElementTypeIcon, hasElement ? Format("ui_attribute_{0}", kind.m_Elements + 1) : "");
    ShowPassive(hero.m_PassiveIndex);

    // A hero of grade 5 whose kind starts at grade 3 shows "(+2)". At or below the default grade
    // the label is cleared.
    const int upgrades = hero.m_CurGrade - kind.m_DefaultGrade;
    const std::optional<float> percent = OptionPercent(hero);
    Set(m_LevelLabel, Format(levelFormat, Main::m_CharacterManager->GetLevel(hero.m_CurExp)));
    Set(m_CharNameLabel, kind.m_CharName[Main::m_UserData->m_SelectedLanguageIndex]);
    Set(m_UpgradeCntLabel, upgrades > 0 ? Format("(+{0})", upgrades) : "");
    Set(m_BattlePointLabel, Format("BP {0}", hero.m_CurBP));
    Set(m_EnchantOptionLabel, percent ? Format("{0:N0}%", *percent) : "");
    Set(m_EnchantLevelLabel, hero.m_EnchantLevel > 0 ? Format("+{0}", hero.m_EnchantLevel) : "");
}

// Besides switching the roots, this resets just the frame, the option label and the passive. The
// other widgets keep what they last showed.
void HeroCardWidgets::ShowEmpty() const {
    Set(m_ShowRoot, false);
    Set(m_HideRoot, true);
    Set(m_GradeBG, GradeFrame(1));
    Set(m_EnchantOptionLabel, "");
    ShowPassive(CharInvenData::kNone);
}

void HeroCardWidgets::ShowPassive(int passiveIndex) const {
    constexpr int kFirstFrame = 1, kFirstExtraFrame = 6;
    const PassiveTable* passive = Main::m_GameTableManager->Find_PSV_Table(passiveIndex);
    // Done before the early return, so that a reused card does not keep the passive of the hero
    // before.
    for (const Sprite* part : {m_PassiveLevelBG, m_PassiveIcon}) {
        if (part) part->SetActive(passive != nullptr);
    }
    if (!passive) return;
    // Ordinary passives count their frames from 1 and extra ones from 6, so grade 2 gives
    // "box_3grade" or "box_8grade".
    Set(m_PassiveLevelBG, GradeFrame(passive->m_iGrade + (passive->m_isEx ? kFirstExtraFrame : kFirstFrame)));
    Set(m_PassiveIcon, passive->m_IconFileName);
}

}  // namespace crownlane
