/*
 * Lists the sound folder once, at construction, and answers lookups from that map.
 */
#include "platform/sound/SoundFiles.h"

#include "base/Files.h"
#include "base/Log.h"

namespace crownlane {

SoundFiles::SoundFiles() {
    std::error_code noFolder;
    // With the error code, a missing folder leaves the map empty instead of throwing.
    for (const auto& file : std::filesystem::directory_iterator(ContentFolder() / "sound", noFolder)) {
        // Files that differ only in extension share a key; the first one listed stays.
        m_Files.emplace(file.path().stem(), file.path());
    }
}

const std::filesystem::path* SoundFiles::Require(std::string_view name) const {
    const auto file = m_Files.find(name);
    if (file != m_Files.end()) return &file->second;
    LogError("There is no sound named \"{0}\"", name);
    return nullptr;
}

}  // namespace crownlane
