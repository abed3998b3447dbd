#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "frame/Window.h"
#include "frame/gui/PooledList.h"
#include "net/FriendData.h"
#include "social/ClanRowLook.h"

namespace crownlane {

class Label;
class Toggle;

/// A friend who may lend a team to the raid: name, clan, rating, the four heroes and a check box.
class RaidFriendListSlot : public Component {
public:
    void SetData(FriendPtr friendData);
    void ClickCheckBtn();

    bool m_isUse = false;
    FriendPtr m_pFriendData;
    Toggle* m_CheckBox = nullptr;

private:
    void Awake() override;

    Label* m_FriendNameLabel = nullptr;
    Label* m_ClanNameLabel = nullptr;
    Label* m_BattleRatingLabel = nullptr;
    FourHeroCells m_FriendMasterCharSlot{};
};

/// Chooses up to three friends, not used today, whose teams fight beside the player's own in the raid.
class RaidFriendListWindow final : public Window {
public:
    static constexpr size_t kMaxFriends = 3;

    RaidFriendListWindow() : Window("RaidFriendListWindow") {}

    void InitGUI() override;
    /// Starts a fresh choice; the friends are asked for at the first opening of the run.
    void OpenWindow() override;
    void GetFriendList();
    /// Highest current battle rating first; each check box shows whether its friend is chosen.
    void UpdateWindow();
    void ClickCheckbtn(RaidFriendListSlot& slot);
    void ClickStartRaidBtn();

    /// The chosen user ids, each followed by ",".
    std::string GetCurUsedFriendListString() const;
    /// Elements of one character are no user ids.
    void UpdateRaidUsedFriendList(std::string_view list);
    void RaidUsedFriendListReset() { m_RaidUsedFriendList.clear(); }
    bool isUsedFriendID(std::string_view userID) const;
    bool isSelectedFriend(std::string_view userID) const;
    /// Highest current battle rating first.
    static bool ListNumSort(const FriendPtr& a, const FriendPtr& b) {
        return a->m_CurBattleRating > b->m_CurBattleRating;
    }

    std::vector<std::string> m_RaidUsedFriendList;
    FriendList m_SelectedFriendList;
    PooledList<RaidFriendListSlot> m_Slots;
    bool m_CallOnce = true;

private:
    void Update() override;
    Routine Req_Info();
};

}  // namespace crownlane
