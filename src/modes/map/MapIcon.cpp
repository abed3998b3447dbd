/*
 * Draws an area's marker on the world map as locked, current or passed, by comparing the area's
 * index with the next stage to play. A click hands the marker to the map window for focus.
 */
#include "modes/map/MapIcon.h"

#include "base/Format.h"
#include "battle/stage/Stage.h"
#include "engine/scene/FindPart.h"
#include "engine/scene/Tween.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "modes/map/StageProgress.h"
#include "modes/map/WorldMapWindow.h"
#include "tables/data/StageRules.h"

namespace crownlane {

namespace {

constexpr Color kLockedTint = Color::Rgb(0xb4b0c4);
constexpr float kRaysTurnSeconds = 24;

}  // namespace

void MapIcon::Awake() {
    m_NameLabel = &FindPart<Label>(GetNode(), "Name");
    m_BuildingSprite = &FindPart<Sprite>(GetNode(), "Building");
    m_EnterableDiffSprite = GetNode().Find("Passed");
    m_LockObj2 = GetNode().Find("Lock");
    m_CurFlagObj = GetNode().Find("Rays");
    Handle("ClickBtn", [this] { ClickBtn(); });
    // Started once; UpdateWindow only shows or hides the turning node.
    Tween::RotateTo(*m_CurFlagObj, 360, {.m_Time = kRaysTurnSeconds, .m_Repeat = Repeat::Loop});
}

void MapIcon::SetData(const WorldMapTable& area) {
    // Only the pointer is kept, so the table row must outlive the icon.
    m_pWMT = &area;
    UpdateWindow();
}

void MapIcon::UpdateWindow() {
    const int level = StageMonsterLevel(m_pWMT->m_EnterMinLevel, Main::m_Stage->m_isEliteNormalDungeon, false);
    m_NameLabel->SetText(Format("Lv.{0}\n{1}", level, m_pWMT->m_Name[Main::m_UserData->m_SelectedLanguageIndex]));
    m_NameLabel->SetColor(LevelCaptionColor(m_pWMT->m_EnterMinLevel));

    // Area 2 unlocks when the next stage reaches 2 * kStagesPerArea. The current area is never
    // locked, as its first stage is not beyond the next one.
    const bool locked = NextStageToPlay() < m_pWMT->m_Index * kStagesPerArea;
    m_LockObj2->SetActive(locked);
    m_EnterableDiffSprite->SetActive(!locked && !IsCurrent());
    m_CurFlagObj->SetActive(IsCurrent());
    m_BuildingSprite->SetColor(locked ? kLockedTint : kWhite);
}

void MapIcon::ClickBtn() { Main::m_WorldMapWindow->SetMapFocus(*this); }

// The null check allows asking before SetData, which UpdateWindow does not.
bool MapIcon::IsCurrent() const { return m_pWMT && m_pWMT->m_Index == NextStageToPlay() / kStagesPerArea; }

}  // namespace crownlane
