#pragma once

#include <array>

#include "wars/siege/SiegeMapWindow.h"

namespace crownlane {

class Label;
class Node;
class Sprite;
struct ReplyPacket;
struct ServerBattleTable;

/// A throne on the map: its picture, name, level and holder with his server, and the button that claims the
/// server's reward.
struct ServerBattleIcon {
    void Bind(Node& node);
    void SetData(ServerBattleTable& record);
    void UpdateWindow();
    void ClickBtn();
    /// Refused only while a battle is on; whether the player's server holds the throne is the server's to say.
    void ClickServerRewardBtn();

    ServerBattleTable* m_pAZT = nullptr;
    Sprite* m_BuildingSprite = nullptr;
    Label* m_NameLabel = nullptr;
    Label* m_GuildLevelLabel = nullptr;
    Label* m_OwnerClanNameLabel = nullptr;
};

/// The three thrones that the clans of all servers fight over.
class ServerBattleMapWindow final : public SiegeMapWindow {
public:
    static constexpr int kIconCount = 3;
    static constexpr SiegeMapMember kMember{.m_Layout = "ServerBattleMapWindow",
                                            .m_CloseId = 11501,
                                            .m_CountdownId = 11502,
                                            .m_TabId = kNoTab,
                                            .m_TabLabelId = kNoTab,
                                            .m_FirstIconId = 11520,
                                            .m_IconCount = kIconCount,
                                            .m_TableCommand = "getazittableinfo"};

    ServerBattleMapWindow();

    void InitGUI() override;
    void UpdateWindow() override;
    void SetMapFocus(ServerBattleIcon& icon);
    void ClickServerRewardBtn(ServerBattleIcon& icon);

    Routine REQ_getazittableinfo();
    void RES_getazittableinfo(const ReplyPacket& reply);
    Routine REQ_getserverbattleserverreward(int AttackAzitIndex, int ClanIndex, int OwnerServerIndex,
                                            int AzitBattleUniqueIndex);
    void RES_getserverbattleserverreward(const ReplyPacket& reply);

    std::array<ServerBattleIcon, kIconCount> m_AzitMapIcons;
    ServerBattleIcon* m_CurSelectedAzitIcon = nullptr;

private:
    Routine REQ_TableInfo() override { return REQ_getazittableinfo(); }
    void ShowCountdown(const std::string& text) override;
};

}  // namespace crownlane
