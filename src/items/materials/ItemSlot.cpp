/*
 * Draws a material with a count whose form depends on where the cell stands, and offers a shortcut
 * to a stage that drops it. SetData stores the item, the place and the value, and UpdateWindow
 * draws from those fields, so it can be called again when the owned count changes. The shortcut
 * puts its question through a message box and doesn't enter the stage itself.
 */
#include "items/materials/ItemSlot.h"

#include "battle/stage/Stage.h"
#include "engine/scene/FindPart.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "frame/Main.h"
#include "frame/MessageBoxManager.h"
#include "frame/ShowText.h"
#include "frame/gui/UI_IDManager.h"
#include "net/UserData.h"
#include "tables/data/GameTableManager.h"

namespace crownlane {

namespace {

// For a recipe that needs 5, owning 3 gives a red 3 before the /5, and owning 5 a green one. A
// stage result shows the dropped value alone, and a stage list shows no number.
std::string CountText(ItemSlotOpenType type, int owned, int value) {
    switch (type) {
        case ItemSlotOpenType::StageList: break;
        case ItemSlotOpenType::MakingPopUp:
            return Format(owned < value ? "[ff0000]{0}[-]/{1}" : "[00ff00]{0}[-]/{1}", owned, value);
        case ItemSlotOpenType::StageResult: return Format("{0}", value);
    }
    return "";
}

}  // namespace

void ItemSlot::Awake() {
    m_GradeBG = &FindPart<Sprite>(GetNode(), "Grade");
    m_ItemImageSprite = &FindPart<Sprite>(GetNode(), "Image");
    m_ItemCntLabel = &FindPart<Label>(GetNode(), "Count");
    m_ItemNameLabel = UI_IDManager::GetChildGameObject<Label>(GetNode(), "Name");
    m_MITShorCutBtn = GetNode().Find("Shortcut");
    Handle("ClickMITShortCut", [this] { ClickMITShortCut(); });
}

void ItemSlot::SetData(const MaterialItemTable* item, ItemSlotOpenType type, int value) {
    m_pMIT = item;
    m_ItemSlotOpenType = type;
    m_TempValue = value;
    UpdateWindow();
}

void ItemSlot::UpdateWindow() {
    const MaterialItemTable* item = m_pMIT;
    m_GradeBG->SetSprite(Format("box_{0}grade", item ? item->m_Grade : 1));
    m_ItemImageSprite->SetActive(item != nullptr);
    m_ItemCntLabel->SetText(item ? CountText(m_ItemSlotOpenType, item->m_CurCnt, m_TempValue) : "");
    if (m_MITShorCutBtn) m_MITShorCutBtn->SetActive(item != nullptr);
    if (m_ItemNameLabel)
        m_ItemNameLabel->SetText(item ? item->m_ItemName[Main::m_UserData->m_SelectedLanguageIndex] : "");
    // The rest reads the item, so an empty cell stops here with its picture already hidden.
    if (!item) return;

    const bool noneDropped = m_ItemSlotOpenType == ItemSlotOpenType::StageResult && m_TempValue == 0;
    m_ItemImageSprite->SetSprite(item->m_ItemImageFileName);
    m_ItemImageSprite->SetColor(noneDropped ? Color{128, 128, 128, 255} : Color{255, 255, 255, 255});
}

StageStateTable* ItemSlot::FindMITFirstStage() const {
    if (!m_pMIT) return nullptr;
    // Only the first entry of a stage's drops is compared, so a stage that lists the item further
    // down isn't found.
    return Main::m_GameTableManager->m_SST.FindIf(
        [this](const StageStateTable& stage) { return stage.m_DropItemIndex[0] == m_pMIT->m_iIndex; });
}

void ItemSlot::ClickMITShortCut() {
    Main::m_Stage->m_isEliteNormalDungeon = Main::m_Stage->m_isEliteDungeon = false;
    const StageStateTable* stage = FindMITFirstStage();
    if (!stage) return;
    // The floor after the highest one cleared is open too: with 9 cleared, floor 10 passes and
    // floor 11 is refused.
    if (Main::m_UserData->m_UserInfo.m_iMaxClearNormalStageIndex + 1 < stage->m_Floor) {
        return ShowText(Text::DropStageNotReached, stage->m_StageName);
    }
    // The message carries only text, so the stage itself is left in m_EnterSST before the question
    // goes up.
    Main::m_MessageBoxManager->m_EnterSST = stage;
    Main::m_MessageBoxManager->Add_Message(
        GameMessageType::EnterStage, FormatText(Text::AskEnterDropStage, stage->m_NeedTicketCnt, stage->m_StageName));
}

}  // namespace crownlane
