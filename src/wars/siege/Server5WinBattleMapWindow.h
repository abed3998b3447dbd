#pragma once

#include <array>

#include "wars/siege/SiegeMapWindow.h"

namespace crownlane {

class Label;
class Node;
class Sprite;
struct ReplyPacket;
struct Server5WinBattleTable;

/// A square of the board: the building of its holder's server, the holder, its number, and the balloon over the
/// square the player registered for.
struct Server5WinBattleIcon {
    void Bind(Node& node);
    void SetData(Server5WinBattleTable& record);
    void UpdateWindow();
    void ClickBtn();

    Server5WinBattleTable* m_pAZT = nullptr;
    Sprite* m_BuildingSprite = nullptr;
    Label* m_ServerLabel = nullptr;
    Label* m_OwnerNameLabel = nullptr;
    Label* m_NumberLabel = nullptr;
    Node* m_BallonTipRoot = nullptr;
    Label* m_StateLabel = nullptr;
};

/// The board of 36 squares that the players of all servers fight over; five in a line win it for a server.
class Server5WinBattleMapWindow final : public SiegeMapWindow {
public:
    static constexpr int kIconCount = 36;
    static constexpr SiegeMapMember kMember{.m_Layout = "Server5WinBattleMapWindow",
                                            .m_CloseId = 12601,
                                            .m_CountdownId = 12602,
                                            .m_TabId = kNoTab,
                                            .m_TabLabelId = kNoTab,
                                            .m_FirstIconId = 12611,
                                            .m_IconCount = kIconCount,
                                            .m_TableCommand = "getazittableinfo"};

    Server5WinBattleMapWindow();

    void InitGUI() override;
    void UpdateWindow() override;
    void SetMapFocus(Server5WinBattleIcon& icon);
    /// Refused only while a battle is on; whether the player's server won is the server's to say.
    void ClickServerRewardBtn();

    Routine REQ_getazittableinfo();
    void RES_getazittableinfo(const ReplyPacket& reply);
    Routine REQ_getserverbattleserverreward(int OwnerServerIndex, int AzitBattleUniqueIndex);
    void RES_getserverbattleserverreward(const ReplyPacket& reply);

    int m_LastWinServerIndex = -1;
    std::array<Server5WinBattleIcon, kIconCount> m_AzitMapIcons;
    Server5WinBattleIcon* m_CurSelectedAzitIcon = nullptr;

private:
    Routine REQ_TableInfo() override { return REQ_getazittableinfo(); }
    void ShowCountdown(const std::string& text) override;

    Label* m_LastWinnerLabel = nullptr;
};

}  // namespace crownlane
