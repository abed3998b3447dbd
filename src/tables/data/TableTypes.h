#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace crownlane {

/// The languages a table has cells for: Korean, English, Japanese and a spare one.
inline constexpr int kTableLanguages = 4;
inline constexpr int kEnglishColumn = 1;

/// A text in the first `Languages` table languages.
template <int Languages>
struct Translations {
    std::array<std::string, Languages> m_Texts;

    /// English stands in for a language that has no cell.
    const std::string& operator[](int language) const {
        return m_Texts[language >= 0 && language < Languages ? language : kEnglishColumn];
    }
};

using LocalText = Translations<kTableLanguages>;
using KoreanAndEnglishText = Translations<2>;

/// The lines of a scripted talk.
using TalkScript = std::vector<std::string>;

struct TableColor {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    bool operator==(const TableColor&) const = default;
};

}  // namespace crownlane
