/*
 * Builds nodes from expanded layout elements. A tag's reader gives the new node its components,
 * shared attributes come on top, and children follow recursively. The order in `Build` matters,
 * since later steps use what earlier ones set up.
 */
#include "engine/layout/Layouts.h"

#include "base/Format.h"
#include "engine/layout/LayoutLibrary.h"
#include "engine/layout/Tags.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Label.h"

namespace crownlane {

Node& LoadLayout(std::string_view name, Node& parent) {
    Node* root = parent.GetScene().GetLayouts().TryLoad(name, parent);
    if (!root) throw LayoutError(Format("{0}.xml: there is no such layout", name));
    return *root;
}

// The engine's tags come first, so a tag the game adds under the same name replaces the engine's.
Layouts::Layouts() { AddEngineTags(*this); }

Node* Layouts::TryLoad(std::string_view name, Node& parent) const {
    const LayoutElement* root = LayoutLibrary::Shared().Find(name);
    return root ? &Build(*root, parent) : nullptr;
}

Node& Layouts::LoadText(std::string_view xml, Node& parent, std::string_view file) const {
    return Build(LayoutLibrary::Shared().Parse(xml, file), parent);
}

Node& Layouts::Build(const LayoutElement& element, Node& parent) const {
    const auto tag = m_Tags.find(element.m_Tag);
    if (tag == m_Tags.end()) element.Fail(Format("there is no tag <{0}>", element.m_Tag));

    Node& node =
        parent.AddChild(element.String("name").value_or(element.m_Tag), !element.Bool("hidden").value_or(false));
    ReadNodeAttributes(node, element);
    tag->second(node, element);
    Widget* widget = Widget::Of(node);
    // The tag's reader has run by now, so a plain widget is added only if it brought none.
    if (!widget) widget = &node.Add<Widget>();
    ReadWidgetAttributes(*widget, element);

    for (const LayoutElement& child : element.m_Children) Build(child, node);
    widget->OnChildrenBuilt();
    // Runs in the order of the attribute names, not as written.
    for (const auto& [name, read] : m_Attributes) {
        if (element.String(name)) read(node, element);
    }
    // Must come last, as the readers above mark what they know.
    element.RejectUnread();
    return node;
}

std::optional<std::string> Layouts::Text(const LayoutElement& element, std::string_view attribute) const {
    const auto number = element.Int(attribute);
    if (!number) return std::nullopt;
    if (!m_TextSource) return std::to_string(*number);
    if (auto text = m_TextSource(*number)) return text;
    // Reached only when a source is set but has no such text.
    element.Reject(attribute, "the number of a text");
}

void Layouts::Retranslate(Node& root) const {
    // Without a source the labels show bare numbers, which no language changes.
    if (!m_TextSource) return;
    for (Label* label : root.AllBelow<Label>()) {
        // Labels without a number keep their text. A number that lacks a text gives an empty label
        // here, where `Text` would throw.
        if (const auto number = label->TextNumber())
            label->SetNumberedText(*number, m_TextSource(*number).value_or(""));
    }
}

}  // namespace crownlane
