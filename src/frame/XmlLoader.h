#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace crownlane {

/// A flat record as XML: one element, with a child for each field.
namespace XmlLoader {

using Record = std::map<std::string, std::string>;

std::string Serialize(const std::string& type, const Record& record);
/// These give nothing for a text that is no XML, or a file that cannot be read.
std::optional<Record> Deserialize(std::string_view xml);
std::optional<Record> Load(const std::filesystem::path& file);
std::optional<Record> LoadResource(std::string_view name);
[[nodiscard]] bool Save(const std::filesystem::path& file, const std::string& type, const Record& record);

}  // namespace XmlLoader

}  // namespace crownlane
