/*
 * Draws one reward cell and starts its claim. SetData keeps a pointer to the table's record
 * instead of a copy, so ClickGetBtn sees marks that later replies write there; the record must
 * stay alive as long as the cell may be tapped.
 */
#include "shop/LevelRewardSlot.h"

#include "base/Numbers.h"
#include "engine/scene/FindPart.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "frame/Main.h"
#include "frame/ShowText.h"
#include "net/UserData.h"
#include "shop/LevelBonusWindow.h"
#include "tables/CharacterManager.h"
#include "tables/data/ItemRecords.h"

namespace crownlane {

namespace {

struct Look {
    const char* m_Sprite;
    int m_Name;
};

// RewardType is the index into this table, so the order of the rows matters: type 1 takes the
// second row.
constexpr Look kLooks[] = {
    {"ui_shop_ruby3", Text::LevelBonusRubies},
    {"ui_shop_ticket5s", Text::LevelBonusGrade5Hero},
    {"ui_shop_ticket6s", Text::LevelBonusGrade6Hero},
    {"ui_shop_ticket7s", Text::LevelBonusGrade7Hero},
};

}  // namespace

void LevelRewardSlot::Awake() {
    m_ItemImageSprite = &FindPart<Sprite>(GetNode(), "ItemImage");
    m_ItemNameLabel = &FindPart<Label>(GetNode(), "ItemName");
    m_LevelLabel = &FindPart<Label>(GetNode(), "Level");
    m_GetImageSprite = GetNode().Find("Stamp");
}

void LevelRewardSlot::SetData(LevelBonusTable& bonus) {
    m_pLVB = &bonus;
    // A type outside the table leaves the picture and the name as they were.
    if (bonus.RewardType >= 0 && bonus.RewardType < std::ssize(kLooks)) {
        m_ItemImageSprite->SetSprite(kLooks[bonus.RewardType].m_Sprite);
        m_ItemNameLabel->SetText(FormatText(kLooks[bonus.RewardType].m_Name, bonus.RewardCnt));
    }
    m_GetImageSprite->SetActive(bonus.m_AlreadyGet);
    const int level = Main::m_CharacterManager->GetLevel(ToInt(Main::m_UserData->m_UserInfo.m_Exp));
    // At level 12, a bonus for level 10 becomes claimable and reads yellow, while one for level 15
    // reads grey.
    if (level >= bonus.m_Level) bonus.m_isGetAble = true;
    m_LevelLabel->SetText(Format(level < bonus.m_Level ? "[737373]Lv.{0}" : "[FFF200]Lv.{0}", bonus.m_Level));
}

void LevelRewardSlot::ClickGetBtn() {
    if (!m_pLVB) return;
    if (m_pLVB->m_AlreadyGet) return ShowText(Text::AlreadyClaimed);
    if (!m_pLVB->m_isGetAble) return ShowText(Text::LevelTooLow);
    Start(Main::m_LevelBonusWindow->REQ_GetLevelBonus(m_pLVB->m_Index));
}

}  // namespace crownlane
