/*
 * Reads whole files, replaces them through a draft and a rename, and finds the content folder from
 * the program's own path.
 */
#include "base/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <sstream>

#include "base/Format.h"

namespace crownlane {
namespace {

namespace fs = std::filesystem;

// `write` may take only part of the content or be interrupted by a signal, so it is repeated until
// nothing is left. The sync puts the bytes on disk before the rename makes them the file.
bool WriteAll(int file, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = write(file, content.data(), content.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) content.remove_prefix(written);
    }
    return fsync(file) == 0;
}

}  // namespace

// A missing path or a folder gives nothing, an empty file an empty string.
std::optional<std::string> ReadFile(const fs::path& path) {
    std::error_code error;
    if (!fs::is_regular_file(path, error)) return std::nullopt;
    const std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream content;
    content << file.rdbuf();
    return std::move(content).str();
}

bool ReplaceFile(const fs::path& path, std::string_view content, FileAccess access) {
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    const std::string draft = Format("{0}.{1}.new", path.string(), getpid());
    // A draft left by an earlier process with the same id would make `O_EXCL` fail.
    unlink(draft.c_str());
    const mode_t mode = access == FileAccess::OwnerOnly ? 0600 : 0644;
    const int file = open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (file < 0) return false;
    const bool written = WriteAll(file, content);
    // `close` stands first so that it runs even after a failed write. On any failure the draft is
    // removed and the old file stays.
    if (close(file) == 0 && written && rename(draft.c_str(), path.c_str()) == 0) return true;
    unlink(draft.c_str());
    return false;
}

// The folder is worked out once, at the first call.
const fs::path& ContentFolder() {
    static const fs::path folder = [] {
        const fs::path programFolder = fs::read_symlink("/proc/self/exe").parent_path();
        const fs::path beside = programFolder / "data";
        return fs::exists(beside) ? beside : programFolder.parent_path() / "share" / "crownlane";
    }();
    return folder;
}

}  // namespace crownlane
