#pragma once

#include "engine/ports/TextShaper.h"
#include "engine/widgets/Widget.h"

namespace crownlane {

inline constexpr float kSmallestText = 16;

/// A text in the widget's colour. Where its box is too small it shrinks, down to `kSmallestText`.
class Label : public Widget {
public:
    /// A text as it is drawn.
    struct Fitted {
        TextBlock m_Block;
        TextMetrics m_Metrics;
        bool m_Overflows = false;
    };

    const std::string& Text() const { return m_Text; }
    void SetText(std::string_view text);
    /// Without its tags.
    std::string PlainText() const;
    /// The numbered text that a layout gave it, until code sets another.
    std::optional<int> TextNumber() const { return m_TextNumber; }
    void SetNumberedText(int number, std::string_view text);

    /// Size, weight, outline and gradient.
    const TextBlock& Look() const { return m_Look; }
    void SetLook(const TextBlock& look);
    void SetTextSize(float size);
    void SetWraps(bool wraps);
    /// Off for what a player wrote, so that brackets show as they are.
    void SetMarkup(bool markup);

    const Fitted& Fit();
    /// What the letters cover, in the node's space.
    Rect TextBounds();
    void Draw(const DrawContext& context) override;

protected:
    std::unique_ptr<Component> Copy() const override { return std::make_unique<Label>(*this); }
    Need MeasureContent(Axis axis) override;

private:
    void Invalidate();
    TextBlock Block(float wrapWidth) const;
    TextMetrics Shape(const TextBlock& block) const;

    std::string m_Text;
    std::optional<int> m_TextNumber;
    TextBlock m_Look;
    bool m_Wraps = false;
    bool m_Markup = true;

    // Shaping is dear, so each answer is kept with the room that it was worked out for.
    std::optional<Vec2> m_Unwrapped;
    std::optional<Vec2> m_Wrapped;
    std::optional<Vec2> m_FittedRoom;
    Fitted m_Fitted;
};

}  // namespace crownlane
