#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace crownlane {

enum class FileAccess { Shared, OwnerOnly };

std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// Writes beside the file and renames, so that a crash leaves either the old content or the new. Makes missing folders.
[[nodiscard]] bool ReplaceFile(const std::filesystem::path& path, std::string_view content,
                               FileAccess access = FileAccess::Shared);

/// The built content: `data` beside the program, or `share/crownlane` of an installed one.
const std::filesystem::path& ContentFolder();

}  // namespace crownlane
