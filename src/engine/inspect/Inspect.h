#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Geometry.h"

namespace crownlane {

class Button;
class Node;
class Scene;

/// Finds "8250", "9810/2/Lock" or "Shop/Buy": a GUI id or a name, then names or the n-th visible child, counted from 1.
/// Shown nodes are preferred to hidden ones. Null when there is none.
Node* FindNode(Scene& scene, std::string_view address);
/// An address by which `FindNode` finds that shown node.
std::string AddressOf(const Node& node);

/// Its widget's box in pixels, unclipped; nothing when it is hidden or has no widget.
std::optional<Rect> ScreenRect(Node& node);
/// What a label or an input shows, without tags; for any other node, the shown texts below it joined by blanks.
std::string ShownText(Node& node);

struct TapTarget {
    Vec2 m_Pixel{0};
    /// Empty when a press at the pixel reaches the node; else "hidden", "disabled", "scrolled out", "off screen" or
    /// "covered by" and an address.
    std::string m_Obstacle;
};

TapTarget AimAt(Node& node);
/// Scrolls every scroll view above the node until it shows.
void ScrollIntoView(Node& node);
/// The enabled buttons that a tap can reach now.
std::vector<Button*> TappableButtons(Scene& scene);

/// A line for each visible widget: its address, path, rectangle in pixels, and its text, picture or state.
std::string DescribeScreen(Scene& scene);

}  // namespace crownlane
