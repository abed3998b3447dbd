#pragma once

#include <array>

#include "frame/GuiComponent.h"

namespace crownlane {

class Button;
class Gauge;
class Label;
struct ReplyPacket;

/// The hub's tab of the player's own clan, with its two faces: the clan, or the offer to found one.
class Clan_MyClanInfo_Window : public GuiComponent {
public:
    void InitGUI() override;
    /// Asks for the clan again, and draws what is known meanwhile.
    void OpenWindow();
    void CloseWindow();
    void UpdateWindow();

    void ClickOpenCreateClanWindowBtn();
    void ClickLeaveClanBtn();
    void ClickGetClanRewardBtn();
    void ClickGetClanGibuBtn();
    void ClickEditClanNotice();

    Routine REQ_myclaninfo();
    void RES_myclaninfo(const ReplyPacket& reply);
    Routine REQ_leaveclan();
    void RES_leaveclan(const ReplyPacket& reply);
    Routine REQ_getclanreward();
    void RES_getclanreward(const ReplyPacket& reply);
    Routine REQ_clangibu();
    void RES_clangibu(const ReplyPacket& reply);

    bool m_isVisible = false;
    /// 1 while the clan's daily reward waits.
    int m_isExistClanReward = 0;

private:
    void DrawClan() const;
    /// Tells whether the clan's hideout is known to the tables, and draws it if so.
    bool DrawAzit(int azitIndex) const;

    Node* m_Panel = nullptr;
    /// The clan block, and the block that offers to found one.
    std::array<Node*, 2> m_ClanShowHideObjs{};
    /// The owned hideout, and the block shown without one.
    std::array<Node*, 2> m_AzitShowHideObjs{};
    Label* m_ClanNameLabel = nullptr;
    Label* m_ClanLevelLabel = nullptr;
    Label* m_ClanMasterNickNameLabel = nullptr;
    Label* m_ClanCoMasterNickNameLabel = nullptr;
    Label* m_ClanRankLabel = nullptr;
    Label* m_ClanMemberLabel = nullptr;
    Label* m_AzitNameLabel = nullptr;
    Label* m_AzitLevel = nullptr;
    Label* m_AzitGetRewardGoldLabel = nullptr;
    Label* m_ClanCreatePriceLabel = nullptr;
    Button* m_LeaveClanBtn = nullptr;
    Button* m_GetClanRewardBtn = nullptr;
    Gauge* m_ClanPointGauge = nullptr;
    Label* m_ClanPointValueLabel = nullptr;
    Label* m_DayRewardLabel = nullptr;
    Node* m_ExistDayClanRewardObj = nullptr;
    Label* m_ClanNoticeLabel = nullptr;
};

}  // namespace crownlane
