/*
 * Turns the text of a script into numbered steps and the settings of its `#!` lines, and
 * multiplies those settings into driver options. Parse hands each `#!` line to Choose, which
 * checks the values and throws `StepFailed` for what it does not take. Variants then lays the
 * settings over a base, once for each size and language. When a setting that is kept here is named
 * twice, the later line wins.
 */
#include "tools/drive/Journey.h"

#include <algorithm>
#include <iterator>
#include <sstream>

#include "base/Parse.h"
#include "platform/window/WindowSize.h"

namespace crownlane {

std::vector<std::filesystem::path> Journey::FilesIn(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == ".txt") files.push_back(entry.path());
    }
    // The directory iterator promises no order, so without the sort the scripts could run
    // differently on another machine.
    std::ranges::sort(files);
    return files;
}

Journey Journey::Parse(std::string_view script) {
    Journey journey;
    int number = 0;
    for (std::string_view line : Split(script, '\n')) {
        ++number;
        // A trailing comment needs a space on both sides of its `#`: "back # leave" becomes
        // "back", while "a#b" stays whole.
        line = Trim(line.substr(0, line.find(" # ")));
        if (line.starts_with("#!")) {
            std::istringstream words{std::string(line.substr(2))};
            std::string setting;
            words >> setting;
            journey.Choose(setting, {std::istream_iterator<std::string>(words), {}});
        } else if (!line.empty() && !line.starts_with('#')) {
            // Blank and comment lines are counted too, so this is the line's place in the script,
            // from 1.
            journey.m_Steps.push_back({number, std::string(line)});
        }
    }
    return journey;
}

void Journey::Choose(std::string_view setting, const std::vector<std::string>& values) {
    const auto require = [&](bool holds) {
        if (!holds) throw StepFailed(Format("cannot choose {0} \"{1}\"", setting, Join(values, " ")));
    };
    require(!values.empty());
    if (setting == "account") {
        m_Veteran = values[0] == "veteran";
        require(m_Veteran || values[0] == "new");
    } else if (setting == "languages") {
        m_Languages = values[0] == "all" ? std::vector<std::string>{"en", "ko", "ja"} : values;
        for (const std::string& code : m_Languages) require(std::ranges::count(kDriveLanguages, code) > 0);
    } else if (setting == "sizes") {
        // The default size goes, so that the script's sizes replace it.
        m_Sizes.clear();
        for (const std::string& value : values) {
            const std::optional<Pixels> size = ParseWindowSize(value);
            require(size.has_value());
            m_Sizes.push_back(*size);
        }
    } else if (setting == "after" || setting == "sieges" || setting == "chair-earning" || setting == "world-boss") {
        // For tools/drive/play-pair, which waits for that moment of its server, or starts the server so.
        require(ParseLong(values[0]).has_value());
    } else if (setting == "pace") {
        // For tools/drive/play-pair too, which plays that script no faster than the real clock.
        require(values[0] == "real");
    } else {
        // An unknown setting ends up here as well and fails this check.
        require(setting == "seed" && ParseLong(values[0]));
        m_Seed = *ParseLong(values[0]);
    }
}

std::vector<DriveOptions> Journey::Variants(DriveOptions base) const {
    base.m_Veteran = m_Veteran;
    base.m_Seed = m_Seed;
    std::vector<DriveOptions> variants;
    // Sizes form the outer loop: two sizes and three languages give six variants, the first three
    // at the first size.
    for (const Pixels size : m_Sizes) {
        for (const std::string& language : m_Languages) {
            base.m_Size = size;
            base.m_Language = language;
            variants.push_back(base);
        }
    }
    return variants;
}

}  // namespace crownlane
