#pragma once

#include <pugixml.hpp>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Geometry.h"
#include "engine/draw/Picture.h"

namespace crownlane {

/// Opens `<content>/<folder>/<name>.xml`. False when there is no such file; one that does not parse is also logged.
bool OpenDefinition(std::string_view folder, std::string_view name, pugi::xml_document& document);

/// The definition of that name, or null. `T::Read` makes it from its root element once, for the life of the process.
template <class T>
const T* FindDefinition(std::string_view folder, std::string_view name) {
    static std::map<std::string, std::optional<T>, std::less<>> definitions;
    auto found = definitions.find(name);
    if (found == definitions.end()) {
        pugi::xml_document document;
        const bool exists = OpenDefinition(folder, name, document);
        found = definitions.emplace(name, exists ? T::Read(document.document_element()) : std::nullopt).first;
    }
    return found->second ? &*found->second : nullptr;
}

/// Numbers separated by blanks.
std::vector<float> ReadNumbers(std::string_view text);
float ReadNumber(pugi::xml_attribute attribute, float fallback = 0);
/// One number stands for both of the pair.
Vec2 ReadPair(pugi::xml_attribute attribute, Vec2 fallback = Vec2(0));
/// "left bottom right top".
Rect ReadRect(pugi::xml_attribute attribute);
/// The SVG text that the element holds; a faulty one is logged.
std::optional<Picture> ReadPicture(pugi::xml_node element);

}  // namespace crownlane
