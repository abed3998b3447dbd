/*
 * Splits a text with tags in square brackets into runs of one look each. ParseMarkup offers each
 * bracketed piece to the Pen, which changes its state and supplies the next run; what it refuses
 * stays in the text as written. Colours nest as a stack, while small and underlined are plain
 * switches.
 */
#include "engine/widgets/Markup.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace crownlane {
namespace {

constexpr size_t kLongestTag = 6;

/// The look that the tags read so far add up to.
struct Pen {
    /// False when that is no tag.
    bool Apply(std::string tag) {
        std::ranges::transform(tag, tag.begin(), [](unsigned char letter) { return std::tolower(letter); });
        if (tag == "-") {
            // With no colour left to end, this still counts as a tag and vanishes from the text.
            if (!m_Colors.empty()) m_Colors.pop_back();
        } else if (tag == "sub" || tag == "/sub") {
            m_Small = tag == "sub";
        } else if (tag == "u" || tag == "/u") {
            m_Underlined = tag == "u";
        } else {
            std::uint32_t rgb = 0;
            const char* end = tag.data() + tag.size();
            // All six characters must be hex digits: "ff80zz" stops the parse early and stays
            // text.
            if (tag.size() != kLongestTag || std::from_chars(tag.data(), end, rgb, 16).ptr != end) return false;
            m_Colors.push_back(Color::Rgb(rgb));
        }
        return true;
    }

    TextRun NewRun() const {
        return {"", m_Colors.empty() ? std::nullopt : std::optional(m_Colors.back()), m_Small, m_Underlined};
    }

    std::vector<Color> m_Colors;
    bool m_Small = false;
    bool m_Underlined = false;
};

}  // namespace

std::vector<TextRun> ParseMarkup(std::string_view text) {
    Pen pen;
    std::vector<TextRun> runs(1);
    while (!text.empty()) {
        // Eight characters hold the longest tag and both brackets, as in "[ff8000]"; a bracket
        // that closes later makes no tag.
        const size_t close = text.front() == '[' ? text.substr(0, kLongestTag + 2).find(']') : text.npos;
        if (close != text.npos && pen.Apply(std::string(text.substr(1, close - 1)))) {
            runs.push_back(pen.NewRun());
            text.remove_prefix(close + 1);
        } else {
            runs.back().m_Text += text.front();
            text.remove_prefix(1);
        }
    }
    // Neighbouring tags leave empty runs behind. A text of tags alone therefore returns an empty
    // list, which callers must allow for.
    std::erase_if(runs, [](const TextRun& run) { return run.m_Text.empty(); });
    return runs;
}

}  // namespace crownlane
