/*
 * Reads and writes one-line text files in the device's data folder, with one method that builds
 * the path for both directions.
 */
#include "frame/FileIO.h"

#include "base/Log.h"
#include "engine/ports/Device.h"
#include "engine/ports/Ports.h"

namespace crownlane {

std::filesystem::path FileIO::pathForDocumentsFile(std::string_view name) const {
    return GetPorts().m_Device.DataFolder() / name;
}

void FileIO::writeStringToFile(std::string_view text, std::string_view name, FileAccess access) const {
    const std::filesystem::path path = pathForDocumentsFile(name);
    if (!ReplaceFile(path, std::string(text) + '\n', access)) LogWarning("cannot write {0}", path.string());
}

std::optional<std::string> FileIO::readStringFromFile(std::string_view name) const {
    const std::optional<std::string> content = ReadFile(pathForDocumentsFile(name));
    if (!content) return std::nullopt;
    // Drops the line break that writeStringToFile adds, so "1\n" gives "1". Without a line break
    // the search returns npos, and the whole content is kept.
    return content->substr(0, content->find_first_of("\r\n"));
}

}  // namespace crownlane
