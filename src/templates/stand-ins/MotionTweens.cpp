/*
 * Builds node animations out of the engine's plain value tween. Each one goes through Run, which
 * drives a fraction from 0 to 1, reads the node's starting value at the first step and hands both
 * to a small step function that sets the property. Every step computes from that start and not
 * from the last step, so rounding does not pile up. The steps hold the node by reference, so it
 * must outlive them.
 */
#include "templates/stand-ins/MotionTweens.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <cmath>
#include <memory>
#include <numbers>
#include <optional>

#include "engine/scene/Node.h"

namespace crownlane {
namespace {

/// How often a punch swings back and forth in one run.
constexpr float kPunchSwings = 4;

TweenOptions Convert(Node& node, const MotionTween::Options& options) {
    TweenOptions converted{
        .m_Time = options.m_Time, .m_Ease = options.m_Ease, .m_Delay = options.m_Delay, .m_Repeat = options.m_Repeat};
    if (!options.m_OnComplete.empty()) {
        // The name is copied, because the caller's options may be gone by the time the tween ends.
        converted.m_OnComplete = [&node, name = options.m_OnComplete] { node.Send(name); };
    }
    return converted;
}

/// Runs `step` with the eased fraction and the value that the node had when the tween began.
template <class Value>
void Run(Node& node, const MotionTween::Options& options, std::function<Value()> read,
         std::function<void(Value start, float fraction)> step) {
    // Shared, because a std::function copies its closure, and all copies must see the same start.
    auto start = std::make_shared<std::optional<Value>>();
    const std::string onStart = options.m_OnStart;
    Tween::Value(
        node, 0, 1,
        [&node, start, read, step, onStart](float fraction) {
            // Reading is left to the first step, so a change made to the node between the call and
            // that step counts. It happens once: repeats keep the first start and do not send the
            // start message again.
            if (!*start) {
                *start = read();
                if (!onStart.empty()) node.Send(onStart);
            }
            step(**start, fraction);
        },
        Convert(node, options));
}

float Swing(float fraction) {
    // Zero at both ends, with the swings shrinking in between: at 1/16 the sine is 1 and the
    // result 15/16, about 0.94.
    return std::sin(fraction * kPunchSwings * 2 * std::numbers::pi_v<float>) * (1 - fraction);
}

}  // namespace

Repeat LoopMode(std::string_view name) {
    if (name == "loop") return Repeat::Loop;
    if (name == "pingPong") return Repeat::PingPong;
    return Repeat::Once;
}

Ease EaseByName(std::string_view name) {
    static constexpr std::pair<std::string_view, Ease> kNames[] = {
        {"easeInSine", Ease::InSine},   {"easeOutSine", Ease::OutSine},   {"easeInOutSine", Ease::InOutSine},
        {"easeInQuart", Ease::InQuart}, {"easeOutQuart", Ease::OutQuart}, {"easeInOutQuart", Ease::InOutQuart},
        {"easeInBack", Ease::InBack},   {"easeOutBack", Ease::OutBack},   {"easeInOutBack", Ease::InOutBack},
        {"easeInExpo", Ease::InExpo},   {"easeOutExpo", Ease::OutExpo},   {"easeInOutExpo", Ease::InOutExpo},
    };
    for (const auto& [known, ease] : kNames) {
        if (known == name) return ease;
    }
    // "linear" itself has no entry in the table and ends up here as well.
    return Ease::Linear;
}

namespace MotionTween {

void Punch(Node& node, Property property, Vec2 amount, const Options& options) {
    // A punch swings by itself, so the easing would only bend its time.
    Options linear = options;
    linear.m_Ease = Ease::Linear;
    if (property == Property::Position) {
        Run<Vec2>(
            node, linear, [&node] { return node.Position(); },
            [&node, amount](Vec2 start, float f) { node.SetPosition(start + amount * Swing(f)); });
    } else {
        // The amount is added to the scale, not multiplied: from 1 with an amount of 0.5, the
        // first swing peaks near 1.47.
        Run<Vec2>(
            node, linear, [&node] { return node.Scale(); },
            [&node, amount](Vec2 start, float f) { node.SetScale(start + amount * Swing(f)); });
    }
}

void ShakeRotation(Node& node, float degrees, const Options& options) {
    Options linear = options;
    linear.m_Ease = Ease::Linear;
    Run<float>(
        node, linear, [&node] { return node.Rotation(); },
        [&node, degrees](float start, float f) {
            // The faster swing is not at rest when the run ends: Swing(2.3) is about -1.24, so
            // without the case for 1 the node would stay turned by about -0.62 of the degrees.
            const float shake = f >= 1 ? 0 : (Swing(f * 2.3f) + Swing(f)) * 0.5f;
            node.SetRotation(start + degrees * shake);
        });
}

void MoveTo(Node& node, Vec2 position, const Options& options) {
    // The fraction is not clamped, so an easing that overshoots carries the node past its goal and
    // back.
    Run<Vec2>(
        node, options, [&node] { return node.Position(); },
        [&node, position](Vec2 start, float f) { node.SetPosition(start + (position - start) * f); });
}

void MoveAlong(Node& node, std::vector<Vec2> points, bool orient, const Options& options) {
    if (points.empty()) return;
    // Running distances to each point: (0, 0), (3, 4), (3, 10) give 0, 5, 11.
    std::vector<float> lengths{0};
    for (size_t i = 1; i < points.size(); ++i)
        lengths.push_back(lengths.back() + glm::distance(points[i - 1], points[i]));
    // The start value goes unused: the node jumps to the first point, wherever it stood.
    Run<Vec2>(
        node, options, [&node] { return node.Position(); },
        [&node, points, lengths, orient](Vec2, float f) {
            const float along = std::clamp(f, 0.0f, 1.0f) * lengths.back();
            // Finds the leg that holds the distance. In the example above, 8 falls in leg 2, which
            // began at 5 and is 6 long, so the node stands halfway along it at (3, 7).
            size_t leg = 1;
            while (leg + 1 < points.size() && lengths[leg] < along) ++leg;
            // A single point has no leg, so this must return before points[leg] is read.
            if (points.size() == 1) return node.SetPosition(points.front());
            const Vec2 from = points[leg - 1];
            const Vec2 way = points[leg] - from;
            const float legLength = lengths[leg] - lengths[leg - 1];
            // Two equal points in a row make a leg of length 0, which must not be divided by; the
            // rotation then stays as it was too.
            node.SetPosition(legLength > 0 ? from + way * ((along - lengths[leg - 1]) / legLength) : from);
            if (orient && legLength > 0) node.SetRotation(glm::degrees(std::atan2(way.y, way.x)));
        });
}

}  // namespace MotionTween
}  // namespace crownlane
