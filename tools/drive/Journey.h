#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "tools/drive/Driver.h"

namespace crownlane {

/// In the order of the game's language index.
inline constexpr std::array<std::string_view, 3> kDriveLanguages{"ko", "en", "ja"};

/// A script: its steps, and the variants that its `#!` lines ask for.
struct Journey {
    struct Step {
        int m_Line;
        std::string m_Text;
    };

    /// Throws `StepFailed` for a `#!` line that it does not understand.
    static Journey Parse(std::string_view script);
    /// The scripts in a folder, in the order of their names.
    static std::vector<std::filesystem::path> FilesIn(const std::filesystem::path& folder);

    /// Sets what "account", "languages", "sizes" or "seed" names.
    void Choose(std::string_view setting, const std::vector<std::string>& values);
    /// `base` in each language at each size. The first is the one to play when only one is played.
    std::vector<DriveOptions> Variants(DriveOptions base) const;

    std::vector<Step> m_Steps;
    bool m_Veteran = false;
    std::uint64_t m_Seed = 1;
    std::vector<std::string> m_Languages{"en"};
    std::vector<Pixels> m_Sizes{{1280, 720}};
};

}  // namespace crownlane
