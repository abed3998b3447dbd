#pragma once

#include <functional>
#include <map>

#include "engine/layout/LayoutElement.h"

namespace crownlane {

class Node;

/// Builds the layout of that name under `parent`, and returns its root. Throws `LayoutError`. Every layout is also one
/// of the scene's templates. The language is described in docs/layouts.md.
Node& LoadLayout(std::string_view name, Node& parent);

/// A scene's layout language: the engine's tags, and what the game adds to them.
class Layouts {
public:
    using Reader = std::function<void(Node& node, const LayoutElement& element)>;
    /// Answers nothing for a number that has no text.
    using TextSource = std::function<std::optional<std::string>(int number)>;

    Layouts();

    /// `read` gives the element's new node its components. Unless it adds a widget, the node gets a plain one.
    void AddTag(std::string tag, Reader read) { m_Tags[std::move(tag)] = std::move(read); }
    /// `read` runs for any element that has the attribute, once its children are built.
    void AddAttribute(std::string name, Reader read) { m_Attributes[std::move(name)] = std::move(read); }
    /// Without one, a numbered text shows as its number.
    void SetTextSource(TextSource source) { m_TextSource = std::move(source); }
    /// The numbered text that the attribute names.
    std::optional<std::string> Text(const LayoutElement& element, std::string_view attribute) const;
    /// Looks up the numbered texts of all labels below `root` again, after a change of language.
    void Retranslate(Node& root) const;

    /// Null when there is no such layout.
    Node* TryLoad(std::string_view name, Node& parent) const;
    /// Builds a layout that is given as text; `file` names it in errors.
    Node& LoadText(std::string_view xml, Node& parent, std::string_view file = "layout") const;

private:
    Node& Build(const LayoutElement& element, Node& parent) const;

    std::map<std::string, Reader, std::less<>> m_Tags;
    std::map<std::string, Reader, std::less<>> m_Attributes;
    TextSource m_TextSource;
};

}  // namespace crownlane
