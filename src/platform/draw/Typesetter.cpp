#include "platform/draw/Typesetter.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/draw/GObjectPtr.h"
#include "platform/draw/Image.h"

namespace crownlane {
namespace {

/// All text is laid out at this size and scaled as outlines, so lines break alike on every screen.
constexpr double kEm = 64;
constexpr double kLineHeight = 1.25 * kEm;
constexpr double kBaseline = 1.0 * kEm;
constexpr double kCapitalHeight = 0.75 * kEm;
constexpr double kSmallScale = 0.75;
constexpr size_t kMostMeasured = 4096;

bool IsHangul(gunichar letter) { return letter >= 0xAC00 && letter <= 0xD7A3; }

/// Unicode lets Korean break after any syllable, but readers expect whole words: word joiners keep them together.
void AppendJoined(std::string& text, const std::string& run, gunichar& previous) {
    const std::unique_ptr<char, decltype(&g_free)> valid(g_utf8_make_valid(run.data(), std::ssize(run)), g_free);
    for (const char* at = valid.get(); *at; at = g_utf8_next_char(at)) {
        const gunichar letter = g_utf8_get_char(at);
        if ((IsHangul(letter) || IsHangul(previous)) && !g_unichar_isspace(letter) && !g_unichar_isspace(previous)) {
            text += "\u2060";
        }
        text.append(at, g_utf8_next_char(at) - at);
        previous = letter;
    }
}

/// A text block as Pango lays it out, in the units of `kEm`.
class Paragraph {
public:
    Paragraph(PangoContext* context, const TextBlock& block) : m_Block(block), m_Layout(pango_layout_new(context)) {
        PangoAttrList* attributes = pango_attr_list_new();
        pango_attr_list_insert(attributes, pango_attr_insert_hyphens_new(false));
        pango_attr_list_insert(attributes,
                               pango_attr_weight_new(block.m_Bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL));
        std::string text;
        gunichar previous = ' ';
        for (const TextRun& run : block.m_Runs) {
            const size_t start = text.size();
            AppendJoined(text, run.m_Text, previous);
            const auto mark = [&](PangoAttribute* attribute) {
                attribute->start_index = start;
                attribute->end_index = text.size();
                pango_attr_list_insert(attributes, attribute);
            };
            // A colour of its own keeps Pango from merging the run with its neighbours.
            mark(pango_attr_foreground_new(m_RunEnds.size(), 0, 0));
            if (run.m_Small) mark(pango_attr_scale_new(kSmallScale));
            m_RunEnds.push_back(static_cast<int>(text.size()));
        }
        pango_layout_set_text(m_Layout.get(), text.c_str(), -1);
        pango_layout_set_attributes(m_Layout.get(), attributes);
        pango_attr_list_unref(attributes);
        if (block.m_WrapWidth > 0) {
            // The slack lets a text fit a box of exactly its measured width.
            const double width = std::min(block.m_WrapWidth / UnitsPerPoint() + 0.1, 1e6);
            pango_layout_set_width(m_Layout.get(), pango_units_from_double(width));
            pango_layout_set_wrap(m_Layout.get(), PANGO_WRAP_WORD_CHAR);
        }
    }

    double UnitsPerPoint() const { return std::max(m_Block.m_Size, 0.01f) / kEm; }

    TextMetrics Metrics() const {
        return {Vec2(Widest() * UnitsPerPoint(), Lines() * kLineHeight * UnitsPerPoint()), Lines(),
                pango_layout_get_unknown_glyphs_count(m_Layout.get())};
    }

