/*
 * Plays a figure's clips and draws its parts where the current pose puts them. CrossFade starts a
 * clip and keeps the old playhead to fade from; Update advances the time, sends due events and
 * moves on to the next clip; Draw samples both playheads, places the bones from parent to child
 * and hangs the pictures on them. Models and clips are shared and live as long as the process, so
 * a figure holds plain pointers to them. A handler may change the clip in the middle of Update,
 * which `m_ClipsStarted` reveals.
 */
#include "engine/figure/Figure.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "engine/figure/FigureModel.h"
#include "engine/ports/Canvas.h"
#include "engine/scene/Time.h"

namespace crownlane {
namespace {

constexpr std::string_view kFirstState = "idle";
/// Short enough to pass for a cut, long enough that limbs do not jump.
constexpr float kUsualFadeSeconds = 0.08f;
/// Lunges, leaps and falls stay within this many of its own heights from where a figure stands.
constexpr float kReach = 0.75f;

Color TintOf(FigureMaterial material) {
    switch (material) {
        case FigureMaterial::Hit: return Color::Rgb(0xff9488);
        case FigureMaterial::Die: return Color::Rgb(0xa59cb8);
        case FigureMaterial::Hide: return Color::Rgb(0x191430);
        case FigureMaterial::Normal: break;
    }
    return kWhite;
}

/// Where in a loop a figure begins. It differs by name, so that a party does not breathe and blink as one.
float LoopPhase(std::string_view name) {
    // A hash that leaves 4 of 16 gives 0.25, so a loop of 2 seconds begins at 0.5.
    constexpr size_t kPhases = 16;
    return static_cast<float>(std::hash<std::string_view>{}(name) % kPhases) / kPhases;
}

}  // namespace

bool Figure::Exists(std::string_view name) { return FigureModel::Find(name) != nullptr; }

bool Figure::Load(std::string_view name) {
    // Clearing first leaves no clip to fade from, so poses of the old model are never mixed into
    // the new one, whose tracks may be numbered differently.
    Clear();
    m_Model = FigureModel::Find(name);
    Restart(kFirstState);
    return m_Model != nullptr;
}

void Figure::Clear() {
    m_Model = nullptr;
    m_Weapon = nullptr;
    m_Playing = {};
    // Counts as a change of clip, so that SendDueEvents stops when a handler clears the figure.
    ++m_ClipsStarted;
}

std::string_view Figure::Name() const { return m_Model ? std::string_view(m_Model->m_Name) : ""; }

void Figure::Play(std::string_view state) {
    // A clip that has ended without a next one is still the state, so playing it again takes
    // Restart.
    if (state != State()) Restart(state);
}

void Figure::Restart(std::string_view state) { CrossFade(state, kUsualFadeSeconds); }

void Figure::CrossFade(std::string_view state, float seconds) {
    const Clip* clip = m_Model ? m_Model->m_Motion->FindClip(state) : nullptr;
    if (!clip) return;
    m_Left = m_Playing;
    // The share is set only for a fade longer than zero, which keeps Update from dividing by zero.
    m_LeftShare = m_Left.m_Clip && seconds > 0 ? 1 : 0;
    m_FadeSeconds = seconds;
    const float start = clip->m_Loops ? LoopPhase(Name()) * clip->m_Seconds : 0;
    m_Playing = {clip, start, start};
    m_NextEvent = 0;
    ++m_ClipsStarted;
}

bool Figure::HasState(std::string_view state) const { return m_Model && m_Model->m_Motion->FindClip(state); }

std::string_view Figure::State() const { return m_Playing.m_Clip ? std::string_view(m_Playing.m_Clip->m_Name) : ""; }

bool Figure::IsActing() const {
    return m_Playing.m_Clip && !m_Playing.m_Clip->m_Loops && m_Playing.m_Time < m_Playing.m_Clip->m_Seconds;
}

void Figure::SetWeapon(std::string_view sprite) { m_Weapon = Picture::Find(sprite); }

void Figure::FitInto(Vec2 size, float maxScale) {
    m_FitSize = size;
    m_MaxScale = maxScale;
}

Rect Figure::RestBounds() const { return m_Model ? Placement().Apply(m_Model->m_Bounds) : Rect{}; }

Rect Figure::Bounds() const {
    const Rect rest = RestBounds();
    // For a figure of 100 by 200 at rest the reach is 150 on every side, which makes 400 by 500.
    return Rect::Around(rest.Centre(), rest.Size() + 2 * kReach * rest.Size().y);
}

void Figure::Update() {
    const Clip* clip = m_Playing.m_Clip;
    if (!clip) return;
    const float seconds = DeltaTime() * std::max(m_Speed, 0.0f);
    // With a fade of 0.08 seconds, a step of 0.016 takes 0.2 off the share. It may end a little
    // below zero, hence the tests for more than zero. The playhead being left does not advance, so
    // its pose stands still while it fades.
    if (m_LeftShare > 0) m_LeftShare -= seconds / m_FadeSeconds;
    m_Playing.m_Time += seconds;
    if (clip->m_Loops) {
        m_Playing.m_Time = std::fmod(m_Playing.m_Time, clip->m_Seconds);
    } else if (SendDueEvents() && m_Playing.m_Time + kTimeSlack >= clip->m_Seconds) {
        // Set to the exact end, even when reached only within the slack, so that IsActing turns
        // false.
        m_Playing.m_Time = clip->m_Seconds;
        if (!clip->m_Next.empty()) Restart(clip->m_Next);
    }
}

bool Figure::SendDueEvents() {
    const std::vector<Clip::Mark>& events = m_Playing.m_Clip->m_Events;
    const unsigned clip = m_ClipsStarted;
    while (m_NextEvent < events.size() && events[m_NextEvent].m_Time <= m_Playing.m_Time + kTimeSlack) {
        // The index moves on before the call, since a handler that starts a clip resets it to 0.
        const std::string& name = events[m_NextEvent++].m_Name;
        // A copy, since the handler may replace itself.
        if (const auto handler = m_OnEvent) handler(name);
        if (clip != m_ClipsStarted) return false;
    }
    return true;
}

std::unique_ptr<Component> Figure::Copy() const {
    auto copy = std::make_unique<Figure>(*this);
    // The copy goes on from the same pose, but its events reach nobody until it is given a handler
    // of its own.
    copy->m_OnEvent = nullptr;
    return copy;
}

float Figure::Playhead::OnBeat() const {
    if (!m_Clip) return m_Time;
    const float seconds = m_Clip->m_Seconds;
    float since = m_Time - m_Start;
    // A loop that has wrapped is behind its start: in a clip of 2 seconds begun at 1.5, a time of
    // 0.25 is 0.75 after the start. Rounded to whole frames and added to the start, that comes to
    // about 2.25, which wraps back to about 0.25.
    if (m_Clip->m_Loops && since < 0) since += seconds;
    const float shown = m_Start + std::round(since / kFrameSeconds) * kFrameSeconds;
    return m_Clip->m_Loops && shown >= seconds ? shown - seconds : std::min(shown, seconds);
}

BonePose Figure::PoseOf(size_t track) const {
    if (!m_Playing.m_Clip) return {};
    const BonePose pose = m_Playing.m_Clip->Sample(track, Shown(m_Playing));
    // The share weighs the pose being left: at 1 only that one shows, at 0.25 a quarter of it.
    return m_LeftShare > 0 ? BonePose::Mix(pose, m_Left.m_Clip->Sample(track, Shown(m_Left)), m_LeftShare) : pose;
}

Affine Figure::Placement() const {
    // Past this line a model is needed, so callers check for one first.
    if (!m_FitSize) return {};
    const Rect& bounds = m_Model->m_Bounds;
    const Vec2 room = *m_FitSize / bounds.Size();
    const float scale = std::min({room.x, room.y, m_MaxScale});
    // The feet stay in the middle for as long as a wing or a weapon does not reach out of the box.
    const float halfWidth = m_FitSize->x / 2;
    // In a box 200 wide, at scale 1.5, bounds from -20 to 80 reach 120 on the right where only 100
    // is free, so the figure moves left by 20.
    const float x = std::max(-halfWidth - bounds.m_Min.x * scale, std::min(0.0f, halfWidth - bounds.m_Max.x * scale));
    return Affine::Place({x, -m_FitSize->y / 2 - bounds.m_Min.y * scale}, 0, Vec2(scale));
}

void Figure::Draw(const DrawContext& context) {
    if (!m_Model) return;
    struct PlacedBone {
        Affine m_ToScreen;
        float m_Opacity = 1;
    };
    const PlacedBone ground{context.m_ToScreen * Placement(), context.m_Opacity};
    std::array<PlacedBone, FigureModel::kMaxBones> placed;
    size_t count = 0;
    for (const FigureModel::Bone& bone : m_Model->m_Bones) {
        // Parents come earlier in the list, so theirs is already placed. Opacity multiplies down
        // the chain, so a faded bone fades all that hangs on it.
        const PlacedBone& parent = bone.m_Parent ? placed[*bone.m_Parent] : ground;
        const BonePose pose = PoseOf(bone.m_Track);
        const Affine local = Affine::Place(bone.m_Position + pose.m_Offset * m_Model->m_Stride,
                                           bone.m_Degrees + pose.m_Degrees, pose.m_Scale);
        placed[count++] = {parent.m_ToScreen * local, parent.m_Opacity * pose.m_Opacity};
    }

    const Color tint = GetColor() * TintOf(m_Material) * context.m_Tint;
    const Blend blend = m_Material == FigureMaterial::Hide ? Blend::Silhouette : Blend::Normal;
    // The mood follows the new clip alone, so a face changes at once while the limbs still fade.
    const std::string_view mood = m_Playing.m_Clip ? m_Playing.m_Clip->MoodAt(Shown(m_Playing)) : "";
    // The shadow is the first part.
    for (const FigureModel::Part& part : std::span(m_Model->m_Parts).subspan(m_HasShadow ? 0 : 1)) {
        const PlacedBone& bone = placed[part.m_Bone];
        const Color color = tint.Faded(bone.m_Opacity);
        if (color.a == 0) continue;
        const bool swapped = part.m_IsWeapon && m_Weapon;
        // A swapped weapon is centred on its bone and sized by its own picture, not by the part's
        // box.
        const Rect box = swapped ? Rect::Around(Vec2(0), m_Weapon->m_Size * m_Model->m_Stride) : part.m_Box;
        context.m_Canvas.DrawPicture({.m_Picture = swapped ? *m_Weapon : part.PictureFor(mood),
                                      .m_Box = box,
                                      .m_ToScreen = bone.m_ToScreen,
                                      .m_Tint = color,
                                      .m_Blend = blend,
                                      .m_Recurs = m_IsStill});
    }
}

}  // namespace crownlane
