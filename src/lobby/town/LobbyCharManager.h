#pragma once

#include <string>
#include <vector>

#include "frame/GuiComponent.h"
#include "lobby/town/LobbyCharSlot2.h"

namespace crownlane {

class Joystick;
struct ReplyPacket;

/// Where a player's avatar first stands in the town; neighbouring codes stand apart.
Vec2 TownArrivalSpot(int userCode);

/// The town behind the hub, in which the players of one server walk about.
class LobbyCharManager : public GuiComponent {
public:
    LobbyCharManager() : GuiComponent("LobbyTown") {}

    void InitGUI() override;
    void ShowTown(bool show) { m_MainPanel->SetActive(show); }
    /// Gives the player's own avatar its name and its hero.
    void InitMyCharData();
    /// Moves to another town.
    void SetLobbyStage(int type);

    /// Carries the line that the player sent last, if any.
    Routine REQ_reportmypos(Vec2 position, std::string chatLine = "");
    void RES_reportmypos(const ReplyPacket& reply);

    int m_LobbyStageType = 0;
    LobbyCharSlot2* m_MyLobbyChar = nullptr;
    /// A pool, which never shrinks.
    std::vector<LobbyCharSlot2*> m_OtherCharList;

private:
    void Update() override;
    void ReportMyPos();
    void MoveMyChar();
    void MoveWorld();
    void UpdateOtherChar(std::vector<LobbyCharData> present);
    void CreateOtherLobbyChar(const LobbyCharData& player);
    LobbyCharSlot2& GetEmptySlot();
    LobbyCharSlot2& MakeAvatar();
    Node& Buildings(int town) const;

    Node* m_LobbyWorldRoot = nullptr;
    Joystick* m_Joystick = nullptr;
    float m_fReportMyPosUpdateTime = 0;
};

}  // namespace crownlane
