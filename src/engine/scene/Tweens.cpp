/*
 * Steps the running tweens once per call of Advance. Each entry keeps its own clock, which moves
 * only while its node is shown. A null node marks an entry as finished: StopAll, the last step and
 * the node's destruction all lead there, and the sweep that ends Advance removes it.
 */
#include "engine/scene/Tweens.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Time.h"

namespace crownlane {

void Tweens::Add(Node& node, std::function<void(float)> step, TweenOptions options) {
    m_Running.push_back({&node, std::move(step), std::move(options)});
}

void Tweens::StopAll(const Node& node) {
    for (Running& tween : m_Running) {
        if (tween.m_Node.Get() == &node) tween.m_Node = {};
    }
}

void Tweens::Advance(const Time& time) {
    // The count is read first, so tweens added by a step wait for the next call. Nothing is erased
    // inside the loop, which keeps indices and references valid.
    for (size_t i = 0, count = m_Running.size(); i < count; ++i) {
        Running& tween = m_Running[i];
        if (!tween.m_Node || !tween.m_Node->IsShown()) continue;
        Advance(tween, tween.m_Options.m_RealTime ? time.m_RealDelta : time.m_Delta);
    }
    std::erase_if(m_Running, [](const Running& tween) { return !tween.m_Node; });
}

bool Tweens::IsAnyEndingInRealTime() const {
    return std::ranges::any_of(m_Running, [](const Running& tween) {
        const TweenOptions& options = tween.m_Options;
        return options.m_RealTime && options.m_Repeat == Repeat::Once && tween.m_Node && tween.m_Node->IsShown();
    });
}

void Tweens::Advance(Running& tween, float seconds) {
    const TweenOptions& options = tween.m_Options;
    tween.m_Elapsed += seconds;
    const double played = tween.m_Elapsed - options.m_Delay + kTimeSlack;
    if (played < 0) return;

    if (options.m_Time <= 0 || (options.m_Repeat == Repeat::Once && played >= options.m_Time)) {
        tween.m_Step(1);
        // Clearing the node before the callback marks the end. If the last step itself stopped the
        // tween, the node is already null and no completion is reported.
        if (std::exchange(tween.m_Node, {}) && options.m_OnComplete) options.m_OnComplete();
        return;
    }
    const double cycles = played / options.m_Time;
    const auto within = static_cast<float>(std::fmod(cycles, 1));
    // Odd passes run back: 1.25 cycles leave 0.25 within the pass, so the step gets the eased
    // 0.75.
    const bool backwards = options.m_Repeat == Repeat::PingPong && std::fmod(cycles, 2) >= 1;
    tween.m_Step(Eased(options.m_Ease, backwards ? 1 - within : within));
}

}  // namespace crownlane
