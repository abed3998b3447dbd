/*
 * Plays the game at random. Each move lists the buttons that can be tapped, checks how long the
 * same ones have stood there, acts on a random roll and lets a random pause pass. The random
 * choices come from one generator, seeded from the driver's seed and the current frame. Counts of
 * earlier presses steer taps towards neglected buttons, and the number of moves since the last new
 * screen decides when to give up.
 */
#include "tools/drive/Monkey.h"

#include <algorithm>
#include <map>
#include <set>

#include "base/Log.h"
#include "base/Random.h"
#include "engine/draw/DrawList.h"
#include "engine/inspect/Inspect.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/TextInput.h"
#include "frame/ErrorList.h"
#include "frame/Main.h"
#include "platform/draw/OffscreenCanvas.h"
#include "tools/drive/Driver.h"

namespace crownlane {
namespace {

constexpr const char* kMessageText = "1304";
constexpr const char* kMessageNo = "1302";
/// A screen whose buttons stay the same for this many moves cannot be left.
constexpr int kMostMovesOnOneScreen = 1500;
constexpr int kMovesBetweenDrawings = 50;
/// Some moves follow each other at once, as a double tap does, and some give the game time.
constexpr std::array kPauses{0.0, 0.0, 0.05, 0.1, 0.3, 0.3, 0.5, 1.5};
// Mixes other scripts, an emoji, a lone space, a number beyond 32 bits, separators, colour tags,
// format braces and a long run of wide letters.
constexpr std::array kTexts{"Bram",
                            "왕관길",
                            "王冠の道",
                            "👑",
                            " ",
                            "-1",
                            "9999999999",
                            "a&b`c?d,e",
                            "[ff0000]{0}{",
                            "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"};

class Monkey {
public:
    // The shift binds tighter than `^`, so the frame is moved up before the seed is mixed in, and
    // a monkey that starts at another frame gets another seed.
    explicit Monkey(Driver& driver)
        : m_Driver(driver), m_Random(driver.Options().m_Seed ^ driver.GetScene().GetTime().m_Frame << 32) {}

    void Move() {
        // The last move may have ended the game, so it is started again before its scene is asked
        // for buttons.
        if (m_Driver.HasQuit()) m_Driver.Restart();
        const std::vector<Button*> buttons = TappableButtons(m_Driver.GetScene());
        NoteScreen(buttons);
        Act(buttons);
        m_Driver.Play(m_Random.Pick(kPauses));
        // The move is counted first, so drawings follow moves 50, 100 and so on.
        if (++m_Moves % kMovesBetweenDrawings == 0) {
            m_Driver.GetScene().Draw(m_Driver.GetCanvas().BeginFrame(RasterCanvas::Quality::Moving));
        }
    }

private:
    void Act(const std::vector<Button*>& buttons) {
        Scene& scene = m_Driver.GetScene();
        // The cases are tried in turn, so the same roll can mean different things. A roll of 40
        // types without Enter when a field has the focus, presses a button when none has, and
        // tries a text field when there are no buttons either.
        const int roll = m_Random.Range(0, 100);
        if (IsAskedToQuit()) {
            m_Driver.Tap(AimAt(*FindNode(scene, kMessageNo)).m_Pixel);
        } else if (scene.GetInputRouter().Focused() && roll < 60) {
            m_Driver.Type(m_Random.Pick(kTexts));
            if (roll < 20) m_Driver.Press(Key::Enter);
        } else if (roll < 70 && !buttons.empty()) {
            Tap(RarelyPressed(buttons));
        } else if (roll < 74) {
            TapAnInput();
        } else if (roll < 86) {
            m_Driver.Tap(AnyPixel());
        } else if (roll < 92) {
            // Named first because the order in which arguments are evaluated is not fixed, and the
            // same seed must give the same drag.
            const Vec2 from = AnyPixel();
            m_Driver.Drag(from, AnyPixel());
        } else if (roll < 95) {
            scene.PushInput({InputEvent::Kind::Wheel, AnyPixel(), m_Random.Range(-10.0f, 10.0f)});
        } else {
            LogDebug("The monkey goes back");
            m_Driver.Press(Key::Back);
        }
    }

    bool IsAskedToQuit() {
        // The text is looked up only when a box is open, since Shown waits for its widget.
        return Main::m_MessageBoxManager.IsOpen() &&
               ShownText(m_Driver.Shown(kMessageText)) == ErrorList::GetErrorText(Text::ExitingGame);
    }

    Vec2 AnyPixel() { return Vec2{m_Random.Value(), m_Random.Value()} * m_Driver.GetScene().ScreenSize(); }

    /// The least used of a few, so that the close buttons and the cells of long lists do not take most presses.
    Node& RarelyPressed(const std::vector<Button*>& buttons) {
        // The list must not be empty. The same button may be picked twice; with press counts of 5,
        // 0 and 2 the second pick is taken, and a tie goes to the earliest.
        const std::array few{m_Random.Pick(buttons), m_Random.Pick(buttons), m_Random.Pick(buttons)};
        const auto presses = [this](const Button* button) { return m_Presses[KindOf(*button)]; };
        Button& chosen = *std::ranges::min(few, {}, presses);
        ++m_Presses[KindOf(chosen)];
        return chosen.GetNode();
    }

    // Path and id outlast the button itself, so its presses still count when the screen is built
    // again or the game restarts.
    static std::string KindOf(const Button& button) {
        return Format("{0} {1}", button.GetNode().Path(), button.GetNode().Id());
    }

    void Tap(Node& node) {
        LogDebug("The monkey taps {0} {1}", node.Id(), node.Path());
        m_Driver.Tap(AimAt(node).m_Pixel);
    }

    void TapAnInput() {
        const DrawList shown(m_Driver.GetScene());
        std::vector<Widget*> inputs;
        for (const DrawItem& item : shown.Items()) {
            if (dynamic_cast<TextInput*>(item.m_Widget)) inputs.push_back(item.m_Widget);
        }
        if (!inputs.empty()) Tap(m_Random.Pick(inputs)->GetNode());
    }

    /// A message box that comes and goes over a screen is no way out of it.
    void NoteScreen(const std::vector<Button*>& buttons) {
        bool isNew = false;
        if (!buttons.empty() && !Main::m_MessageBoxManager.IsOpen()) {
            // Kept pointers are only compared, never followed, since their buttons may be gone by
            // the next move.
            const std::set<const Button*> screen(buttons.begin(), buttons.end());
            isNew = std::exchange(m_Screen, screen) != screen;
        }
        if (isNew) m_ArrivedAt = m_Moves;
        // Arriving at move 200 allows moves up to 1700. Moves without buttons or under a message
        // box count too, as they do not reset the arrival.
        if (m_Moves - m_ArrivedAt < kMostMovesOnOneScreen) return;
        throw StepFailed(
            Format("no way off this screen since move {0}:\n{1}", m_ArrivedAt, DescribeScreen(m_Driver.GetScene())));
    }

    Driver& m_Driver;
    Random m_Random;
    std::map<std::string, int> m_Presses;
    std::set<const Button*> m_Screen;
    int m_Moves = 0;
    int m_ArrivedAt = 0;
};

}  // namespace

// One monkey makes all the moves of a call, so its press counts build up over them and start
// afresh with the next call.
void RunMonkey(Driver& driver, int moves) {
    Monkey monkey(driver);
    for (int move = 0; move < moves; ++move) monkey.Move();
}

}  // namespace crownlane
