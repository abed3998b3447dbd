#pragma once

#include <array>
#include <string_view>

#include "frame/Window.h"
#include "tables/data/DeckRules.h"

namespace crownlane {

class Gauge;
class InnCharListSlot;
class Label;
class LobbyCharSlot;
class LobbyPetCostumInfo;
class LobbyPrincessCostumInfo;
class Toggle;
enum class ArmyType;
struct LoginReply;
struct ReplyPacket;

/// The lobby's menu: the profile, the party, the currencies and the way to every other window.
class LobbyWindowManager : public Window {
public:
    /// The currency panel is apart from the hub, because it also shows over other windows.
    explicit LobbyWindowManager(Node& goldPanel) : Window("LobbyHub"), m_GoldPanel(&goldPanel) {}

    void InitGUI() override;
    void OpenWindow() override;
    void CloseWindow() override;

    void ShowGoldPanel(bool show);
    void UpdateUserInfo();
    /// Lays a picture over the master hero's face; an empty name takes it away.
    void SetMyPicture(std::string_view sprite);
    void UpdateHeroCntLabel();
    /// Redraws the party and its rating.
    void UpdateCharStateWindow();
    void ShowBattleRating(int rating);
    void UpdatePrincessDress();
    void UpdatePetDress();
    /// The server's value falls from 1000 to 0 as the box fills.
    void SetBoxGaugeValue(int value);
    /// The button goes once the event's reward is taken, which is state 1.
    void ShowFaceBookRubyEventBtn(int state);
    void UpdateEventTime();
    void TakeLogin(const LoginReply& login);

    /// The first party slot whose hero is of that class, or null.
    LobbyCharSlot* GetTalkChar(ArmyType type) const;

    void RES_ChangeGiftBoxToggle(const ReplyPacket& reply);
    void RES_GetServerTime(const ReplyPacket& reply);
    void RES_gettimeticket(const ReplyPacket& reply);

    LobbyPrincessCostumInfo* m_LobbyPrincessCostumInfo = nullptr;

private:
    void Update() override;
    Routine REQ_ChangeGiftBoxToggle(bool on);
    Routine REQ_GetServerTime();
    Routine REQ_gettimeticket();

    // The buttons, in LobbyWindowManagerButtons.cpp.
    void BindButtons();
    /// Opens the collection on its equipment tab.
    void ClickQuest();
    void ClickDungeon();
    void ClickEliteDungeon();
    void OpenWorldMap(int maxClearStageIndex);
    void ClickDungeonShortcut();
    void ClickTown(int town);
    void ClickArrive();
    void ClickBoxBtn();
    void ClickRubyGiftBoxOnOffToggle();
    void ClickGooglePlayBtn();
    void ClickGooglePlayAchievementBtn();
    void ClickGooglePlayRankingBtn();
    void HideGoogleBtn();

    InnCharListSlot* m_ExpCharSlot = nullptr;
    Label* m_CurHeroCntLabel = nullptr;
    Label* m_UserNickNameLabel = nullptr;
    Label* m_ClanNameLabel = nullptr;
    Gauge* m_UserExpGauge = nullptr;
    Label* m_BattleRatingLabel = nullptr;
    /// The battle rating that the lobby last sent the server.
    int m_SentBattleRating = 0;
    std::array<LobbyCharSlot*, kPartySize> m_CurCharSlot{};
    LobbyPetCostumInfo* m_LobbyPetCostumInfo = nullptr;
    Node* m_GoldPanel;
    Gauge* m_BoxGauge = nullptr;
    Label* m_GiftGaugeValueLabel = nullptr;
    Toggle* m_GiftGaugeOnOffToggle = nullptr;
    Label* m_TimeTicketLeftTimeLabel = nullptr;
    /// The device's time up to which the free ticket's seconds have been counted.
    double m_LastCheckTime = 0;
    float m_fUpdateTime = 0;
    bool m_SendGetTimeTicketPacket = false;
    bool m_isLobbyGooglePlaySubBtnShow = false;
};

}  // namespace crownlane
