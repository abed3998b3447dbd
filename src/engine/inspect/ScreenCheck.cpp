/*
 * Walks over what a scene draws and reports in words what is wrong with it: pictures or glyphs
 * that are missing, texts that overflow, overlap or are too small, and controls that are too small
 * or out of reach. A `ScreenChecker` takes its `DrawList` when it is made, and `Run` goes through
 * the items in the order of that list. It remembers the texts it has passed, and gives its
 * problems away at the end, so it serves for one run.
 */
#include "engine/inspect/ScreenCheck.h"

#include <algorithm>
#include <cmath>

#include "base/Format.h"
#include "engine/draw/Camera.h"
#include "engine/draw/DrawList.h"
#include "engine/inspect/Reach.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/TextInput.h"

namespace crownlane {
namespace {

// In layout units. With the tolerance, 43.5 still passes.
constexpr float kSmallestTarget = 44;
/// In layout units, for rounding.
constexpr float kTolerance = 0.5f;

bool IsControl(const Widget* widget) {
    return dynamic_cast<const Button*>(widget) || dynamic_cast<const Slider*>(widget) ||
           dynamic_cast<const TextInput*>(widget);
}

class ScreenChecker {
public:
    explicit ScreenChecker(Scene& scene)
        : m_List(scene),
          m_Screen{{0, 0}, scene.ScreenSize()},
          m_PixelsPerUnit(View::Plain(scene.ScreenSize()).m_ToScreen.m_X.x) {}

    std::vector<std::string> Run() {
        const std::vector<DrawItem>& items = m_List.Items();
        const size_t topWindow = TopWindow();
        for (size_t index = m_List.FirstUncovered(); index < items.size(); ++index) {
            const DrawItem& item = items[index];
            if (!item.m_Widget || item.m_IsOverlay || item.m_Opacity <= 0) continue;
            // Size, overlap and reach are judged only from the top modal window on, as what lies
            // behind it would be reported as covered. Missing pictures, missing glyphs and
            // overflowing texts are reported regardless.
            const bool isStrict = item.m_IsChecked && item.m_Layer != Layer::BattleGround && index >= topWindow;
            CheckPictures(item);
            if (auto* label = dynamic_cast<Label*>(item.m_Widget)) CheckText(item, *label, isStrict);
            if (isStrict && IsControl(item.m_Widget)) CheckControl(item);
        }
        return std::move(m_Problems);
    }

private:
    struct PlacedText {
        // Points into the items of `m_List`, so that list must not change during a run.
        const DrawItem* m_Item;
        Rect m_Pixels;
    };

    size_t TopWindow() const {
        // Searched from the end to find the last modal window. Without one the answer is 0, which
        // no index falls short of, so the whole list counts.
        for (size_t index = m_List.Items().size(); index-- > 0;) {
            const DrawItem& item = m_List.Items()[index];
            const Panel* panel = item.m_Widget && !item.m_IsOverlay ? item.m_Widget->AsPanel() : nullptr;
            if (panel && panel->IsModal()) return index;
        }
        return 0;
    }

    void Report(const DrawItem& item, std::string_view problem) {
        const Node& node = item.m_Widget->GetNode();
        m_Problems.push_back(Format("{0} ({1}): {2}", AddressOf(node), node.Path(), problem));
    }

    /// Layout units on the screen for each unit of the item's own height.
    float ScaleOf(const DrawItem& item) const {
        // The length of the y axis is the same however the item is turned. An axis of 3 pixels at
        // 2 pixels per layout unit gives 1.5.
        return std::hypot(item.m_ToScreen.m_Y.x, item.m_ToScreen.m_Y.y) / m_PixelsPerUnit;
    }

    void CheckPictures(const DrawItem& item) {
        for (const SpriteRef* sprite : item.m_Widget->Sprites()) {
            // An empty reference asks for no picture; only a name that leads to none is a problem.
            if (!sprite->IsEmpty() && !sprite->Get())
                Report(item, Format("there is no picture \"{0}\"", sprite->Name()));
        }
    }

    void CheckText(const DrawItem& item, Label& label, bool isStrict) {
        const std::string text = label.PlainText();
        if (text.empty()) return;
        const Label::Fitted& fitted = label.Fit();
        if (fitted.m_Metrics.m_MissingGlyphs > 0) Report(item, Format("a glyph of \"{0}\" is missing", text));
        if (fitted.m_Overflows) Report(item, Format("\"{0}\" overflows its box", text));
        // Texts that stop here are not remembered either, so nothing is reported as overlapping
        // them.
        if (!isStrict || !IsOnScreen(item)) return;

        const float size = fitted.m_Block.m_Size;
        // A size of 30 in a node scaled by half counts as 15.
        if (const float shown = size * ScaleOf(item); shown + kTolerance < kSmallestText) {
            Report(item, Format("\"{0}\" is only {1:F1} high", text, shown));
        }
        // Lines may share the space above and below their letters.
        const Rect letters = Shrunk(label.TextBounds(), {1, size / 4, 1, size / 4});
        // A text of size 20 gives up 5 units above and 5 below. What the clip cuts off cannot
        // overlap anything.
        const Rect pixels = item.m_ToScreen.Apply(letters).Intersection(item.m_Clip);
        for (const PlacedText& other : m_Texts) {
            // Each pair is met once, when the later text is checked. Texts of different windows
            // may lie over each other.
            if (other.m_Item->m_Window != item.m_Window || other.m_Pixels.Intersection(pixels).IsEmpty()) continue;
            Report(item, Format("\"{0}\" overlaps \"{1}\"", text, ShownText(other.m_Item->m_Widget->GetNode())));
        }
        m_Texts.push_back({&item, pixels});
    }

    void CheckControl(const DrawItem& item) {
        // The look scale is divided out, so a control is judged by its size without it.
        const Vec2 size = item.m_Widget->Size() * ScaleOf(item) / item.m_Widget->LookScale();
        if (std::min(size.x, size.y) + kTolerance < kSmallestTarget) {
            Report(item, Format("{0:F0} x {1:F0} is too small to touch", size.x, size.y));
        }
        const Rect pixels = item.Pixels();
        // Negative, so that `Shrunk` widens the area: by 1 pixel at 2 pixels per unit. A control
        // that rounding pushes just over an edge still counts as within.
        const float slack = -kTolerance * m_PixelsPerUnit;
        const auto isWithin = [&](const Rect& area) {
            return Shrunk(area, {slack, slack, slack, slack}).Intersection(pixels) == pixels;
        };
        // A control cut off by its scroll view can be scrolled into sight. This has to come before
        // the test against the screen, which it might fail while scrolled out.
        if (IsInScrollView(item) && !isWithin(item.m_Clip)) return;
        if (!isWithin(m_Screen)) return Report(item, "is off screen");
        if (const TapTarget reach = FindReach(m_List, item); !reach.m_Obstacle.empty()) {
            // The obstacle completes the sentence, as in "is covered by 9810/2".
            Report(item, "is " + reach.m_Obstacle);
        }
    }

    DrawList m_List;
    Rect m_Screen;
    float m_PixelsPerUnit;
    std::vector<PlacedText> m_Texts;
    std::vector<std::string> m_Problems;
};

}  // namespace

std::vector<std::string> CheckScreen(Scene& scene) { return ScreenChecker(scene).Run(); }

}  // namespace crownlane
