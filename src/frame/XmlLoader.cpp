/*
 * Converts between a flat string map and an XML element through pugixml. The root's name is
 * written but not checked on reading, and fields are written in name order because Record is a
 * sorted map.
 */
#include "frame/XmlLoader.h"

#include <pugixml.hpp>

#include <sstream>

#include "base/Files.h"

namespace crownlane {

std::string XmlLoader::Serialize(const std::string& type, const Record& record) {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child(type.c_str());
    for (const auto& [name, value] : record) root.append_child(name.c_str()).text() = value.c_str();
    std::ostringstream xml;
    document.save(xml);
    return std::move(xml).str();
}

std::optional<XmlLoader::Record> XmlLoader::Deserialize(std::string_view xml) {
    pugi::xml_document document;
    if (!document.load_buffer(xml.data(), xml.size())) return std::nullopt;
    Record record;
    // Where a field name occurs twice, the later value wins.
    for (const pugi::xml_node field : document.document_element()) record[field.name()] = field.text().get();
    return record;
}

std::optional<XmlLoader::Record> XmlLoader::Load(const std::filesystem::path& file) {
    // An unreadable file becomes empty text, which pugixml refuses for want of a root element, so
    // it too gives nullopt.
    return Deserialize(ReadFile(file).value_or(""));
}

std::optional<XmlLoader::Record> XmlLoader::LoadResource(std::string_view name) { return Load(ContentFolder() / name); }

bool XmlLoader::Save(const std::filesystem::path& file, const std::string& type, const Record& record) {
    return ReplaceFile(file, Serialize(type, record));
}

}  // namespace crownlane