    /// Makes each run's outline the path, with the origin on its baseline, and calls `paint`.
    void Trace(cairo_t* cairo, const std::function<void(const TextRun&)>& paint) const {
        const double share = m_Block.m_Align == TextAlign::Left ? 0 : m_Block.m_Align == TextAlign::Right ? 1 : 0.5;
        const double widest = Widest();
        for (int line = 0; line < Lines(); ++line) {
            double x = (widest - Width(line)) * share;
            for (const GSList* link = Line(line)->runs; link; link = link->next) {
                const auto* glyphs = static_cast<const PangoGlyphItem*>(link->data);
                const auto run = std::ranges::upper_bound(m_RunEnds, glyphs->item->offset) - m_RunEnds.begin();
                const double width = pango_units_to_double(pango_glyph_string_get_width(glyphs->glyphs));
                cairo_save(cairo);
                MoveToBaseline(cairo, x, line * kLineHeight + kBaseline);
                pango_cairo_glyph_string_path(cairo, glyphs->item->analysis.font, glyphs->glyphs);
                if (m_Block.m_Runs[run].m_Underlined) cairo_rectangle(cairo, 0, 0.14 * kEm, width, 0.07 * kEm);
                paint(m_Block.m_Runs[run]);
                cairo_restore(cairo);
                x += width;
            }
        }
    }

private:
    /// Letters are crisp only when they stand on the edge of a pixel.
    static void MoveToBaseline(cairo_t* cairo, double x, double y) {
        cairo_user_to_device(cairo, &x, &y);
        y = std::round(y);
        cairo_device_to_user(cairo, &x, &y);
        cairo_translate(cairo, x, y);
        cairo_move_to(cairo, 0, 0);
    }

    int Lines() const { return pango_layout_get_line_count(m_Layout.get()); }
    PangoLayoutLine* Line(int index) const { return pango_layout_get_line_readonly(m_Layout.get(), index); }

    double Width(int line) const {
        PangoRectangle logical;
        pango_layout_line_get_extents(Line(line), nullptr, &logical);
        return pango_units_to_double(logical.width);
    }

    double Widest() const {
        double widest = 0;
        for (int line = 0; line < Lines(); ++line) widest = std::max(widest, Width(line));
        return widest;
    }

    const TextBlock& m_Block;
    GObjectPtr<PangoLayout> m_Layout;
    std::vector<int> m_RunEnds;
};

void SetInk(cairo_t* cairo, Color top, Color bottom) {
    if (top == bottom) return cairo_set_source_rgba(cairo, top.r / 255.0, top.g / 255.0, top.b / 255.0, top.a / 255.0);
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0, -kCapitalHeight, 0, 0);
    for (const auto& [offset, color] : {std::pair{0.0, top}, {1.0, bottom}}) {
        cairo_pattern_add_color_stop_rgba(gradient, offset, color.r / 255.0, color.g / 255.0, color.b / 255.0,
                                          color.a / 255.0);
    }
    cairo_set_source(cairo, gradient);
    cairo_pattern_destroy(gradient);
}

/// Each thread sets texts with its own fonts and layouts, but the font library keeps one store of sized fonts for the
/// whole process, and a sized font let go on one thread while another draws with it ends the program. So texts are
/// set, drawn and let go of one at a time.
std::mutex& FontLock() {
    static std::mutex lock;
    return lock;
}

void ReleaseContext(PangoContext* context) {
    const std::scoped_lock hold(FontLock());
    g_object_unref(context);
}

PangoContext* NewContext() {
    const std::scoped_lock hold(FontLock());
    return pango_font_map_create_context(pango_cairo_font_map_get_default());
}

/// A run's letters as a path, in the frame's pixels through `m_ToFrame`.
struct Outline {
    std::unique_ptr<cairo_path_t, decltype(&cairo_path_destroy)> m_Path;
    const TextRun* m_Run;
    cairo_matrix_t m_ToFrame{};

    Outline(cairo_path_t* path, const TextRun* run) : m_Path(path, cairo_path_destroy), m_Run(run) {}
};

}  // namespace

Typesetter::Typesetter() : m_Context(NewContext(), ReleaseContext) {
    const std::scoped_lock hold(FontLock());
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(m_Context.get(), options);
    cairo_font_options_destroy(options);
    pango_context_set_round_glyph_positions(m_Context.get(), false);
    SetLanguageLocked("ko");
}

