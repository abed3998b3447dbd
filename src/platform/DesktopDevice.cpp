/*
 * Settles at construction where the data lives and which id this device has, and fails there if
 * either cannot be had. The id is read from the data folder, so the folder must be ready first.
 * Language and data folder come from environment variables, and web addresses go to an outside
 * program.
 */
#include "platform/DesktopDevice.h"

#include <glib.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>

#include "base/Files.h"
#include "base/Log.h"
#include "base/Parse.h"
#include "base/Random.h"
#include "base/Settings.h"
#include "engine/scene/Time.h"

namespace crownlane {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kIdDigits = "0123456789abcdef";
constexpr size_t kIdLength = 32;
constexpr int kSlowestFrameRate = 10;
constexpr int kFastestFrameRate = 240;

std::string_view Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

std::string StoredRandomId(const fs::path& file) {
    if (std::error_code error; fs::exists(file, error)) {
        const std::string stored = ReadFile(file).value_or("");
        const std::string_view id = Trim(stored);
        // Exactly 32 lowercase hexadecimal digits count, apart from surrounding space. Anything
        // else, an empty or unreadable file included, throws rather than being replaced.
        if (id.size() == kIdLength && id.find_first_not_of(kIdDigits) == id.npos) return std::string(id);
        throw std::runtime_error(
            Format("{0} is damaged. Restore it, or remove it to start with a new account", file.string()));
    }
    std::string id;
    while (id.size() < kIdLength) id += kIdDigits[FreshSeed() % kIdDigits.size()];
    // Written before it is returned, so no id comes into use that the next start could not find
    // again.
    if (!ReplaceFile(file, id, FileAccess::OwnerOnly)) throw std::runtime_error("Cannot write " + file.string());
    return id;
}

fs::path DesktopDevice::DefaultDataFolder() {
    const fs::path chosen = Variable("XDG_DATA_HOME");
    // An unset variable gives an empty path, which is not absolute either, so unset and relative
    // both fall back to the home folder.
    return (chosen.is_absolute() ? chosen : fs::path(g_get_home_dir()) / ".local" / "share") / "crownlane";
}

DesktopDevice::DesktopDevice(const fs::path& dataFolder)
    : m_DataFolder(fs::absolute(dataFolder)), m_FrameRate(kFramesPerSecond) {
    std::error_code error;
    fs::create_directories(m_DataFolder, error);
    // Making a folder that already exists is no error, so the right to create files in it is
    // checked separately.
    if (error || access(m_DataFolder.c_str(), W_OK | X_OK) != 0) {
        throw std::runtime_error(
            Format("Cannot write to the data folder {0}. Name another with --data-dir", m_DataFolder.string()));
    }
    m_UniqueId = StoredRandomId(m_DataFolder / "device-id");
}

std::string DesktopDevice::Language() const {
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string_view locale = Variable(name);
        if (locale.empty()) continue;
        // "ko_KR.UTF-8" gives "ko", and the list "ja:en" gives its first entry, "ja". The first
        // variable that is not empty decides, even when its code is then replaced by "en".
        const std::string_view code = locale.substr(0, locale.find_first_of("_.:@"));
        // "C" and "POSIX" are English too.
        return code.size() == 2 ? std::string(code) : "en";
    }
    return "en";
}

void DesktopDevice::OpenAddress(std::string_view address) {
    if (!IsWebAddress(address)) return;
    std::string program = "xdg-open";
    std::string argument(address);
    char* arguments[]{program.data(), argument.data(), nullptr};
    // Starts the program directly with an argument list, so no shell interprets the address, and
    // does not wait for it.
    if (!g_spawn_async(nullptr, arguments, nullptr, G_SPAWN_SEARCH_PATH, nullptr, nullptr, nullptr, nullptr)) {
        LogWarning("Cannot start xdg-open to show {0}", address);
    }
}

void DesktopDevice::SetFrameRate(int framesPerSecond) {
    // 5 becomes 10, and 500 becomes 240.
    m_FrameRate = std::clamp(framesPerSecond, kSlowestFrameRate, kFastestFrameRate);
}

}  // namespace crownlane
