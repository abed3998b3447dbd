/*
 * Gives nodes textual addresses, describes what a screen shows and finds out where a tap would
 * land. `FindNode` and `AddressOf` are the two directions of one scheme and share their search
 * helpers, so a change to one must suit the other. The functions about taps and the screen each
 * build their own `DrawList`, and what they return describes the scene as of that call.
 */
#include "engine/inspect/Inspect.h"

#include <algorithm>

#include "base/Parse.h"
#include "engine/draw/Camera.h"
#include "engine/draw/DrawList.h"
#include "engine/inspect/Reach.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Gauge.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TextInput.h"
#include "engine/widgets/Toggle.h"

namespace crownlane {
namespace {

template <class Predicate>
Node* FirstMatch(Node& node, bool shownOnly, const Predicate& matches) {
    // A hidden node cuts off its whole branch here. Otherwise the search goes depth first, with a
    // parent before its children.
    if (shownOnly && !node.IsShown()) return nullptr;
    if (matches(node)) return &node;
    for (const auto& child : node.Children()) {
        if (Node* found = FirstMatch(*child, shownOnly, matches)) return found;
    }
    return nullptr;
}

/// The first shown node at or below `root` that `matches`; failing that, the first hidden one.
template <class Predicate>
Node* Search(Node& root, Predicate matches) {
    Node* shown = FirstMatch(root, true, matches);
    return shown ? shown : FirstMatch(root, false, matches);
}

// The root itself is left out, so each name in an address leads further down: "Shop/Shop" finds a
// `Shop` inside the first.
Node* Named(Node& root, std::string_view name) {
    return Search(root, [&](const Node& node) { return &node != &root && node.Name() == name; });
}

Node* WithId(Node& root, int id) {
    return Search(root, [id](const Node& node) { return node.Id() == id; });
}

Node* NthActiveChild(const Node& parent, int number) {
    for (const auto& child : parent.Children()) {
        // Inactive children are not counted: if the second of three is inactive, number 2 is the
        // third. A number of 0 finds nothing, as the count moves away from 0.
        if (child->IsActive() && --number == 0) return child.get();
    }
    return nullptr;
}

const DrawItem* ItemOf(const DrawList& list, const Node& node) {
    const Widget* widget = Widget::Of(node);
    const auto item = std::ranges::find(list.Items(), widget, &DrawItem::m_Widget);
    // An item may have no widget, so a node without one would match it; hence the test of `widget`
    // as well.
    return widget && item != list.Items().end() ? &*item : nullptr;
}

std::string StateOf(Widget& widget) {
    Node& node = widget.GetNode();
    // The first kind that fits wins, so a node with both a sprite and a button is described by its
    // picture. Line breaks are escaped to keep each widget on one line of `DescribeScreen`.
    if (node.Get<Label>() || node.Get<TextInput>()) return Format(" \"{0}\"", ReplaceAll(ShownText(node), "\n", "\\n"));
    if (const auto* sprite = node.Get<Sprite>()) return Format(" <{0}>", sprite->SpriteName());
    if (const auto* gauge = node.Get<Gauge>()) return Format(" {0:F2}", gauge->Value());
    const auto* button = node.Get<Button>();
    if (!button) return "";
    const auto* toggle = node.Get<Toggle>();
    return Format(" {0}{1}",
                  !toggle          ? "button"
                  : toggle->IsOn() ? "on"
                                   : "off",
                  button->IsEnabled() ? "" : " disabled");
}

}  // namespace

Node* FindNode(Scene& scene, std::string_view address) {
    Node* node = &scene.Root();
    for (const std::string_view step : Split(address, '/')) {
        const std::optional<int> number = ParseInt(step);
        if (!number) {
            node = Named(*node, step);
        } else {
            // A number is an id only at the root and a position below it: "9810/2/Lock" looks up
            // the id 9810, takes its second active child and searches below that for `Lock`.
            node = node == &scene.Root() ? WithId(*node, *number) : NthActiveChild(*node, *number);
        }
        if (!node) break;
    }
    return node;
}

std::string AddressOf(const Node& node) {
    Node& root = node.GetScene().Root();
    // An id serves only if searching for it leads back to this node, which fails when another node
    // with the same id is found first.
    if (node.Id() != Node::kNoId && WithId(root, node.Id()) == &node) return std::to_string(node.Id());
    Node* parent = node.Parent();
    if (!parent || parent == &root) return node.Name();
    // A name that reads as a number would be taken for a position, and one that occurs twice may
    // lead to the other node. Both cases fall through to counting.
    if (!ParseInt(node.Name()) && Named(*parent, node.Name()) == &node) return AddressOf(*parent) + "/" + node.Name();
    int number = 1;
    for (const auto& sibling : parent->Children()) {
        if (sibling.get() == &node) break;
        // Adds 1 for each active sibling before the node, to match `NthActiveChild`.
        number += sibling->IsActive();
    }
    return Format("{0}/{1}", AddressOf(*parent), number);
}

std::optional<Rect> ScreenRect(Node& node) {
    Widget* widget = Widget::Of(node);
    if (!widget || !node.IsShown()) return std::nullopt;
    widget->LayOut();
    return ToScreen(node).Apply(widget->Bounds());
}

std::string ShownText(Node& node) {
    if (const auto* label = node.Get<Label>()) return label->PlainText();
    if (const auto* input = node.Get<TextInput>()) return input->Text();
    std::vector<std::string> texts;
    for (const auto& child : node.Children()) {
        if (child->IsActive()) texts.push_back(ShownText(*child));
    }
    // Empty texts would leave double blanks: "Buy", "" and "5" become "Buy 5".
    std::erase(texts, "");
    return Join(texts, " ");
}

TapTarget AimAt(Node& node) {
    const DrawList list(node.GetScene());
    const DrawItem* item = ItemOf(list, node);
    if (!item) return {{0, 0}, "hidden"};
    TapTarget reach = FindReach(list, *item);
    if (!reach.m_Obstacle.empty()) return reach;
    // `FindReach` does not look at whether a button is enabled. The one asked here is what the
    // pixel hits, which for a label may be the button around it.
    const auto* button = dynamic_cast<const Button*>(list.Hit(reach.m_Pixel));
    return {reach.m_Pixel, button && !button->IsEnabled() ? "disabled" : ""};
}

void ScrollIntoView(Node& node) {
    Widget* widget = Widget::Of(node);
    // Goes from the innermost view outwards, as a scroll view may itself lie inside another one.
    for (const Node* above = node.Parent(); widget && above; above = above->Parent()) {
        if (auto* view = above->Get<ScrollView>()) view->Reveal(*widget);
    }
}

std::vector<Button*> TappableButtons(Scene& scene) {
    const DrawList list(scene);
    std::vector<Button*> buttons;
    for (const DrawItem& item : list.Items()) {
        auto* button = dynamic_cast<Button*>(item.m_Widget);
        if (button && button->IsEnabled() && FindReach(list, item).m_Obstacle.empty()) buttons.push_back(button);
    }
    return buttons;
}

std::string DescribeScreen(Scene& scene) {
    const DrawList list(scene);
    std::string lines;
    for (const DrawItem& item : std::span(list.Items()).subspan(list.FirstUncovered())) {
        // The test for a widget comes first, as `IsOnScreen` accepts items without one but the
        // lines below need its node.
        if (!item.m_Widget || item.m_IsOverlay || !IsOnScreen(item)) continue;
        const Node& node = item.m_Widget->GetNode();
        const Rect pixels = item.Pixels();
        lines += Format("{0}  {1}  [{2:F0},{3:F0} {4:F0}x{5:F0}]{6}\n", AddressOf(node), node.Path(), pixels.m_Min.x,
                        pixels.m_Min.y, pixels.Size().x, pixels.Size().y, StateOf(*item.m_Widget));
    }
    return lines;
}

}  // namespace crownlane
