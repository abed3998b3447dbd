/*
 * Tracks the one timed summon and mirrors its state in the lobby and the portal. InitServerData
 * takes over the grade and start time, and Update then derives the time left from the server's
 * clock until it reaches 0. State changes go through SetState, which keeps both displays in step.
 */
#include "shop/summon/SummonManager.h"

#include "base/Format.h"
#include "base/Numbers.h"
#include "engine/scene/Node.h"
#include "engine/scene/Tween.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "frame/Main.h"
#include "frame/gui/UI_IDManager.h"
#include "net/UserData.h"
#include "shop/summon/SummonStoneSlot.h"
#include "shop/summon/SummonWindowManager.h"
#include "shop/summon/SummoningWindowManager.h"
#include "tables/CharacterManager.h"
#include "tables/data/GameTableManager.h"
#include "tables/data/SummonRules.h"

namespace crownlane {

namespace {

// In the lobby's layout.
constexpr int kArriveButtonId = 6111;
constexpr int kArrivalMarkerId = 6120;
constexpr int kStoneId = 6121;
constexpr int kLeftTimeId = 6122;
constexpr int kRunningEffectId = 6123;
constexpr int kArrivalEffectId = 6124;

// The lobby's nodes are looked up at each call and may be absent, in which case nothing happens.
void ShowInLobby(int id, bool shown) {
    if (Node* node = UI_IDManager::FindInID<Node>(id)) node->SetActive(shown);
}

// Splits seconds into hours, minutes and seconds: 3725 gives 1, 2 and 5, so SummonTimeText returns
// 01:02:05.
std::string TimeText(std::string_view format, int seconds) {
    return Format(format, seconds / 3600, seconds / 60 % 60, seconds % 60);
}

}  // namespace

int InnCapacity() { return kBaseInnCapacity + Main::m_UserData->m_AddInnSlot; }

// The size is cast to int so that the difference can go negative when the inn holds more heroes
// than its capacity.
int FreeInnPlaces() { return InnCapacity() - static_cast<int>(Main::m_CharacterManager->m_CharInven.size()); }

std::string SummonTimeText(int seconds) { return TimeText("{0:00}:{1:00}:{2:00}", seconds); }

void Bob(Node& node, float height) {
    Tween::MoveY(node, node.Position().y + height, {.m_Time = 1, .m_Repeat = Repeat::PingPong});
}

void SummonManager::InitGUI() {
    if (Node* stone = UI_IDManager::FindInID<Node>(kStoneId)) Bob(*stone, 5);
    // Its state shows in the portal too, which must have found its widgets first.
    Main::m_SummoningWindowManager->InitGUI(*Main::m_SummonWindowManager);
    SetState(SummonState::None);
}

void SummonManager::InitServerData(int stoneGrade, int startTime) {
    m_pCurSUT = Main::m_GameTableManager->Find_SUT_Table(stoneGrade);
    // A grade without a table row means that no summon is running, so the state is cleared.
    if (!m_pCurSUT) return SummonEnd();
    m_CurSummonStoneGrade = stoneGrade;
    m_SummonStartTime = startTime;
    m_NeedSummonSecond = m_pCurSUT->m_SummonTimeSecond;
    if (Sprite* stone = UI_IDManager::FindInID<Sprite>(kStoneId)) stone->SetSprite(StoneSprite(stoneGrade));
    SetState(SummonState::Summoning);
    // Computes the time at once. A summon that finished while the player was away thus moves
    // straight on to its finished state.
    UpdateSummonLeftTime();
}

void SummonManager::SetState(SummonState state) {
    m_SummonState = state;
    // The stone and its effect show in both running and finished states, the countdown just while
    // running, and the arrival nodes just when finished.
    for (const int id : {kStoneId, kRunningEffectId}) ShowInLobby(id, state != SummonState::None);
    ShowInLobby(kLeftTimeId, state == SummonState::Summoning);
    for (const int id : {kArriveButtonId, kArrivalMarkerId, kArrivalEffectId}) {
        ShowInLobby(id, state == SummonState::SummonLeftTimeEnd);
    }
    Main::m_SummoningWindowManager->ShowState();
}

void SummonManager::SummonEffectOn() { ShowInLobby(kRunningEffectId, m_CurSummonStoneGrade != kNoStone); }

void SummonManager::Update() {
    if (m_SummonState == SummonState::Summoning) UpdateSummonLeftTime();
}

void SummonManager::UpdateSummonLeftTime() {
    // Nothing is counted down; the time left is derived anew, so pauses can't make it drift. With
    // a start at 1000, 3600 seconds needed and a server time of 1900, 900 have passed and 2700
    // remain. A server time before the start counts as 0 passed.
    const int passed = std::max(0, ToInt(Main::m_ServerTime - m_SummonStartTime));
    m_LeftSummonTime = std::max(0, m_NeedSummonSecond - passed);
    UpdateLobbyLeftTimeLabel();
    // Leaving the Summoning state also stops Update from coming here again, so the end is
    // announced once.
    if (m_LeftSummonTime == 0) SetState(SummonState::SummonLeftTimeEnd);
}

void SummonManager::UpdateLobbyLeftTimeLabel() const {
    Label* label = UI_IDManager::FindInID<Label>(kLeftTimeId);
    if (label) label->SetText(TimeText("{0:00} : {1:00} : {2:00}", m_LeftSummonTime));
}

void SummonManager::SummonEnd() {
    // The grade is cleared before SetState, so that the portal's redraw finds no stone.
    m_CurSummonStoneGrade = kNoStone;
    SetState(SummonState::None);
}

}  // namespace crownlane
