/*
 * Tests the scene tree and what runs on it frame by frame: component hooks, routines, delayed
 * calls, handlers and tweens. Most tests let these append letters to a log, move time with Frames,
 * Play or Step, and compare the log, so a wrong letter shows what ran and its position shows when.
 * Others compare positions or walk the tree after changes. A frame lasts a thirtieth of a second,
 * which matters where a test counts frames up to a moment.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "tests/support/TestScene.h"

namespace crownlane {
namespace {

/// Writes a letter for each hook that runs.
struct Recorder : Component {
    void OnEnable() override { m_Log += '+'; }
    void OnStart() override { m_Log += 'S'; }
    void FixedUpdate() override { m_Log += 'f'; }
    void Update() override { m_Log += 'U'; }
    void LateUpdate() override { m_Log += 'L'; }
    void OnDisable() override { m_Log += '-'; }

    std::string m_Log;
};

struct Pointer : Component {
    std::unique_ptr<Component> Copy() const override { return std::make_unique<Pointer>(*this); }
    // A plain copy still points at the original's nodes. The map swaps a pointer into the cloned
    // tree for its counterpart there and leaves a pointer to the outside as it is.
    void Remap(const CloneMap& map) override {
        m_Inner = map(m_Inner);
        m_Outer = map(m_Outer);
    }

    Recorder* m_Inner = nullptr;
    Node* m_Outer = nullptr;
};

// The log is held by reference across the wait, so it must outlive the routine. A routine stopped
// while waiting writes nothing.
Routine Write(std::string& log, RoutineWait wait, char letter) {
    co_await wait;
    log += letter;
}

class SceneTest : public testing::Test, public TestScene {
protected:
    // Members are built in the order they are declared, so the node has to stand before the
    // component added to it.
    Node& m_Node = Root().AddChild("Node");
    Component& m_Owner = m_Node.Add<Pointer>();
    std::string m_Log;
};

TEST_F(SceneTest, AFrameRunsItsStagesInOrder) {
    auto& recorder = m_Node.Add<Recorder>();
    std::string& log = recorder.m_Log;
    recorder.Start(Write(log, EndOfFrame(), 'E'));
    recorder.Start(Write(log, NextFrame(), 'R'));
    Tween::Value(m_Node, 0, 1, [&](float) { log += 'T'; }, {});
    Frames(2);
    // The first frame gives SURTLE: start, update, routine, tween, late update, end of frame. The
    // second gives ffUL, as fixed steps come before Update and the routines and the tween are
    // done.
    EXPECT_EQ(log, "+SURTLEffUL");
}

TEST_F(SceneTest, DoubleSpeedDoublesTheFixedStepsAndHidingStopsAllHooks) {
    auto& recorder = m_Node.AddChild("Child").Add<Recorder>();
    // A step of no time runs the start hooks without using up any of the second measured below.
    m_Scene.Step(0);
    m_Scene.SetTimeScale(2);
    Play(1);
    // There are 50 fixed steps to a game second, and at double speed one real second holds two
    // game seconds.
    EXPECT_EQ(std::ranges::count(recorder.m_Log, 'f'), 100);

    recorder.m_Log.clear();
    m_Node.SetActive(false);
    Frames(2);
    m_Node.SetActive(true);
    m_Scene.Step(0);
    // Hiding the parent disables the child's component, and the two hidden frames write nothing.
    // Showing it enables it again without a second start, and a step of no time has no fixed step.
    EXPECT_EQ(recorder.m_Log, "-+UL");
}

TEST_F(SceneTest, WorldPlacementFollowsScaleRotationAndMirroring) {
    m_Node.SetPosition({10, 0});
    m_Node.SetScale(2);
    m_Node.SetRotation(90);
    m_Node.SetMirrored(true);
    Node& child = m_Node.AddChild("Child");
    child.SetPosition({1, 0});
    // The child's (1, 0) is mirrored to (-1, 0), scaled to (-2, 0), turned by 90 degrees to (0,
    // -2) and moved by (10, 0), which gives (10, -2).
    EXPECT_NEAR(child.WorldPosition().x, 10, 1e-4);
    EXPECT_NEAR(child.WorldPosition().y, -2, 1e-4);
    child.SetWorldPosition({10, 6});
    // The same steps backwards: (10, 6) less (10, 0) is (0, 6), turned back (6, 0), halved (3, 0),
    // mirrored (-3, 0).
    EXPECT_NEAR(child.Position().x, -3, 1e-4);
}

TEST_F(SceneTest, ACloneKeepsInnerReferencesInsideAndOuterOnesOutside) {
    auto& original = *m_Node.Get<Pointer>();
    original.m_Inner = &m_Node.AddChild("Hidden", false).Add<Recorder>();
    original.m_Outer = &Root();
    Node& clone = m_Node.Clone(Root());
    EXPECT_EQ(&clone.Get<Pointer>()->m_Inner->GetNode(), clone.Find("Hidden"));
    EXPECT_EQ(clone.Get<Pointer>()->m_Outer, &Root());
    EXPECT_EQ(m_Scene.GetTemplates().Instantiate("Unknown", Root()), nullptr);
}

/// Whether each node of the tree knows, as the walks over what is shown ask, if any of its children is active.
bool KnowsItsActiveChildren(const Node& node) {
    // The answer is worked out afresh from the children and compared with what the node says of
    // itself.
    const bool any = std::ranges::any_of(node.Children(), [](const auto& child) { return child->IsActive(); });
    return any == node.HasActiveChildren() &&
           std::ranges::all_of(node.Children(), [](const auto& child) { return KnowsItsActiveChildren(*child); });
}

TEST_F(SceneTest, EveryNodeKnowsWhetherItHasActiveChildrenThroughEveryChangeOfTheTree) {
    Node& window = Root().AddChild("Window");
    Node& panel = window.AddChild("Panel", false);
    Node& other = Root().AddChild("Other", false);
    // The changes run in this order on one tree, and each starts from what the one before left.
    // The first does nothing, so the state after building is checked too.
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"added closed", [] {}},
        {"opened", [&] { panel.SetActive(true); }},
        {"opened twice", [&] { panel.SetActive(true); }},
        {"moved to a closed parent", [&] { panel.SetParent(other); }},
        {"moved back", [&] { panel.SetParent(window); }},
        {"put first", [&] { panel.SetSiblingIndex(0); }},
        {"cloned", [&] { window.Clone(Root()); }},
        {"closed", [&] { panel.SetActive(false); }},
        {"reopened and destroyed", [&] { panel.SetActive(true), panel.Destroy(); }},
        {"parent closed and destroyed", [&] { other.Destroy(); }},
    };
    for (const auto& [name, change] : changes) {
        change();
        EXPECT_TRUE(KnowsItsActiveChildren(Root())) << name;
    }
    EXPECT_FALSE(window.HasActiveChildren());
}

TEST_F(SceneTest, AHandlerMayDestroyItsOwnNodeWhichEndsAllThatItOwned) {
    const Weak<Component> weak = &m_Owner;
    m_Owner.CallLater("Late", 0.1f, [&] { m_Log += 'C'; });
    m_Owner.Start(Write(m_Log, NextFrame(), 'R'));
    Tween::FadeTo(m_Node, 0, {.m_Time = 0.1f, .m_OnComplete = [&] { m_Log += 'T'; }});
    // The handler destroys the node while Send is still running on it. After the click m_Node and
    // m_Owner refer to nothing and must not be used; only the weak pointer may still be asked.
    m_Owner.Handle("Click", [&] { m_Node.Destroy(); });
    EXPECT_FALSE(m_Node.Send("Unknown"));
    EXPECT_TRUE(m_Node.Send("Click"));
    EXPECT_FALSE(weak);
    EXPECT_TRUE(Root().Children().empty());
    // One second is well past the 0.1 s of the call and the tween, so either would have written
    // its letter by now.
    Play(1);
    EXPECT_EQ(m_Log, "");
}

TEST_F(SceneTest, DelayedCallsRunOnHiddenNodesUnlessCancelled) {
    m_Owner.CallLater("Kept", 0.5f, [&] { m_Log += 'K'; });
    m_Owner.CallLater("Cancelled", 0.5f, [&] { m_Log += 'C'; });
    m_Owner.CancelCall("Cancelled");
    m_Node.SetActive(false);
    m_Node.DestroyAfter(1);
    Play(0.9f);
    EXPECT_EQ(m_Log, "K");
    EXPECT_EQ(Root().Children().size(), 1u);
    Play(0.1f);
    EXPECT_TRUE(Root().Children().empty());
}

TEST_F(SceneTest, GameSecondsStandStillInAPauseAndHidingEndsARoutine) {
    m_Owner.Start(Write(m_Log, Seconds(0.5f), 'G'));
    m_Owner.Start(Write(m_Log, RealSeconds(0.5f), 'R'));
    m_Owner.Start(Write(m_Log, Seconds(2), 'H'));
    m_Scene.SetTimeScale(0);
    Play(1);
    m_Scene.SetTimeScale(1);
    // 14 frames are 0.467 s, just short of the half second, and the 15th reaches it. The second
    // spent in the pause counted for RealSeconds only.
    Frames(14);
    EXPECT_EQ(m_Log, "R");
    Frames(1);
    m_Node.SetActive(false);
    // Showing the node again does not bring back the routine that hiding ended, so H is missing
    // even after three more seconds.
    m_Node.SetActive(true);
    Play(3);
    EXPECT_EQ(m_Log, "RG");
}

Routine AwaitStarted(Component& owner, std::string& log) {
    // The request is a routine of its own under the owner. Stopping it lets this one go on, and
    // stopping this one leaves the request running.
    co_await owner.Start("Request", Write(log, Seconds(1), 'Q'));
    log += 'W';
}

Routine AwaitPart(std::string& log) {
    // Awaited directly, the inner routine is part of this one, and both end together.
    co_await Write(log, Seconds(1), 'P');
    log += 'W';
}

Routine StopSelf(Component& owner, std::string& log) {
    // Stopping itself does not cut the routine off at once: it runs on to its next wait and never
    // gets past that.
    owner.Stop("Waiter");
    log += 'S';
    co_await AwaitPart(log);
}

TEST_F(SceneTest, StoppingOneRoutineAffectsTheOthersAsPromised) {
    const auto outcome = [&](Routine routine, std::string_view stopped) {
        m_Log.clear();
        m_Owner.Start("Waiter", std::move(routine));
        m_Owner.Stop(stopped);
        Play(1);
        return m_Log;
    };
    EXPECT_EQ(outcome(AwaitStarted(m_Owner, m_Log), "Nothing"), "QW");
    EXPECT_EQ(outcome(AwaitStarted(m_Owner, m_Log), "Request"), "W");
    EXPECT_EQ(outcome(AwaitStarted(m_Owner, m_Log), "Waiter"), "Q");
    EXPECT_EQ(outcome(AwaitPart(m_Log), "Nothing"), "PW");
    EXPECT_EQ(outcome(AwaitPart(m_Log), "Waiter"), "");
    EXPECT_EQ(outcome(StopSelf(m_Owner, m_Log), "Nothing"), "S");
}

TEST_F(SceneTest, ATweenWaitsItsDelayFreezesWhileHiddenAndEndsExactly) {
    Tween::MoveX(m_Node, 100, {.m_Time = 1, .m_Delay = 1, .m_OnComplete = [&] { m_Log += 'C'; }});
    m_Node.SetX(20);
    Play(1.5f);
    m_Node.SetActive(false);
    Play(5);
    // The start value is read when the delay is over, so the tween runs from 20 and not from 0:
    // halfway it is at 20 + 80 / 2 = 60. The five hidden seconds do not count.
    EXPECT_NEAR(m_Node.Position().x, 60, 0.01);
    m_Node.SetActive(true);
    Play(0.5f);
    EXPECT_EQ(m_Node.Position().x, 100);
    Play(1);
    EXPECT_EQ(m_Log, "C");
}

TEST_F(SceneTest, RepeatingTweensRunUntilStopped) {
    Tween::MoveX(m_Node, 10, {.m_Time = 1, .m_Repeat = Repeat::Loop});
    Tween::MoveY(m_Node, 10, {.m_Time = 1, .m_Repeat = Repeat::PingPong});
    Play(1.2f);
    Tween::StopAll(m_Node);
    Play(1);
    // After 1.2 s the loop has begun again and is at 0.2 * 10 = 2, while the ping-pong is on its
    // way back at 10 - 2 = 8. The second after StopAll changes neither.
    EXPECT_NEAR(m_Node.Position().x, 2, 0.01);
    EXPECT_NEAR(m_Node.Position().y, 8, 0.01);
}

TEST(Ease, EveryCurveMeetsItsEndsWithoutAJump) {
    // The loop ends at InOutElastic, so a curve placed after it in the enum would not be tried.
    for (int ease = 0; ease <= static_cast<int>(Ease::InOutElastic); ++ease) {
        // Points just inside the ends are used because a curve may return exactly 0 and 1 at the
        // ends and still jump beside them.
        EXPECT_NEAR(Eased(static_cast<Ease>(ease), 0.0001f), 0, 0.02) << ease;
        EXPECT_NEAR(Eased(static_cast<Ease>(ease), 0.9999f), 1, 0.02) << ease;
    }
}

}  // namespace
}  // namespace crownlane
