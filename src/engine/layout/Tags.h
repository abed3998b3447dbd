#pragma once

namespace crownlane {

class LayoutElement;
class Layouts;
class Node;
class Widget;

/// Teaches the layout language the engine's own tags.
void AddEngineTags(Layouts& layouts);

// The attributes that every tag has.
void ReadNodeAttributes(Node& node, const LayoutElement& element);
void ReadWidgetAttributes(Widget& widget, const LayoutElement& element);

}  // namespace crownlane
