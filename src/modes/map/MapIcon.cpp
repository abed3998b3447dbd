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
    Handle("ClickBtn", [this] { ClickBtn(); });
    Tween::RotateTo(*GetNode().Find("Rays"), 360, {.m_Time = kRaysTurnSeconds, .m_Repeat = Repeat::Loop});
}

void MapIcon::SetData(const WorldMapTable& area) {
    m_pWMT = &area;
    UpdateWindow();
}

void MapIcon::UpdateWindow() {
    Node& icon = GetNode();
    const int level = StageMonsterLevel(m_pWMT->m_EnterMinLevel, Main::m_Stage->m_isEliteNormalDungeon, false);
    Label& name = FindPart<Label>(icon, "Name");
    name.SetText(Format("Lv.{0}\n{1}", level, m_pWMT->m_Name[Main::m_UserData->m_SelectedLanguageIndex]));
    name.SetColor(LevelCaptionColor(m_pWMT->m_EnterMinLevel));

    const bool locked = NextStageToPlay() < m_pWMT->m_Index * kStagesPerArea;
    icon.Find("Lock")->SetActive(locked);
    icon.Find("Passed")->SetActive(!locked && !IsCurrent());
    icon.Find("Rays")->SetActive(IsCurrent());
    FindPart<Sprite>(icon, "Building").SetColor(locked ? kLockedTint : kWhite);
}

void MapIcon::ClickBtn() { Main::m_WorldMapWindow->SetMapFocus(*this); }

bool MapIcon::IsCurrent() const { return m_pWMT && m_pWMT->m_Index == NextStageToPlay() / kStagesPerArea; }

}  // namespace crownlane
