/*
 * Drives one avatar in the town, the player's own or another's. For the others, a report sets a
 * target and Update walks towards it; the player's own is moved by LobbyCharManager. LateUpdate
 * then compares the position with the last one to choose the animation, sets the drawing depth,
 * and hides names that the HUD would cut.
 */
#include "lobby/town/LobbyCharSlot2.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/figure/Figure.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Widget.h"
#include "frame/Main.h"
#include "lobby/hub/LobbyWindowManager.h"
#include "lobby/town/LobbyCharManager.h"
#include "protocol/ReplyRow.h"
#include "tables/data/GameTableManager.h"

namespace crownlane {

namespace {

constexpr float kStep = 10;
constexpr float kStillDistance = 0.1f;
constexpr double kStaleSeconds = 6;
constexpr float kChatSeconds = 2;
constexpr int kFirstClanTown = 10;
constexpr int kLastClanTown = 19;
constexpr int kHubId = 6100;

std::optional<Rect> BoxOf(const Node& node) {
    const Widget* widget = Widget::Of(node);
    if (!widget || !node.IsShown()) return std::nullopt;
    return node.WorldTransform().Apply(widget->Bounds());
}

/// The panels and buttons of the lobby's HUD, which stand over the town.
std::vector<Rect> HudBlocks() {
    std::vector<Rect> blocks;
    Node& hub = Main::m_LobbyWindowManager->FindNode(kHubId);
    if (!hub.IsShown()) return blocks;
    hub.Visit([&blocks, &hub](Node& node) {
        const Widget* widget = Widget::Of(node);
        // Only nodes with a background of their own count; a bare container hides nothing.
        if (&node == &hub || !widget || widget->Background().IsEmpty()) return;
        if (const std::optional<Rect> box = BoxOf(node)) blocks.push_back(*box);
    });
    return blocks;
}

/// Comes to rest on the target, or less than a step above it.
float StepTowards(float from, float target) {
    // Both tests run in one call on purpose: 5 above the target, the first step leads to 5 below
    // and the second back to 5 above, so the walker stands still. From 25 above, it goes to 15,
    // then 5, and stays.
    if (from > target) from -= kStep;
    if (from < target) from += kStep;
    return from;
}

}  // namespace

// Fills the members in the order in which they are declared, so a change of that order must be
// repeated here. Field 11, the server's time, is read by RES_reportmypos.
LobbyCharData LobbyCharData::Read(const ReplyRow& row) {
    return {row.Int(0), row.Text(1), {row.Float(2), row.Float(3)}, row.Int(4), row.Text(5), row.Text(8)};
}

void LobbyCharSlot2::Awake() {
    Node& node = GetNode();
    m_Figure = node.FindBelow<Figure>();
    m_NickNameLabel = node.Find("NickName")->Get<Label>();
    m_ClanNameLabel = node.Find("ClanName")->Get<Label>();
    m_ChatRoot = node.Find("Talk");
}

void LobbyCharSlot2::SetData(const LobbyCharData& data) {
    m_isUse = true;
    SetActive(true);
    m_LobbyCharData = data;
    // The line is not kept with the data; Follow shows it from the report itself.
    m_LobbyCharData.m_LastChatMessage.clear();
    m_LobbyCharData.m_LastUpdateTime = GetTime().m_Now;
    m_NickNameLabel->SetText(data.m_NickName);
    const int town = Main::m_LobbyCharManager->m_LobbyStageType;
    // The clan's name appears only in towns 10 to 19.
    m_ClanNameLabel->SetText(town >= kFirstClanTown && town <= kLastClanTown ? data.m_ClanName : "");
    UpdateModeling();
}

void LobbyCharSlot2::Follow(const LobbyCharData& report) {
    // Must come before SetData, which renews the time. After a gap of 7 seconds the avatar jumps
    // to the new place; after 5 it walks.
    if (GetTime().m_Now - m_LobbyCharData.m_LastUpdateTime > kStaleSeconds) PlaceAt(report.m_Pos);
    SetData(report);
    if (!report.m_LastChatMessage.empty()) ShowChatMessage(report.m_LastChatMessage);
}

// Sets the old position too, so that ChangeMoveAni does not take the jump for a run.
void LobbyCharSlot2::PlaceAt(Vec2 position) { GetNode().SetPosition(vOldPos = position); }

void LobbyCharSlot2::Disable() {
    m_isUse = false;
    m_Figure->Clear();
    // Forgets the model, or the next player with the same hero would be left without a figure.
    m_iLastModelingCHTIndex = -1;
    m_ChatRoot->SetActive(false);
    SetActive(false);
}

void LobbyCharSlot2::ShowChatMessage(std::string_view line) {
    m_ChatRoot->FindBelow<Label>()->SetText(line);
    m_ChatRoot->SetActive(true);
    CallLater("Hide", kChatSeconds, [this] { m_ChatRoot->SetActive(false); });
}

/// Another client may know heroes that this one does not: such an avatar is just its name.
void LobbyCharSlot2::UpdateModeling() {
    const int index = m_LobbyCharData.m_CHTIndex;
    // Loads only when the hero changes. An unknown index is remembered as well, so it is not
    // looked up again with each report.
    if (std::exchange(m_iLastModelingCHTIndex, index) == index) return;
    const CharTable* kind = Main::m_GameTableManager->Find_CHT_Table(index);
    if (!kind) return m_Figure->Clear();
    m_Figure->Load(kind->m_ModelName);
}

void LobbyCharSlot2::Update() {
    if (!m_isMyChar) OtherUserMove();
}

void LobbyCharSlot2::LateUpdate() {
    ChangeMoveAni();
    // A smaller y is nearer to the viewer and gets the greater depth.
    GetNode().SetDepth(-GetNode().Position().y);
    KeepNameClearOfHud();
}

void LobbyCharSlot2::KeepNameClearOfHud() const {
    // A name that a panel of the HUD would cut in two is better not shown until its walker moves on.
    std::optional<Rect> name;
    for (const Label* label : {m_NickNameLabel, m_ClanNameLabel}) {
        label->GetNode().SetOpacity(1);
        if (label->Text().empty()) continue;
        // Nickname and clan name are measured as one box, so they vanish and return together.
        if (const std::optional<Rect> box = BoxOf(label->GetNode())) name = name ? name->Union(*box) : *box;
    }
    if (!name) return;
    const std::vector<Rect> blocks = HudBlocks();
    const bool cut =
        std::ranges::any_of(blocks, [&name](const Rect& block) { return !block.Intersection(*name).IsEmpty(); });
    for (const Label* label : {m_NickNameLabel, m_ClanNameLabel}) label->GetNode().SetOpacity(cut ? 0 : 1);
}

void LobbyCharSlot2::OtherUserMove() {
    const Vec2 at = GetNode().Position();
    const Vec2 target = m_LobbyCharData.m_Pos;
    // Within one unit the avatar snaps onto the target. Farther away, each axis steps on its own.
    const bool isThere = std::hypot(at.x - target.x, at.y - target.y) <= 1;
    GetNode().SetPosition(isThere ? target : Vec2(StepTowards(at.x, target.x), StepTowards(at.y, target.y)));
}

void LobbyCharSlot2::ChangeMoveAni() {
    // exchange stores the new position and yields the old one, so this is the way moved since the
    // last frame.
    const Vec2 moved = GetNode().Position() - std::exchange(vOldPos, GetNode().Position());
    const bool isMoving = std::abs(moved.x) > kStillDistance || std::abs(moved.y) > kStillDistance;
    m_Figure->Play(isMoving ? "run" : "idle");
    // Set only while moving, so an avatar that stops keeps the side it was facing.
    if (isMoving) m_Figure->GetNode().SetMirrored(moved.x <= 0);
}

}  // namespace crownlane
