#pragma once

#include <string>
#include <vector>

#include "frame/GuiComponent.h"
#include "frame/gui/PooledList.h"
#include "net/ClanData.h"

namespace crownlane {

class Label;
class TextInput;
struct ReplyPacket;

/// A row of the clan list.
class ClanListSlot : public Component {
public:
    /// `position` counts from 0.
    void SetData(const ClanData& clan, int position);
    void ClickRegClan();

    bool m_isUse = false;

private:
    void Awake() override;

    ClanData m_pClanData;
    Label* m_RankingLabel = nullptr;
    Label* m_ClanNameLabel = nullptr;
    Label* m_ClanLevel = nullptr;
    Label* m_HaveCastleNameLabel = nullptr;
    Label* m_MemberCntLabel = nullptr;
    Label* m_ClanMasterNameLabel = nullptr;
    Label* m_ClanCreateDayLevel = nullptr;
    Node* m_JoinBtnRoot = nullptr;
};

/// The hub's tab of the clans seen within a day, by the server's order, or those whose name holds a searched text.
class Clan_ClanList_Window : public GuiComponent {
public:
    void InitGUI() override;
    void OpenWindow();
    void CloseWindow();
    void UpdateWindow();
    /// Searches for the typed text; an empty one sends nothing.
    void ClickSearchClanBtn();

    /// A quiet request only learns the rankings, for the my-clan view of a player who has not opened the list.
    Routine REQ_getclanlist(bool quiet = false);
    void RES_getclanlist(const ReplyPacket& reply);
    Routine REQ_searchclanlist(std::string name);
    void RES_searchclanlist(const ReplyPacket& reply);
    Routine REQ_addwantclanmember(int clanIndex);
    void RES_addwantclanmember(const ReplyPacket& reply);

    /// The clan's place, from 1, in the last full list the server sent; 0 when it was not in it.
    int RankingOf(int clanIndex) const;

    bool m_isVisible = false;
    std::vector<ClanData> m_ClanList;

private:
    void Update() override;

    Node* m_Panel = nullptr;
    TextInput* m_SearchClanNameInput = nullptr;
    PooledList<ClanListSlot> m_Slots;
    std::vector<int> m_RankedClanIndexes;
};

}  // namespace crownlane
