#pragma once

#include <map>

#include "engine/layout/LayoutElement.h"

namespace crownlane {

/// The layout files of the content, each read once per process. What it hands out has its pieces, includes and styles
/// written out.
class LayoutLibrary {
public:
    static LayoutLibrary& Shared();

    /// Null when there is no such file.
    const LayoutElement* Find(std::string_view name);
    LayoutElement Parse(std::string_view xml, std::string_view file) const;

private:
    LayoutLibrary();

    void AddDefinition(LayoutElement definition);
    void Expand(LayoutElement& element, int depth) const;
    void ApplyStyle(LayoutElement& styled, std::string_view name, int depth) const;
    void ApplyStyles(LayoutElement& styled, const LayoutElement& source, int depth) const;

    std::map<std::string, LayoutElement, std::less<>> m_Styles;
    std::map<std::string, LayoutElement, std::less<>> m_Pieces;
    std::map<std::string, std::optional<LayoutElement>, std::less<>> m_Layouts;
};

}  // namespace crownlane
