/*
 * Runs the town: it moves the player's avatar by joystick, scrolls the scenery under it and keeps
 * the avatars of the other players. While the hub is visible, a report with the player's position
 * goes out every few seconds. The reply lists who is present, and UpdateOtherChar matches that
 * list with the avatars by player code. Avatars of those who left return to a pool, from which
 * newcomers are served first.
 */
#include "lobby/town/LobbyCharManager.h"

#include <algorithm>
#include <cmath>

#include "engine/layout/Layouts.h"
#include "engine/widgets/Joystick.h"
#include "engine/widgets/Label.h"
#include "frame/Main.h"
#include "lobby/hub/HubIds.h"
#include "lobby/hub/LobbyWindowManager.h"
#include "net/PHPServerLayer.h"
#include "net/Refusals.h"
#include "net/UserData.h"
#include "protocol/ReplyPacket.h"
#include "protocol/RequestPacket.h"
#include "social/chat/ChatChannels.h"
#include "tables/data/LobbyRules.h"

namespace crownlane {

namespace {

constexpr int kWorldRootId = 31321;
constexpr int kFirstBuildingsId = 31322;
constexpr float kReportSeconds = 5;
constexpr float kStep = 14;
/// Nearer than this, the party on its dais would hide the player's avatar.
constexpr float kBehindParty = -70;
constexpr float kSeeThrough = 0.35f;
constexpr size_t kServerTimeField = 11;

/// A strip of scenery, which repeats sideways. Those farther away scroll more slowly.
struct Strip {
    float m_Width;
    float m_Rate;
    /// Where its middle lies, seen from the town's square.
    float m_Offset = 0;
};

/// Arrivals stand in a loose crowd on the square, so that two who come at once do not share one spot and one name
/// plate does not hide the other's.
constexpr int kSpotsAcross = 7;
constexpr int kSpotRows = 3;
constexpr float kSpotSpacing = 100;
constexpr float kRowSpacing = 20;
constexpr float kNearestRow = -30;

/// Sky, skyline, houses and pavement.
constexpr Strip kStrips[] = {{1280, 0.02f}, {1280, 0.2f}, {2560, 1, 640}, {1280, 1}};

}  // namespace

// Spreads the codes over 21 spots, 7 across and 3 deep. Code 25 gives spot 4, which is column 1
// right of the middle in the nearest row: (100, -30). Code 10 gives the middle of the second row:
// (0, -10).
Vec2 TownArrivalSpot(int userCode) {
    // The remainder is taken before the absolute value, since abs of the smallest int would
    // overflow.
    const int spot = std::abs(userCode % (kSpotsAcross * kSpotRows));
    const auto across = static_cast<float>(spot % kSpotsAcross - kSpotsAcross / 2);
    const auto row = static_cast<float>(spot / kSpotsAcross);
    return {across * kSpotSpacing, kNearestRow + row * kRowSpacing};
}

void LobbyCharManager::InitGUI() {
    m_LobbyWorldRoot = &FindNode(kWorldRootId);
    m_Joystick = &Find<Joystick>(HubId::kJoystick);
    // Needs the world root from above, under which the avatar is loaded, and must come before
    // MoveWorld, which reads its position.
    m_MyLobbyChar = &MakeAvatar();
    m_MyLobbyChar->m_isMyChar = true;
    m_MyLobbyChar->GetNode().Find("Marker")->SetActive(true);
    MoveWorld();
}

// The towns have consecutive ids: town 0 is 31322, town 2 is 31324.
Node& LobbyCharManager::Buildings(int town) const { return FindNode(kFirstBuildingsId + town); }

LobbyCharSlot2& LobbyCharManager::MakeAvatar() {
    return LoadLayout("TownAvatar", *m_LobbyWorldRoot).Add<LobbyCharSlot2>();
}

void LobbyCharManager::InitMyCharData() {
    const UserInfo& user = Main::m_UserData->m_UserInfo;
    // Only a change of player moves the avatar to an arrival spot; otherwise it stays where it has
    // walked. The test must come before SetData, which overwrites the stored code.
    if (m_MyLobbyChar->m_LobbyCharData.m_ID != user.m_RecomCode) {
        m_MyLobbyChar->PlaceAt(TownArrivalSpot(user.m_RecomCode));
        MoveWorld();
    }
    m_MyLobbyChar->SetData({.m_ID = user.m_RecomCode,
                            .m_NickName = user.m_NickName,
                            .m_CHTIndex = user.m_CurExpCharTableIndex,
                            .m_ClanName = Main::m_UserData->m_MyClanData.m_ClanName});
}

void LobbyCharManager::SetLobbyStage(int type) {
    // Set first, because SetData decides by it whether to show the clan's name, and the report
    // sends it.
    m_LobbyStageType = type;
    InitMyCharData();
    ReportMyPos();
    for (int town = 0; town < kTownCount; ++town) Buildings(town).SetActive(town == type);
    MoveWorld();
}

void LobbyCharManager::Update() {
    if (!Main::m_LobbyWindowManager->m_isVisible) return;
    m_fReportMyPosUpdateTime -= DeltaTime();
    // Starts at zero, so the first report goes out as soon as the hub is visible and time has
    // passed.
    if (m_fReportMyPosUpdateTime < 0) {
        m_fReportMyPosUpdateTime = kReportSeconds;
        ReportMyPos();
    }
    MoveMyChar();
}

/// Each axis stops at its own border, so the avatar slides along it.
void LobbyCharManager::MoveMyChar() {
    Node& avatar = m_MyLobbyChar->GetNode();
    const Vec2 wanted = avatar.Position() + kStep * m_Joystick->Position();
    if (wanted == avatar.Position()) return;
    if (std::abs(wanted.x) <= kTownHalfWidth) avatar.SetX(wanted.x);
    if (wanted.y >= kTownFront && wanted.y <= kTownBack) avatar.SetY(wanted.y);
    MoveWorld();
    FindNode(HubId::kParty).SetOpacity(avatar.Position().y < kBehindParty ? kSeeThrough : 1);
}

// Shifts the world against the avatar's x, so that the avatar keeps its place on the screen while
// the town passes by.
void LobbyCharManager::MoveWorld() {
    const float x = m_MyLobbyChar->GetNode().Position().x;
    m_LobbyWorldRoot->SetX(-x);
    for (int town = 0; town < kTownCount; ++town) {
        for (size_t layer = 0; const Strip& strip : kStrips) {
            // Wraps the shift to within half a width either side of zero, which lets the strip
            // repeat without end. For the houses, x = 1000 gives 640 - 1000 = -360, while x = 2000
            // gives -1360, which wraps to 1200.
            const float shift = std::remainder(strip.m_Offset - x * strip.m_Rate, strip.m_Width);
            // The children of each town must stand in the order of kStrips, and there must be one
            // for each strip, as at() throws otherwise.
            Buildings(town).Children().at(layer++)->SetX(std::round(shift));
        }
    }
}

void LobbyCharManager::ReportMyPos() {
    // The line sent last goes out with the report, once, and shows over the player here at once.
    std::string line = std::exchange(Main::m_NormalChatting_Window->m_LastMyChatMessage, "");
    if (!line.empty()) m_MyLobbyChar->ShowChatMessage(line);
    Start(REQ_reportmypos(m_MyLobbyChar->GetNode().Position(), std::move(line)));
}

Routine LobbyCharManager::REQ_reportmypos(Vec2 position, std::string chatLine) {
    // Position and chat line are fixed at the call. Hero, clan and town are read when the keys are
    // filled.
    const auto fillKeys = [this, position, chatLine](RequestPacket& keys) {
        const UserData& data = *Main::m_UserData;
        keys.Add("id", data.m_UserInfo.m_RecomCode);
        keys.Add("LastChatMessage", chatLine);
        keys.Add("PosX", position.x);
        keys.Add("PosY", position.y);
        keys.Add("CHTIndex", data.m_UserInfo.m_CurExpCharTableIndex);
        keys.Add("StageType", m_LobbyStageType);
        keys.Add("ClanName", data.m_MyClanData.m_ClanName);
        keys.Add("ClanIndex", data.m_MyClanData.m_ClanIndex);
    };
    return Main::m_PHPServerLayer->Send("reportmypos", fillKeys, kSilent);
}

void LobbyCharManager::RES_reportmypos(const ReplyPacket& reply) {
    if (Refused(reply)) return;
    std::vector<LobbyCharData> present;
    reply.ForEachRow([&present](const ReplyRow& row) {
        LobbyCharData player = LobbyCharData::Read(row);
        // Read before the player's own row is left out, so the clock is also set by a reply that
        // lists nobody else.
        Main::SetServerTime(row.Double(kServerTimeField));
        if (player.m_ID != Main::m_UserData->m_UserInfo.m_RecomCode) present.push_back(std::move(player));
    });
    UpdateOtherChar(std::move(present));
}

void LobbyCharManager::UpdateOtherChar(std::vector<LobbyCharData> present) {
    for (LobbyCharSlot2* avatar : m_OtherCharList) {
        // A free avatar still holds the code of its last player, so it must not be matched.
        if (!avatar->m_isUse) continue;
        const auto report = std::ranges::find(present, avatar->m_LobbyCharData.m_ID, &LobbyCharData::m_ID);
        if (report == present.end()) {
            avatar->Disable();
        } else {
            // Follow comes before erase, which invalidates the report. What is left in the list
            // after the loop are the newcomers.
            avatar->Follow(*report);
            present.erase(report);
        }
    }
    for (const LobbyCharData& newcomer : present) CreateOtherLobbyChar(newcomer);
}

void LobbyCharManager::CreateOtherLobbyChar(const LobbyCharData& player) {
    LobbyCharSlot2& avatar = GetEmptySlot();
    avatar.SetData(player);
    // Puts a reused avatar straight at the reported place; otherwise it would walk there from
    // where its last player stood.
    avatar.PlaceAt(player.m_Pos);
}

// The avatar does not count as used until SetData is called on it, so fill it before asking for
// another.
LobbyCharSlot2& LobbyCharManager::GetEmptySlot() {
    const auto free = std::ranges::find(m_OtherCharList, false, &LobbyCharSlot2::m_isUse);
    return free != m_OtherCharList.end() ? **free : *m_OtherCharList.emplace_back(&MakeAvatar());
}

}  // namespace crownlane
