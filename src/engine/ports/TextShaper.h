#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Geometry.h"

namespace crownlane {

enum class TextAlign { Left, Centre, Right };

/// A stretch of text in one look.
struct TextRun {
    std::string m_Text;
    std::optional<Color> m_Color;
    bool m_Small = false;
    bool m_Underlined = false;

    bool operator==(const TextRun&) const = default;
};

/// Valid UTF-8 with all that decides its look. Lengths are in layout units.
struct TextBlock {
    std::vector<TextRun> m_Runs;
    float m_Size = 20;
    bool m_Bold = true;
    /// The colour of runs without their own; it fades to `m_GradientEnd` towards the bottom of each line.
    Color m_Color;
    std::optional<Color> m_GradientEnd;
    /// How far the outline stands out. It is not part of the measured size.
    float m_Outline = 0;
    Color m_OutlineColor = kBlack;
    /// Lines break at this width; 0 breaks only at line feeds.
    float m_WrapWidth = 0;
    TextAlign m_Align = TextAlign::Centre;

    bool operator==(const TextBlock&) const = default;
};

struct TextMetrics {
    /// The widest line, and 1.25 times the text size for each line, in every script.
    Vec2 m_Size{0};
    int m_Lines = 0;
    int m_MissingGlyphs = 0;
};

/// Measures text. The answers do not depend on the screen's size.
class TextShaper {
public:
    virtual ~TextShaper() = default;

    virtual TextMetrics Measure(const TextBlock& text) = 0;
    /// Picks the language's forms of the characters that Korean and Japanese share: "ko", "en" or "ja".
    virtual void SetLanguage(std::string_view code) = 0;
};

}  // namespace crownlane
