/*
 * Measures a text for layout, fits it to its box and draws it. Block builds what is to be shaped
 * and Shape measures it, while MeasureContent and Fit keep the answers in optionals. A setter that
 * changes the text or its look must call Invalidate, or old sizes stay in use. Draw reaches Fit
 * through TextBounds, so m_Fitted is up to date when it is drawn.
 */
#include "engine/widgets/Label.h"

#include <utf8.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/ports/Canvas.h"
#include "engine/ports/Ports.h"
#include "engine/widgets/Markup.h"

namespace crownlane {
namespace {

constexpr float kLineHeight = 1.25f;
/// A wrapped text that fills its parent asks for no longer a line than this.
constexpr float kComfortableLine = 560;

bool Exceeds(const TextMetrics& metrics, float textSize, Vec2 room) {
    // The space above and below the letters may stick out.
    return metrics.m_Size.x > room.x + 0.5f || metrics.m_Size.y - textSize * (kLineHeight - 1) > room.y + 0.5f;
}

}  // namespace

void Label::SetText(std::string_view text) {
    m_TextNumber.reset();
    if (text == m_Text) return;
    m_Text = text;
    Invalidate();
}

void Label::SetNumberedText(int number, std::string_view text) {
    SetText(text);
    // Set last, because SetText clears the number even when the text is unchanged.
    m_TextNumber = number;
}

std::string Label::PlainText() const {
    std::string plain;
    for (const TextRun& run : Block(0).m_Runs) plain += run.m_Text;
    return plain;
}

void Label::SetLook(const TextBlock& look) {
    m_Look = look;
    Invalidate();
}

void Label::SetTextSize(float size) {
    m_Look.m_Size = size;
    Invalidate();
}

void Label::SetWraps(bool wraps) {
    m_Wraps = wraps;
    Invalidate();
}

void Label::SetMarkup(bool markup) {
    m_Markup = markup;
    Invalidate();
}

// m_Fitted itself stays; without a fitted room, the next Fit rebuilds it.
void Label::Invalidate() { m_Unwrapped = m_Wrapped = m_FittedRoom = std::nullopt; }

TextBlock Label::Block(float wrapWidth) const {
    TextBlock block = m_Look;
    const std::string valid = utf8::replace_invalid(m_Text);
    block.m_Runs = m_Markup ? ParseMarkup(valid) : std::vector{TextRun{valid}};
    block.m_WrapWidth = wrapWidth;
    const float align = GetBox().m_Align.x;
    block.m_Align = align < 0.5f ? TextAlign::Left : align > 0.5f ? TextAlign::Right : TextAlign::Centre;
    return block;
}

TextMetrics Label::Shape(const TextBlock& block) const {
    // A text that is empty, or made only of tags, still takes up the height of one line.
    if (m_Text.empty() || block.m_Runs.empty()) return {{0, block.m_Size * kLineHeight}, 1};
    return GetPorts().m_TextShaper.Measure(block);
}

Need Label::MeasureContent(Axis axis) {
    if (!m_Unwrapped) m_Unwrapped = Shape(Block(0)).m_Size;
    if (axis == kHorizontal) {
        const float width = std::ceil(m_Unwrapped->x);
        return {m_Wraps && GetBox().m_Extent[axis].IsFill() ? std::min(width, kComfortableLine) : width, 0};
    }
    float height = m_Unwrapped->y;
    // The height depends on the width that the box has by now, so the horizontal layout must be
    // done first. The half unit absorbs rounding.
    if (const float width = ContentBounds().Size().x; m_Wraps && width + 0.5f < m_Unwrapped->x) {
        if (!m_Wrapped || m_Wrapped->x != width) m_Wrapped = Vec2(width, Shape(Block(std::max(width, 1.0f))).m_Size.y);
        height = m_Wrapped->y;
    }
    // One line is enough at the least, since Fit can shrink the text.
    return {height, std::min(height, m_Look.m_Size * kLineHeight)};
}

const Label::Fitted& Label::Fit() {
    const Vec2 room = ContentBounds().Size();
    if (std::exchange(m_FittedRoom, room) == room) return m_Fitted;

    // A text known to fit on one line is shaped without a wrap width.
    const bool wraps = m_Wraps && !(m_Unwrapped && m_Unwrapped->x <= room.x + 0.5f);
    TextBlock block = Block(wraps ? std::max(room.x, 1.0f) : 0);
    TextMetrics metrics = Shape(block);
    while (Exceeds(metrics, block.m_Size, room) && block.m_Size > kSmallestText) {
        // Size 40 at width 300 in a room of 200 jumps to ceil(26.7) = 27. If only the height is
        // too large, the size drops by 1 instead; that least step also makes the loop end.
        const float toWidth = metrics.m_Size.x > 0 ? std::ceil(block.m_Size * room.x / metrics.m_Size.x) : kUnlimited;
        block.m_Size = std::max(kSmallestText, std::min(block.m_Size - 1, toWidth));
        metrics = Shape(block);
    }
    const bool overflows = !m_Text.empty() && Exceeds(metrics, block.m_Size, room);
    m_Fitted = {std::move(block), metrics, overflows};
    return m_Fitted;
}

Rect Label::TextBounds() {
    const Vec2 size = Fit().m_Metrics.m_Size;
    const Rect room = ContentBounds();
    const Vec2 align = GetBox().m_Align;
    // Alignment counts from the top but y points up, hence 1 - align.y: 0 puts all the spare
    // height below the text.
    const Vec2 corner = room.m_Min + (room.Size() - size) * Vec2(align.x, 1 - align.y);
    return {corner, corner + size};
}

void Label::Draw(const DrawContext& context) {
    Background().Draw(context, Bounds(), kWhite);
    if (m_Text.empty()) return;
    const Rect bounds = TextBounds();
    // The colour is no tint: outlines and coloured runs keep their own.
    const Color color = GetColor();
    m_Fitted.m_Block.m_Color = {color.r, color.g, color.b};
    context.m_Canvas.DrawText(m_Fitted.m_Block, {bounds.m_Min.x, bounds.m_Max.y}, context.m_ToScreen,
                              context.Tinted(Color{.a = color.a}));
}

}  // namespace crownlane
