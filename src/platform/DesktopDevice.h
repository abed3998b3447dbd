#pragma once

#include "engine/ports/Device.h"

namespace crownlane {

/// What a Linux desktop offers without a window: a folder, an id, a language and a browser.
class DesktopDevice : public Device {
public:
    /// `crownlane` in $XDG_DATA_HOME, or else in ~/.local/share.
    static std::filesystem::path DefaultDataFolder();

    /// Makes the folder and the id when they are missing. Throws `std::runtime_error`, with a line for the player, when
    /// the folder cannot be written or the stored id cannot be read: a new id would lose the guest account.
    explicit DesktopDevice(const std::filesystem::path& dataFolder);

    const std::filesystem::path& DataFolder() const override { return m_DataFolder; }
    std::string UniqueId() override { return m_UniqueId; }
    std::string Language() const override;
    void OpenAddress(std::string_view address) override;
    std::string ClipboardText() override { return ""; }
    /// Without a window there is no clipboard.
    Shared ShareText(std::string_view) override { return Shared::Nowhere; }
    void SetTextEntry(const std::optional<Rect>&) override {}
    void SetFrameRate(int framesPerSecond) override;
    void Quit() override { m_HasQuit = true; }

    int FrameRate() const { return m_FrameRate; }
    bool HasQuit() const { return m_HasQuit; }

private:
    std::filesystem::path m_DataFolder;
    std::string m_UniqueId;
    int m_FrameRate;
    bool m_HasQuit = false;
};

/// The random id that an owner-only file keeps, made when there is no such file. Throws `std::runtime_error` when the
/// file is damaged or cannot be written.
std::string StoredRandomId(const std::filesystem::path& file);

}  // namespace crownlane
