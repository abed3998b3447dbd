#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace crownlane {

/// The content's music and effects, by name.
class SoundFiles {
public:
    SoundFiles();

    bool Has(std::string_view name) const { return m_Files.contains(name); }
    /// Null, and an error in the log, for an unknown name.
    const std::filesystem::path* Require(std::string_view name) const;

private:
    std::map<std::string, std::filesystem::path, std::less<>> m_Files;
};

}  // namespace crownlane
