#pragma once

#include <string>

#include "engine/Geometry.h"
#include "engine/scene/Component.h"

namespace crownlane {

class Figure;
class Label;
class ReplyRow;

/// A player in the town.
struct LobbyCharData {
    /// From a row of the "reportmypos" reply. Throws `BadReply`.
    static LobbyCharData Read(const ReplyRow& row);

    /// The player's recommender code.
    int m_ID = 0;
    std::string m_NickName;
    Vec2 m_Pos{0};
    int m_CHTIndex = 0;
    /// A line that is still to be shown.
    std::string m_LastChatMessage;
    std::string m_ClanName;
    /// The game time of the last report.
    double m_LastUpdateTime = 0;
};

/// An avatar in the town, on a "TownAvatar" layout. It is hidden while it is not in use.
class LobbyCharSlot2 : public Component {
public:
    /// Becomes that player, without the chat line.
    void SetData(const LobbyCharData& data);
    /// Walks to where a later report has the player, or jumps there when the last one is stale.
    void Follow(const LobbyCharData& report);
    void PlaceAt(Vec2 position);
    void Disable();
    void ShowChatMessage(std::string_view line);

    LobbyCharData m_LobbyCharData;
    bool m_isUse = false;
    bool m_isMyChar = false;

private:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void UpdateModeling();
    void OtherUserMove();
    void ChangeMoveAni();
    void KeepNameClearOfHud() const;

    Figure* m_Figure = nullptr;
    Label* m_NickNameLabel = nullptr;
    Label* m_ClanNameLabel = nullptr;
    Node* m_ChatRoot = nullptr;
    Vec2 vOldPos{0};
    int m_iLastModelingCHTIndex = -1;
};

}  // namespace crownlane
