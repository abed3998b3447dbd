#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/ports/TextShaper.h"

using PangoContext = struct _PangoContext;

namespace crownlane {

class Image;

/// Shapes, measures and draws text with Pango, in Noto Sans CJK.
class Typesetter final : public TextShaper {
public:
    Typesetter();

    TextMetrics Measure(const TextBlock& text) override;
    void SetLanguage(std::string_view code) override;
    /// "ko" or "ja": the language whose letters it sets; English shares the Korean ones.
    const std::string& Language() const { return m_Language; }

    /// Equal for texts that look the same.
    std::string KeyOf(const TextBlock& text) const;
    /// `corner` is the pixel at which the upper left corner of the measured size goes.
    void Rasterise(const TextBlock& text, Image& image, Vec2 corner, Vec2 pixelsPerUnit);

private:
    void SetLanguageLocked(std::string_view code);

    std::shared_ptr<PangoContext> m_Context;
    std::string m_Language;
    std::unordered_map<std::string, TextMetrics> m_Measured;
};

}  // namespace crownlane
