/*
 * Rolls new options for the target and lists what the roll can give. The list is rebuilt for each
 * target, from the option rows in use for its army type. The reply brings the drawn indexes and
 * values, which replace the old ones in the roster before the window gives way to the hero's card.
 */
#include "growth/EnchantOptionWindow.h"

#include "engine/widgets/Label.h"
#include "frame/Main.h"
#include "frame/MessageBoxManager.h"
#include "frame/ShowText.h"
#include "net/UserData.h"
#include "tables/CharacterManager.h"
#include "tables/data/GameTableManager.h"
#include "tables/data/GrowthRules.h"

namespace crownlane {

namespace {

constexpr int kPanelId = 5200;
constexpr int kOptionListId = 5236;
/// The numbered range texts of the option kinds, in the order of the option table.
constexpr int kFirstRangeText = 23150;

/// The option table has range texts in Korean and English only; other languages take a numbered text.
std::string RangeText(const BuffTable& option, int language) {
    // The number of texts in the row decides, not a fixed language. With two texts, languages 0
    // and 1 read the table, while language 2 and option index 4 take text 23150 + 4 = 23154, so
    // the numbered texts must stay in step with m_BuffIndex.
    if (language < static_cast<int>(option.m_OptionDisplayText.m_Texts.size()))
        return Format(option.m_OptionDisplayText[language], option.m_RangeMin, option.m_RangeMax);
    return FormatText(kFirstRangeText + option.m_BuffIndex, option.m_RangeMin, option.m_RangeMax);
}

}  // namespace

EnchantOptionWindow::EnchantOptionWindow()
    : MasteryWindow({"EnchantOptionWindow", kPanelId, InnCharListSlotOpenType::EnchantOptionResourcesList,
                     InnCharListSlotOpenType::EnchantOptionResources}) {}

void EnchantOptionWindow::ShowTarget() {
    MasteryWindow::ShowTarget();
    UpdateEnchantOptionList();
}

void EnchantOptionWindow::UpdateEnchantOptionList() const {
    std::string list;
    for (const BuffTable& option : Main::m_GameTableManager->m_BUF) {
        // A row that is switched off or belongs to another army type adds no line; if none fits,
        // the label is set to an empty list.
        if (!option.m_isUse || option.m_ArmyType != m_TargetCharInvenData->pCHT->m_ArmyType) continue;
        list += RangeText(option, Main::m_UserData->m_SelectedLanguageIndex) + '\n';
    }
    Find<Label>(kOptionListId).SetText(list);
}

void EnchantOptionWindow::ClickRubyEnchantBtn() {
    if (!HasRubies(kMasteryRubyPrice)) return ShowText(Text::NotEnoughRubies);
    Main::m_MessageBoxManager->Add_Message(GameMessageType::EnchantOptionChar, FormatText(Text::AskRubyOptionRoll));
}

void EnchantOptionWindow::TakeReply(const ReplyPacket& reply, Payment payment) {
    if (Failed(reply)) return;
    const ReplyRow row = reply.Row();
    const int uniqueIndex = row.Int(1);
    const CharInvenData::Options indexes = CharInvenData::ReadOptionIndexes(row, 2);
    const CharInvenData::Options values = CharInvenData::ReadOptionValues(row, 3);
    Settle(payment, row.Long(4));
    // Indexes and values go in with one call, so no redraw can pair new options with old values.
    Main::m_CharacterManager->UpdateBuffInvenChar(uniqueIndex, indexes, values);
    RefreshRoster();
    CloseWindow();
    ShowCard(uniqueIndex);
}

}  // namespace crownlane
