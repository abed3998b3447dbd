/*
 * Draws the cards of an area's stage list and leads from a tapped card to the deck window. The
 * base finds the shared widgets, keeps pointers to the stage and area records and draws what both
 * kinds of card show. The normal card then compares its floor with the player's progress to set
 * the lock and the marks, while the elite boss card adds the day's entry counts. A tap uses the
 * kept records, so a card must be filled before it can be entered.
 */
#include "modes/map/StageListSlot.h"

#include <algorithm>

#include "battle/stage/Stage.h"
#include "engine/scene/FindPart.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "frame/ShowText.h"
#include "items/materials/ItemSlot.h"
#include "lobby/deck/DeckWindowManager.h"
#include "modes/map/StageProgress.h"
#include "tables/data/GameTableManager.h"

namespace crownlane {

namespace {

constexpr int kLevelsPerFrame = 10;
constexpr int kBestFrame = 7;
constexpr Color kLockedCard = Color::Rgb(0xb0accc);
constexpr Color kUnmetFoe = Color::Rgb(0x40384f);

/// The elder or the boss where there is one; the other stages take turns among their monsters.
std::string FaceOf(const StageStateTable& stage) {
    const GameTableManager& tables = *Main::m_GameTableManager;
    // Without a group, a monster or a character record the name stays empty.
    const MonsterGroupTable* group = tables.Find_MGT_Table(stage.m_iMGT_Index);
    if (!group) return {};
    std::vector<int> monsters;
    for (const MGTLine& wave : group->m_MonsterLines) {
        for (const int monster : wave.m_MonsterIndexes) {
            // Keeps each kind once, in order of first appearance: waves of 3, 3, 5 and then 5, 8
            // give 3, 5, 8. The choice of face below relies on this order.
            if (std::ranges::count(monsters, monster) == 0) monsters.push_back(monster);
        }
    }
    if (monsters.empty()) return {};
    // For a stage with a leader the face is the kind that turns up last in the waves, which is the
    // back of the list.
    const bool hasLeader = stage.m_MapSubIndex == kElderStage || stage.m_MapSubIndex == kBossStage;
    // The count starts again after the elder's stage, and the second remainder keeps it inside the
    // list. If kElderStage were 4, stage 7 would give turn 2, and with two kinds of monster that
    // becomes 0.
    const size_t turn = static_cast<size_t>(stage.m_MapSubIndex % (kElderStage + 1)) % monsters.size();
    const CharTable* kind = tables.Find_CHT_Table(hasLeader ? monsters.back() : monsters[turn]);
    return kind ? kind->m_FaceSpriteName : "";
}

}  // namespace

void StageListSlotBase::Awake() {
    m_DropItemSlot = &GetNode().Find("Drop")->Add<ItemSlot>();
    m_StageNameLabel = &FindPart<Label>(GetNode(), "StageName");
    m_StageMonsterLevelLabel = &FindPart<Label>(GetNode(), "MonsterLevel");
    m_NeedTicketCntLabel = &FindPart<Label>(GetNode(), "NeedTicketCnt");
    m_DropSummonStoneTypeSprite = &FindPart<Sprite>(GetNode(), "SummonStone");
    m_FaceSprite = &FindPart<Sprite>(GetNode(), "Face");
    // ClickEnterStage is virtual, so this one handler reaches the version of the derived card.
    Handle("ClickEnterStage", [this] { ClickEnterStage(); });
}

void StageListSlotBase::ShowStage(const StageStateTable& stage, const WorldMapTable& area, bool withDrop) {
    m_pSST = &stage;
    m_pWMT = &area;
    // A null record stands both for a card that shows no drop and for an index that isn't in the
    // table; either way the item slot is hidden.
    const MaterialItemTable* drop =
        withDrop ? Main::m_GameTableManager->Find_MIT_Table(stage.m_DropItemIndex[0]) : nullptr;
    m_DropItemSlot->SetData(drop, ItemSlotOpenType::StageList);
    m_DropItemSlot->SetActive(drop != nullptr);

    // Both indexes count from 0, so map 0 and sub-index 9 read "1 - 10".
    m_StageNameLabel->SetText(Format("{0} - {1}", stage.m_UseMapIndex + 1, stage.m_MapSubIndex + 1));
    // The dot marks a stage that opens with a talk.
    m_StageMonsterLevelLabel->SetText(
        Format("Lv. {0}{1}", stage.m_iMonsterLevel, stage.StageIntroTalk[0].empty() ? "" : "."));
    m_StageMonsterLevelLabel->SetColor(LevelCaptionColor(stage.m_iMonsterLevel));
    m_FaceSprite->SetSprite(FaceOf(stage));
    // The grade counts from 0 and the sprite names from 1: grade 2 draws "item_feather_3".
    m_DropSummonStoneTypeSprite->SetSprite(Format("item_feather_{0}", stage.m_DropSummonStoneGrade + 1));
    m_NeedTicketCntLabel->SetText(Format("-{0}", stage.m_NeedTicketCnt));
}

void StageListSlotBase::OpenDeck(bool isEliteBoss) const {
    Stage& room = *Main::m_Stage;
    // Set on each entry, to false as well, so that the choice of an elite boss doesn't carry over
    // to a normal stage.
    room.SetEliteDungeon(isEliteBoss);
    Main::m_DeckWindowManager->OpenWindow(*m_pSST, room.GetNormalStageName(*m_pSST), StageType::Normal,
                                          m_pWMT->m_Index);
}

void StageListSlot::Awake() {
    StageListSlotBase::Awake();
    m_Card = &FindPart<Widget>(GetNode(), "Card");
    m_BGFrame = &FindPart<Sprite>(GetNode(), "BGFrame");
    m_DropNameLabel = &FindPart<Label>(GetNode(), "DropName");
    m_LockRoot = GetNode().Find("Lock");
    m_NewMark = GetNode().Find("NewMark");
    m_ClearMarkObj = GetNode().Find("ClearMark");
    m_MarkObj = GetNode().Find("Mark");
}

void StageListSlot::SetData(const StageStateTable& stage, const WorldMapTable& area) {
    // Cards of the elite cycle show no drop. This call must come first, because the drop's name is
    // read from the item slot that it fills.
    ShowStage(stage, area, !Main::m_Stage->m_isEliteNormalDungeon);
    const MaterialItemTable* drop = m_DropItemSlot->m_pMIT;
    m_DropNameLabel->SetText(drop ? drop->m_ItemName[Main::m_UserData->m_SelectedLanguageIndex] : "");

    const int next = NextStageToPlay();
    // With floor 12 as the highest cleared, next is 13: floors up to 12 get the clear mark, 13 is
    // open and marked as new, and 14 is locked.
    m_isEnterable = stage.m_Floor <= next;
    m_LockRoot->SetActive(!m_isEnterable);
    m_ClearMarkObj->SetActive(stage.m_Floor < next);
    m_NewMark->SetActive(stage.m_Floor == next);
    m_MarkObj->SetActive(stage.m_Floor == next);
    m_Card->SetColor(m_isEnterable ? kWhite : kLockedCard);
    m_FaceSprite->SetColor(m_isEnterable ? kWhite : kUnmetFoe);
    // Ten levels share a frame and the last one is open-ended: level 9 gives 1, level 35 gives 4,
    // and level 60 or more gives 7.
    const int frame = std::min(stage.m_iMonsterLevel / kLevelsPerFrame + 1, kBestFrame);
    m_BGFrame->SetSprite(Format("box_{0}grade", frame));
}

void StageListSlot::ClickEnterStage() {
    // A locked card still reacts to a tap and says why it can't be entered.
    if (!m_isEnterable) return ShowText(Text::StageLocked);
    OpenDeck(false);
}

void StageListSlot_Boss::SetData(const StageStateTable& stage, const WorldMapTable& area) {
    // Unlike the normal cards, the boss shows its drop in the elite cycle too.
    ShowStage(stage, area, true);
    FindPart<Label>(GetNode(), "EnterAbleCnt")
        .SetText(Format("{0}/10 ({1}/5)", area.m_TodayEliteDungeonEnterCnt, area.m_TodayEliteDungeonResetCnt));
}

}  // namespace crownlane