void Typesetter::SetLanguage(std::string_view code) {
    const std::scoped_lock hold(FontLock());
    SetLanguageLocked(code);
}

void Typesetter::SetLanguageLocked(std::string_view code) {
    // English shares the Korean font, so that a player's Korean name looks the same in both.
    m_Language = code == "ja" ? "ja" : "ko";
    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family(font, code == "ja" ? "Noto Sans CJK JP" : "Noto Sans CJK KR");
    pango_font_description_set_absolute_size(font, kEm * PANGO_SCALE);
    pango_context_set_font_description(m_Context.get(), font);
    pango_font_description_free(font);
    pango_context_set_language(m_Context.get(), pango_language_from_string(m_Language.c_str()));
}

std::string Typesetter::KeyOf(const TextBlock& text) const {
    std::string key = m_Language;
    const auto add = [&](const auto&... values) {
        (key.append(reinterpret_cast<const char*>(&values), sizeof values), ...);
    };
    add(text.m_Size, text.m_Bold, text.m_Color, text.m_GradientEnd.value_or(text.m_Color), text.m_Outline,
        text.m_OutlineColor, text.m_WrapWidth, text.m_Align);
    for (const TextRun& run : text.m_Runs) {
        add(run.m_Color.has_value(), run.m_Color.value_or(kWhite), run.m_Small, run.m_Underlined, run.m_Text.size());
        key += run.m_Text;
    }
    return key;
}

TextMetrics Typesetter::Measure(const TextBlock& text) {
    if (m_Measured.size() > kMostMeasured) m_Measured.clear();
    const auto [entry, isNew] = m_Measured.try_emplace(KeyOf(text));
    if (isNew) {
        const std::scoped_lock hold(FontLock());
        entry->second = Paragraph(m_Context.get(), text).Metrics();
    }
    return entry->second;
}

void Typesetter::Rasterise(const TextBlock& text, Image& image, Vec2 corner, Vec2 pixelsPerUnit) {
    // Only the letters' outlines need the fonts. Stroking and filling them, most of a text's time, goes on outside the
    // lock, so that the threads that rasterise texts do so side by side.
    std::vector<Outline> outlines;
    image.DrawWithCairo([&](cairo_t* cairo) {
        {
            const std::scoped_lock hold(FontLock());
            const Paragraph paragraph(m_Context.get(), text);
            cairo_translate(cairo, corner.x, corner.y);
            cairo_scale(cairo, pixelsPerUnit.x * paragraph.UnitsPerPoint(),
                        pixelsPerUnit.y * paragraph.UnitsPerPoint());
            cairo_set_line_width(cairo, 2 * text.m_Outline / paragraph.UnitsPerPoint());
            paragraph.Trace(cairo, [&](const TextRun& run) {
                Outline& outline = outlines.emplace_back(cairo_copy_path(cairo), &run);
                cairo_get_matrix(cairo, &outline.m_ToFrame);
                cairo_new_path(cairo);
            });
        }
        cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
        const auto each = [&](const std::function<void(const Outline&)>& paint) {
            for (const Outline& outline : outlines) {
                cairo_set_matrix(cairo, &outline.m_ToFrame);
                cairo_new_path(cairo);
                cairo_append_path(cairo, outline.m_Path.get());
                paint(outline);
            }
        };
        if (text.m_Outline > 0) {
            each([&](const Outline&) {
                SetInk(cairo, text.m_OutlineColor, text.m_OutlineColor);
                cairo_stroke(cairo);
            });
        }
        each([&](const Outline& outline) {
            const Color top = outline.m_Run->m_Color.value_or(text.m_Color);
            SetInk(cairo, top, outline.m_Run->m_Color ? top : text.m_GradientEnd.value_or(top));
            cairo_fill(cairo);
        });
    });
}

}  // namespace crownlane
