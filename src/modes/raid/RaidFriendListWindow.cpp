/*
 * Lists the friends who can still join the raid, keeps the ticked ones and passes on to the deck
 * window. Opening empties the choice, asks for the friends once and draws the rows; a tick travels
 * from the row to the window, which checks it against the chosen list. The ids already used come
 * in as one comma-separated string and filter the next redraw, and the chosen ids go out in the
 * same form.
 */
#include "modes/raid/RaidFriendListWindow.h"

#include <algorithm>

#include "base/Format.h"
#include "base/Parse.h"
#include "engine/scene/FindPart.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Toggle.h"
#include "frame/ErrorList.h"
#include "frame/Main.h"
#include "frame/ShowText.h"
#include "lobby/deck/DeckWindowManager.h"
#include "net/UserData.h"
#include "social/FriendManager.h"

namespace crownlane {
namespace {

constexpr int kStartId = 7703;
constexpr int kCloseId = 7704;
constexpr int kScrollId = 7705;
constexpr int kGridId = 7706;
constexpr int kTemplateId = 7799;
constexpr int kRaidMap = 999;

}  // namespace

void RaidFriendListSlot::Awake() {
    Node& row = GetNode();
    m_FriendNameLabel = &FindPart<Label>(row, "Name");
    m_ClanNameLabel = &FindPart<Label>(row, "ClanName");
    m_BattleRatingLabel = &FindPart<Label>(row, "BattleRating");
    m_CheckBox = &FindPart<Toggle>(row, "Check");
    m_FriendMasterCharSlot = FindShownHeroes(row);
    // The new value is ignored here because the window reads the box itself when it handles the
    // change.
    m_CheckBox->OnChange([this](bool) { ClickCheckBtn(); });
}

void RaidFriendListSlot::SetData(FriendPtr friendData) {
    m_pFriendData = std::move(friendData);
    const FriendData& shown = *m_pFriendData;
    m_FriendNameLabel->SetText(Format("{0}", shown.m_UserName));
    DrawName(*m_ClanNameLabel, shown.m_ClanName, Main::m_UserData->m_UserInfo.m_MyClanName);
    m_BattleRatingLabel->SetText(FormatText(Text::BattleRatingValue, shown.m_CurBattleRating));
    DrawFourHeroes(m_FriendMasterCharSlot, shown);
    // The box follows the chosen list, so a rebuild while friends are ticked keeps showing them.
    m_CheckBox->SetOn(Main::m_RaidFriendListWindow->isSelectedFriend(shown.m_UserID));
}

void RaidFriendListSlot::ClickCheckBtn() { Main::m_RaidFriendListWindow->ClickCheckbtn(*this); }

void RaidFriendListWindow::InitGUI() {
    Bind(kStartId, [this] { ClickStartRaidBtn(); });
    Bind(kCloseId, [this] { CloseWindow(); });
    m_Slots.InitGUI(*this, kScrollId, kGridId, kTemplateId);
}

void RaidFriendListWindow::OpenWindow() {
    // Cleared before the redraw, since each row sets its box from this list and would otherwise
    // show the previous choice.
    m_SelectedFriendList.clear();
    GetFriendList();
    UpdateWindow();
    Window::OpenWindow();
}

void RaidFriendListWindow::GetFriendList() {
    if (!m_CallOnce) return;
    // Lowered before the request starts and not raised again here, so later openings draw from the
    // friends already held, whatever became of the first request.
    m_CallOnce = false;
    Start(Req_Info());
}

Routine RaidFriendListWindow::Req_Info() { return Main::m_FriendManager->GetFriendServerInfo(); }

void RaidFriendListWindow::Update() { m_Slots.Settle(GetTime().m_RealDelta); }

void RaidFriendListWindow::UpdateWindow() {
    m_Slots.ClearList();
    FriendList candidates;
    for (const FriendPtr& friendData : Main::m_FriendManager->m_FriendList) {
        // Null entries have to go before the sort, whose comparison reads both friends.
        if (friendData && !isUsedFriendID(friendData->m_UserID)) candidates.push_back(friendData);
    }
    // Stable, so equal ratings keep the friend list's order: 1500, 1800, 1500 becomes 1800 and
    // then the two 1500s as they stood.
    std::ranges::stable_sort(candidates, ListNumSort);
    for (const FriendPtr& friendData : candidates) m_Slots.GetEmptySlot().SetData(friendData);
    m_Slots.Drawn();
}

void RaidFriendListWindow::ClickCheckbtn(RaidFriendListSlot& slot) {
    const std::string& id = slot.m_pFriendData->m_UserID;
    // The box has already changed when this runs, so off means the friend is to be dropped; an id
    // that was not chosen removes nothing.
    if (!slot.m_CheckBox->IsOn()) {
        std::erase_if(m_SelectedFriendList, [&id](const FriendPtr& f) { return f->m_UserID == id; });
        return;
    }
    // Tested before the limit: with three friends chosen, a change reported for one of those three
    // must neither add a duplicate nor be refused as a fourth.
    if (isSelectedFriend(id)) return;
    if (m_SelectedFriendList.size() >= kMaxFriends) {
        slot.m_CheckBox->SetOn(false);
        return ShowText(Text::RaidFriendLimit);
    }
    m_SelectedFriendList.push_back(slot.m_pFriendData);
}

void RaidFriendListWindow::ClickStartRaidBtn() {
    const RaidBossTable* boss = Main::m_DeckWindowManager->m_pRaidBossTable;
    // The deck window manager must hold the boss by now; without one the stage falls back to level
    // 1.
    const StageStateTable stage{
        .m_iMonsterLevel = boss ? boss->m_BossLevel : 1, .m_UseMapIndex = kRaidMap, .m_iMGT_Index = kRaidMap};
    Main::m_DeckWindowManager->OpenWindow(stage, ErrorList::GetErrorText(Text::TitleRaid), StageType::Raid, 0);
    CloseWindow();
}

std::string RaidFriendListWindow::GetCurUsedFriendListString() const {
    std::string list;
    // Two chosen ids "a17" and "b20" give "a17,b20,", and no choice gives an empty string.
    for (const FriendPtr& chosen : m_SelectedFriendList) list += chosen->m_UserID + ",";
    return list;
}

void RaidFriendListWindow::UpdateRaidUsedFriendList(std::string_view list) {
    // Each list replaces the one before it, so an id missing from the new string becomes available
    // again at the next redraw.
    m_RaidUsedFriendList.clear();
    for (const std::string_view id : Split(list, ',')) {
        // From "17,204,0," the ids 17 and 204 stay, while "0" and any empty piece are dropped.
        if (id.size() > 1) m_RaidUsedFriendList.emplace_back(id);
    }
}

bool RaidFriendListWindow::isUsedFriendID(std::string_view userID) const {
    return std::ranges::find(m_RaidUsedFriendList, userID) != m_RaidUsedFriendList.end();
}

bool RaidFriendListWindow::isSelectedFriend(std::string_view userID) const {
    return std::ranges::any_of(m_SelectedFriendList, [userID](const FriendPtr& f) { return f->m_UserID == userID; });
}

}  // namespace crownlane
