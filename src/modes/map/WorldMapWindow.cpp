/*
 * Shows the areas of the world by difficulty and opens the stage list for the one picked. Setup
 * collects the icons of all tabs into one vector whose positions serve as area indexes, and each
 * redraw matches the area table against it. Progress decides which tabs are unlocked, which one
 * opens first and where the traveller stands. The elite flag, read at opening, chooses the
 * backgrounds and shows the reward button. The tab chosen last is also the level for which the
 * elite reward is claimed.
 */
#include "modes/map/WorldMapWindow.h"

#include <algorithm>

#include "base/Numbers.h"
#include "battle/stage/Stage.h"
#include "engine/scene/FindPart.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Toggle.h"
#include "frame/ErrorList.h"
#include "frame/OptionWindow.h"
#include "frame/ShowText.h"
#include "lobby/Lobby.h"
#include "lobby/hub/LobbyWindowManager.h"
#include "modes/map/MapDragAndScaleManager.h"
#include "modes/map/MapIcon.h"
#include "modes/map/StageListWindow.h"
#include "modes/map/StageProgress.h"
#include "net/PHPServerLayer.h"
#include "tables/data/GameTableManager.h"
#include "tables/data/StageRules.h"

namespace crownlane {

namespace {

// Each of these is the first of a run, by difficulty or by area.
constexpr int kNormalMapId = 1520;
// The normal maps take 1520 to 1524 and the elite ones follow at once, so a sixth difficulty would
// run into these ids.
constexpr int kEliteMapId = 1525;
constexpr int kTabLockId = 1560;
constexpr int kTabRootId = 1570;
constexpr int kTabId = 1580;
constexpr int kIconId = 9220;

constexpr int kEliteRewardLabelId = 9295;
constexpr int kEliteRewardButtonId = 9296;
constexpr int kEliteEffectId = 9297;
constexpr int kNormalCycleRootId = 9298;
constexpr int kTabBarId = 9299;

}  // namespace

void WorldMapWindow::InitGUI() {
    // The tabs must be set up in ascending difficulty, because InitTab appends their icons to one
    // list indexed by area.
    for (int difficulty = 0; difficulty < kDifficultyCount; ++difficulty) InitTab(difficulty);
    Node& panel = *m_MainPanel;
    panel.Find("MapView")->Add<MapDragAndScaleManager>();
    m_Sea = &FindPart<Sprite>(panel, "Backdrop");
    m_Traveller = panel.Find("Traveller");
    m_DiffRoot = &FindNode(kTabBarId);
    m_OtherDungeonBtnRoot = &FindNode(kNormalCycleRootId);
    m_EliteEffectObj = &FindNode(kEliteEffectId);
    m_EliteClearRewardBtnObj = &FindNode(kEliteRewardButtonId);
    m_EliteClearRewardBtnLabel = &Find<Label>(kEliteRewardLabelId);

    Handle("ClickCloseBtn", [this] { ClickCloseBtn(); });
    Handle("ClickEasy", [this] { ClickEasy(); });
    Handle("ClickNormal", [this] { ClickNormal(); });
    Handle("ClickHard", [this] { ClickHard(); });
    Handle("ClickHell", [this] { ClickHell(); });
    Handle("ClickHell2", [this] { ClickHell2(); });
    Handle("ClickGetEliteClearBtn", [this] { ClickGetEliteClearBtn(); });
}

void WorldMapWindow::InitTab(int difficulty) {
    m_Tabs[difficulty] = {.m_Toggle = &Find<Toggle>(kTabId + difficulty),
                          .m_Root = &FindNode(kTabRootId + difficulty),
                          .m_LockObj = &FindNode(kTabLockId + difficulty),
                          .m_NormalMapBG = &FindNode(kNormalMapId + difficulty),
                          .m_EliteMapBG = &FindNode(kEliteMapId + difficulty)};
    for (const auto& child : m_Tabs[difficulty].m_Root->Children()) {
        if (child->Name() != "MapIcon") continue;
        // The vector's size before the push is the new icon's area index. The first icon therefore
        // gets id 9220, and the order of the nodes in the layout must match the order of the
        // areas.
        child->Find("Enter")->SetId(kIconId + static_cast<int>(m_WorldMapIcons.size()));
        m_WorldMapIcons.push_back(&child->Add<MapIcon>());
    }
}

void WorldMapWindow::OpenWindow() {
    Main::m_LobbyWindowManager->ShowGoldPanel(false);
    UpdateWindow();
    Window::OpenWindow();
    m_DiffRoot->SetActive(true);
    Main::m_OptionWindow->ShowTutorialTalk(TutorialType::WORLDMAP, false);
    m_EliteEffectObj->SetActive(false);
    // Once the last floor is cleared the quotient is 5, one past the last tab; the clamp then
    // keeps the final tab selected.
    SelectTab(std::clamp<int>(NextStageToPlay() / kFloorsPerDifficulty, kEasy, kHell2));

    const bool elite = Main::m_Stage->m_isEliteNormalDungeon;
    for (const Tab& tab : m_Tabs) {
        tab.m_NormalMapBG->SetActive(!elite);
        tab.m_EliteMapBG->SetActive(elite);
    }
    m_Sea->SetSprite(elite ? "world_sea_elite" : "world_sea");
    m_EliteClearRewardBtnObj->SetActive(elite);
}

void WorldMapWindow::CloseWindow() {
    // The map hides the gold panel while it is open, so closing must bring it back.
    Main::m_LobbyWindowManager->ShowGoldPanel(true);
    Window::CloseWindow();
}

void WorldMapWindow::ClickCloseBtn() {
    // CloseWindow alone leaves the lobby's state as it is; the close button and the back action
    // also set it.
    CloseWindow();
    Main::m_Lobby->SetState(LOBBYSTATE::LOBBY);
}

void WorldMapWindow::UpdateWindow() {
    for (int difficulty = 0; difficulty < kDifficultyCount; ++difficulty) {
        // A tab opens when all floors of the easier ones are cleared. For the third tab, the next
        // stage must be at least 2 * kFloorsPerDifficulty.
        const bool open = NextStageToPlay() >= difficulty * kFloorsPerDifficulty;
        m_Tabs[difficulty].m_Toggle->SetEnabled(open);
        m_Tabs[difficulty].m_LockObj->SetActive(!open);
    }

    // Hidden first, so that the traveller doesn't stay at an old place when no icon is the current
    // one.
    m_Traveller->SetActive(false);
    for (const WorldMapTable& area : Main::m_GameTableManager->m_WMT) {
        // An area without an icon in the layout is passed over instead of indexing beyond the
        // vector.
        if (!InRange(area.m_Index, m_WorldMapIcons)) continue;
        MapIcon& icon = *m_WorldMapIcons[area.m_Index];
        icon.SetData(area);
        if (!icon.IsCurrent()) continue;
        m_Traveller->SetParent(icon.GetNode());
        m_Traveller->SetActive(true);
    }
}

void WorldMapWindow::ShowEliteCycle(bool on) {
    m_OtherDungeonBtnRoot->SetActive(!on);
    m_EliteEffectObj->SetActive(on);
}

void WorldMapWindow::SelectTab(int difficulty) {
    const Tab& chosen = m_Tabs[difficulty];
    // Tabs are told apart by address, so chosen must remain a reference; a copy would match none
    // of them and hide every region.
    for (const Tab& tab : m_Tabs) tab.m_Root->SetActive(&tab == &chosen);
    chosen.m_Toggle->SetOn(true);
    // The sea takes its tint from the normal background in both cycles.
    m_Sea->SetColor(chosen.m_NormalMapBG->Get<Sprite>()->GetColor());
    // REQ_eliteclearreward sends this value, so the button claims the reward of the tab on show.
    m_EliteClearRewardLevel = difficulty;
    // The five texts must stand in a row in the order of the difficulties: the hard tab uses
    // EliteRewardEasy + 2.
    m_EliteClearRewardBtnLabel->SetText(ErrorList::GetErrorText(Text::EliteRewardEasy + difficulty));
}

void WorldMapWindow::SetMapFocus(const MapIcon& icon) { Main::m_StageListWindow->OpenWindow(icon.m_pWMT); }

Routine WorldMapWindow::REQ_eliteclearreward() {
    return Main::m_PHPServerLayer->Send("eliteclearreward",
                                        [this](RequestPacket& keys) { keys.Add("level", m_EliteClearRewardLevel); });
}

void WorldMapWindow::RES_eliteclearreward(const ReplyPacket& reply) {
    // These two refusals have their own messages and so are tested before IsOk; here any other
    // refusal ends without a text.
    if (reply.m_Result == "3") return ShowText(Text::EliteRewardNotEarned);
    if (reply.m_Result == "5") return ShowText(Text::EliteRewardAlreadyClaimed);
    if (!reply.IsOk()) return;
    Main::m_UserData->m_iLevelBonusResetCnt = reply.Row().Int(1);
    ShowText(Text::EliteRewardClaimed);
    UpdateWindow();
}

}  // namespace crownlane
