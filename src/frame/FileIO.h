#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "base/Files.h"
#include "engine/scene/Component.h"

namespace crownlane {

/// The one-line files in the player's data folder.
class FileIO final : public Component {
public:
    std::filesystem::path pathForDocumentsFile(std::string_view name) const;
    /// When that fails the old file stays, and a warning is logged.
    void writeStringToFile(std::string_view text, std::string_view name, FileAccess access = FileAccess::Shared) const;
    /// The first line; nothing when there is no such file.
    std::optional<std::string> readStringFromFile(std::string_view name) const;
};

}  // namespace crownlane
