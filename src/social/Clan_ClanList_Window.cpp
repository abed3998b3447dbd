/*
 * Lists the clans a player can look through, searches them by name and sends a request to join
 * one. Opening the tab or searching sends a request, and the matching RES_ method rebuilds
 * m_ClanList, from which UpdateWindow fills pooled rows. The reply to the full list also records
 * the order of the clans before the one-day filter, and the my-clan view takes its ranking from
 * that. A row keeps its own copy of its clan and hands a click on the join button back to the
 * window through Main. InitGUI has to run first, since the other methods use the panel and the
 * pool that it sets up.
 */
#include "social/Clan_ClanList_Window.h"

#include <algorithm>

#include "base/DateTime.h"
#include "base/Format.h"
#include "base/Numbers.h"
#include "engine/scene/FindPart.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TextInput.h"
#include "frame/CommonFuctions.h"
#include "frame/ErrorList.h"
#include "frame/Main.h"
#include "frame/ShowText.h"
#include "net/PHPServerLayer.h"
#include "net/UserData.h"
#include "social/ClanRowLook.h"
#include "social/Clan_MyClanInfo_Window.h"
#include "social/FriendManager.h"
#include "tables/data/ClanRules.h"
#include "tables/data/GameTableManager.h"

namespace crownlane {
namespace {

enum Id { kPanel = 5700, kSearchInput = 5701, kSearch = 5702, kScroll = 5703, kGrid = 5704, kRow = 5799 };

// Reply codes arrive as text, so they are compared as strings and not as numbers.
constexpr std::string_view kNoClanFound = "-2";
constexpr std::string_view kClanFull = "12";
constexpr std::string_view kAlreadyAsked = "13";
/// The caption that the layout gives a row's join button.
constexpr int kJoinCaption = 24033;
/// A clan that nobody has visited for longer is not listed.
constexpr int kListedForSeconds = kSecondsPerDay;

// Looks the user up through Main at each call, so a row drawn after the player joins or leaves a
// clan sees the new state.
const UserInfo& Me() { return Main::m_UserData->m_UserInfo; }

}  // namespace

// Finds the row's parts once and keeps pointers to them. SetData uses these without a null check,
// so it may run only after this.
void ClanListSlot::Awake() {
    Node& row = GetNode();
    m_RankingLabel = &FindPart<Label>(row, "Ranking");
    m_ClanNameLabel = &FindPart<Label>(row, "ClanName");
    m_ClanLevel = &FindPart<Label>(row, "ClanLevel");
    m_HaveCastleNameLabel = &FindPart<Label>(row, "HaveCastleName");
    m_MemberCntLabel = &FindPart<Label>(row, "MemberCnt");
    m_ClanMasterNameLabel = &FindPart<Label>(row, "ClanMasterName");
    m_ClanCreateDayLevel = &FindPart<Label>(row, "ClanCreateDay");
    // The same node is kept apart from its button, so that SetData can hide it whole for a player
    // who has a clan.
    m_JoinBtnRoot = row.Find("Join");
    FindPart<Button>(row, "Join").OnClick([this] { ClickRegClan(); });
}

void ClanListSlot::SetData(const ClanData& clan, int position) {
    // A copy, not a pointer into m_ClanList: the click handler still knows its clan after a reply
    // has cleared or refilled that list.
    m_pClanData = clan;
    // This is the place among the rows now shown, so position 0 reads 1 even in a search result.
    // RankingOf counts through the unfiltered list instead.
    m_RankingLabel->SetText(Format("{0}", position + 1));
    DrawCrest(FindPart<Sprite>(GetNode(), "Crest"), clan.m_ClanIndex);
    DrawName(*m_ClanNameLabel, clan.m_ClanName, Me().m_MyClanName);
    m_ClanLevel->SetText(Format("Lv.{0}", clan.m_ClanLevel));
    // An index of -1 means that the clan holds no hideout. A lookup that finds no table entry also
    // gives null, and both cases leave the label blank.
    const AzitTable* hideout =
        clan.m_HaveAzitIndex == -1 ? nullptr : Main::m_GameTableManager->Find_AZT_Table(clan.m_HaveAzitIndex);
    m_HaveCastleNameLabel->SetText(hideout ? Format("Lv.{0} {1}", hideout->m_AzitMonsterLevel,
                                                    hideout->m_Name[Main::m_UserData->m_SelectedLanguageIndex])
                                           : "");
    m_MemberCntLabel->SetText(Format("{0} / {1}", clan.m_MemberCnt, kClanMaxMembers));
    DrawName(*m_ClanMasterNameLabel, clan.m_MasterUserNickName, Me().m_NickName);
    // Has to follow DrawName, which writes the bare name; this text adds the last connection time
    // to it.
    m_ClanMasterNameLabel->SetText(Format("{0} ({1})", clan.m_MasterUserNickName,
                                          FriendManager::GetLastConnectTimeString(clan.m_iLastConnectTime)));
    m_ClanCreateDayLevel->SetText(Format("{0}", clan.m_ClanCreateDay));
    // Rows are reused, so the button's visibility and its full or open look are both set on every
    // draw and never left from the clan shown before.
    m_JoinBtnRoot->SetActive(Me().m_MyClanIndex == kNoClan);
    CommonFuctions::ShowDone(FindPart<Button>(GetNode(), "Join"), clan.m_MemberCnt >= kClanMaxMembers, "button_confirm",
                             kJoinCaption, Text::ClanFullCaption);
}

void ClanListSlot::ClickRegClan() {
    Start(Main::m_Clan_ClanList_Window->REQ_addwantclanmember(m_pClanData.m_ClanIndex));
}

void Clan_ClanList_Window::InitGUI() {
    m_Panel = &FindNode(kPanel);
    m_SearchClanNameInput = &Find<TextInput>(kSearchInput);
    m_Slots.InitGUI(*this, kScroll, kGrid, kRow);
    Bind(kSearch, &Clan_ClanList_Window::ClickSearchClanBtn);
}

// The list is not cleared here, so rows from the last reply stay on view until the new one
// arrives.
void Clan_ClanList_Window::OpenWindow() {
    Start(REQ_getclanlist());
    m_Panel->SetActive(true);
    m_isVisible = true;
}

void Clan_ClanList_Window::CloseWindow() {
    m_Panel->SetActive(false);
    m_isVisible = false;
}

// Rows are handed back to the pool before new ones are taken, one for each clan in list order.
// Drawn comes last, once the rows are all filled.
void Clan_ClanList_Window::UpdateWindow() {
    m_Slots.ClearList();
    for (size_t i = 0; i < m_ClanList.size(); ++i) m_Slots.GetEmptySlot().SetData(m_ClanList[i], static_cast<int>(i));
    FindNode(kPanel).Find("Empty")->SetActive(m_ClanList.empty());
    m_Slots.Drawn();
}

void Clan_ClanList_Window::Update() { m_Slots.Settle(GetTime().m_RealDelta); }

void Clan_ClanList_Window::ClickSearchClanBtn() {
    const std::string name = m_SearchClanNameInput->Text();
    if (!name.empty()) Start(REQ_searchclanlist(name));
}

// The reply handler is not told whether the request was quiet: it refreshes the rankings and the
// rows either way, even while the panel is hidden.
Routine Clan_ClanList_Window::REQ_getclanlist(bool quiet) {
    return Main::m_PHPServerLayer->Send("getclanlist", {}, quiet ? kSilent : SendOptions{});
}

Routine Clan_ClanList_Window::REQ_searchclanlist(std::string name) {
    // The name is captured by value, so filling the packet does not depend on the caller's string
    // still being there.
    return Main::m_PHPServerLayer->Send("searchclanlist", [name](RequestPacket& keys) { keys.Add("ClanName", name); });
}

// Turns an offset into a place: with the indexes 7, 3, 9 stored, clan 3 is found at offset 1 and
// ranks 2.
int Clan_ClanList_Window::RankingOf(int clanIndex) const {
    const auto found = std::ranges::find(m_RankedClanIndexes, clanIndex);
    return found == m_RankedClanIndexes.end() ? 0 : static_cast<int>(found - m_RankedClanIndexes.begin()) + 1;
}

void Clan_ClanList_Window::RES_getclanlist(const ReplyPacket& reply) {
    // The server sorts the whole list by level and points, which makes the places the clans' rankings.
    if (reply.IsOk()) {
        // Only a good reply replaces the rankings; after a failure the earlier ones stay in use.
        // They are taken from all rows, including clans that the one-day filter later drops, so
        // hidden clans still count towards a place.
        m_RankedClanIndexes.clear();
        reply.ForEachRow([this](const ReplyRow& row) { m_RankedClanIndexes.push_back(row.Int(0)); });
        ClanData& mine = Main::m_UserData->m_MyClanData;
        if (mine.m_ClanIndex != kNoClan) {
            mine.m_ClanRanking = RankingOf(mine.m_ClanIndex);
            // The other view is redrawn only while it is open; the new ranking is stored in the
            // user data in either case.
            if (Main::m_Clan_MyClanInfo_Window->m_isVisible) Main::m_Clan_MyClanInfo_Window->UpdateWindow();
        }
    }
    // Runs for failed replies too, because the error messages and the filling of the list are
    // shared with the search.
    RES_searchclanlist(reply);
}

void Clan_ClanList_Window::RES_searchclanlist(const ReplyPacket& reply) {
    if (reply.m_Result == kResultFailed) ShowText("");
    if (reply.m_Result == kNoClanFound) m_ClanList.clear();
    if (reply.IsOk()) {
        m_ClanList.clear();
        reply.ForEachRow([this](const ReplyRow& row) {
            ClanData clan = ClanData::FromClanListRow(row);
            // The limit is inclusive: a clan last seen exactly one day ago is listed, and one
            // second more drops it.
            if (ToInt(Main::m_ServerTime - clan.m_iLastConnectTime) <= kListedForSeconds) m_ClanList.push_back(clan);
        });
    }
    // With any other result the list was not touched, so the rows on screen are left alone.
    if (reply.IsOk() || reply.m_Result == kNoClanFound) UpdateWindow();
}

Routine Clan_ClanList_Window::REQ_addwantclanmember(int clanIndex) {
    return Main::m_PHPServerLayer->Send("addwantclanmember",
                                        [clanIndex](RequestPacket& keys) { keys.Add("WantClanIndex", clanIndex); });
}

void Clan_ClanList_Window::RES_addwantclanmember(const ReplyPacket& reply) {
    if (reply.m_Result == kResultFailed) ShowText("");
    if (reply.m_Result == kClanFull) ShowText(Text::ClanFull);
    if (reply.m_Result == kAlreadyAsked) ShowText(Text::AlreadyAppliedToClan);
    if (!reply.IsOk()) return;
    // The player has only applied, so neither his own clan index nor m_ClanList changes here.
    reply.ForEachRow([](const ReplyRow& row) { ShowText(Text::AppliedToClan, row.Text(0)); });
    UpdateWindow();
}

}  // namespace crownlane
