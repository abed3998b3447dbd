/*
 * Edits one line of text, held as code points so that the caret and the limit count whole ones and
 * not bytes. Typed text, pasted text and SetText() all enter through Insert(), while a syllable
 * still being composed stays apart in m_Composition and is only merged for display by Shown().
 * RevealCaret() picks the first letter shown, m_FirstShown, and both drawing and placing the input
 * method rely on it. Listeners are told from OnKeyboard(), by comparing the text before and after.
 */
#include "engine/widgets/TextInput.h"

#include <utf8.h>

#include <algorithm>
#include <cmath>
#include <ranges>

#include "engine/draw/Camera.h"
#include "engine/ports/Canvas.h"
#include "engine/ports/Device.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Button.h"

namespace crownlane {
namespace {

constexpr float kCaretWidth = 2;
constexpr float kHintOpacity = 0.45f;
/// Bounds what a paste can put into an input that has no limit of its own.
constexpr size_t kLongestText = 1000;

std::u32string Typeable(std::string_view text) {
    // Broken UTF-8 is replaced first, because the conversion throws on it. Control characters,
    // line breaks and tabs among them, are then dropped.
    std::u32string letters = utf8::utf8to32(utf8::replace_invalid(text));
    std::erase_if(letters, [](char32_t letter) { return letter < U' ' || (letter >= 0x7f && letter < 0xa0); });
    return letters;
}

/// The least number below `end` from which on `holds` is true, or `end`. As a rule that is 0, which is tried first.
template <class Predicate>
size_t FirstWhere(size_t end, Predicate holds) {
    if (holds(0)) return 0;
    // A binary search, so `holds` must stay true once it is true. `end` itself is never tested and
    // serves as the answer when nothing below it holds.
    return *std::ranges::partition_point(std::views::iota(size_t{0}, end + 1),
                                         [&](size_t number) { return number < end && !holds(number); });
}

}  // namespace

std::string TextInput::Text() const { return utf8::utf32to8(m_Text); }

void TextInput::SetText(std::string_view text) {
    m_Text.clear();
    m_Composition.clear();
    // Insert() writes at the caret, which must not point past the emptied text.
    m_Caret = m_FirstShown = 0;
    Insert(text);
    // Code fires no change, but a button that sends the text must not stay live over an emptied input.
    for (Button* button : m_EnabledWhileFilled) button->SetEnabled(!m_Text.empty());
}

void TextInput::Insert(std::string_view text) {
    const size_t limit = m_Limit > 0 ? m_Limit : kLongestText;
    // With a limit of 10 and 8 letters present, 2 more fit. The inner minimum keeps the unsigned
    // difference from wrapping when the text is already longer than the limit.
    const std::u32string added = Typeable(text).substr(0, limit - std::min(limit, m_Text.size()));
    m_Text.insert(m_Caret, added);
    m_Caret += added.size();
}

// A copy starts without listeners, tied buttons or focus.
void TextInput::Remap(const CloneMap&) {
    m_OnChange.clear();
    m_OnSubmit.clear();
    m_EnabledWhileFilled.clear();
    m_HasFocus = false;
}

void TextInput::Focus() { GetScene().GetInputRouter().SetFocus(this); }

void TextInput::OnFocus(bool focused) {
    // Set before the composition is committed below, so that OnKeyboard() does not place the input
    // method again for an input that has just lost the focus.
    m_HasFocus = focused;
    if (focused) return PlaceInputMethod();
    // A syllable that is still being composed is part of what the player sees, and means to send.
    if (!m_Composition.empty()) OnKeyboard({.m_Kind = InputEvent::Kind::Text, .m_Text = utf8::utf32to8(m_Composition)});
}

void TextInput::OnPointerDown(const Pointer& pointer) {
    // The press that gives focus leaves the caret where it was; only later ones move it, and not
    // during a composition.
    if (m_HasFocus && m_Composition.empty()) {
        const std::u32string shown = Shown();
        const float x = pointer.m_Position.x - ContentBounds().m_Min.x;
        const auto edge = [&](size_t index) { return Width(shown.substr(m_FirstShown, index - m_FirstShown)); };
        // Steps over each letter whose middle lies left of the press, so the caret lands at the
        // nearer edge: for a letter from 20 to 30, a press at 24 goes before it and one at 26
        // after it.
        m_Caret = m_FirstShown;
        while (m_Caret < shown.size() && (edge(m_Caret) + edge(m_Caret + 1)) / 2 < x) ++m_Caret;
        PlaceInputMethod();
    }
    Focus();
}

void TextInput::OnKeyboard(const InputEvent& event) {
    // A composition leaves m_Text alone and so fires no change. Keys pressed while one is open are
    // ignored here.
    const std::u32string before = m_Text;
    if (event.m_Kind == InputEvent::Kind::Composition) {
        m_Composition = Typeable(event.m_Text);
    } else if (event.m_Kind == InputEvent::Kind::Text) {
        m_Composition.clear();
        Insert(event.m_Text);
    } else if (m_Composition.empty()) {
        if (event.m_Key == Key::Enter) {
            for (const auto& action : std::vector(m_OnSubmit)) action();
            return GetNode().SendUpwards(m_SubmitHandler);
        }
        PressKey(event.m_Key);
    }
    // Comes before the comparison because moving the caret also moves the place of text entry.
    if (m_HasFocus) PlaceInputMethod();
    if (m_Text == before) return;
    for (const auto& action : std::vector(m_OnChange)) action();
}

void TextInput::PressKey(Key key) {
    switch (key) {
        case Key::Backspace:
            if (m_Caret > 0) m_Text.erase(--m_Caret, 1);
            break;
        // At the end of the text this erases nothing, as a position equal to the size is allowed.
        case Key::Delete: m_Text.erase(m_Caret, 1); break;
        case Key::Left: m_Caret -= m_Caret > 0; break;
        case Key::Right: m_Caret += m_Caret < m_Text.size(); break;
        case Key::Home: m_Caret = 0; break;
        case Key::End: m_Caret = m_Text.size(); break;
        case Key::Paste: Insert(GetPorts().m_Device.ClipboardText()); break;
        default: break;
    }
}

std::u32string TextInput::Shown() const {
    std::u32string shown = m_Text;
    shown.insert(m_Caret, m_Composition);
    // One bullet stands for one code point, so indices into the text still fit what is shown.
    if (m_Secret) std::ranges::fill(shown, U'\u2022');
    return shown;
}

float TextInput::Width(std::u32string_view text) const {
    if (text.empty()) return 0;
    TextBlock block = m_Look;
    block.m_Runs = {{utf8::utf32to8(text)}};
    return GetPorts().m_TextShaper.Measure(block).m_Size.x;
}

// Scrolls only as far as needed, and changes m_FirstShown in doing so. The start may not lie after
// the caret, nor so late that room at the end stays unused, nor so early that the caret falls
// outside. With letters 10 wide, a room of 50, 12 letters and the caret at 9, an old start of 3
// becomes 4.
Rect TextInput::RevealCaret() {
    const std::u32string shown = Shown();
    const Rect room = ContentBounds();
    const float width = room.Size().x;
    const size_t caret = m_Caret + m_Composition.size();
    const auto toCaret = [&](size_t first) { return Width(shown.substr(first, caret - first)); };
    const size_t showsEnd = FirstWhere(shown.size(), [&](size_t first) { return Width(shown.substr(first)) <= width; });
    const size_t showsCaret = FirstWhere(caret, [&](size_t first) { return toCaret(first) <= width; });
    m_FirstShown = std::max(showsCaret, std::min({m_FirstShown, caret, showsEnd}));
    return Rect::Around({room.m_Min.x + toCaret(m_FirstShown), room.Centre().y}, {kCaretWidth, m_Look.m_Size * 1.1f});
}

void TextInput::PlaceInputMethod() {
    // The caret's place on the screen depends on the box, which has to be current.
    LayOut();
    GetPorts().m_Device.SetTextEntry(ToScreen(GetNode()).Apply(RevealCaret()));
}

void TextInput::Draw(const DrawContext& context) {
    Widget::Draw(context);
    const Rect room = ContentBounds();
    // Must precede the next line, which cuts the text at the start chosen here.
    const Rect caret = RevealCaret();
    std::u32string shown = Shown().substr(m_FirstShown);
    // A long composition can push the start past m_Caret. With the caret at 4, 3 letters composed
    // and a start of 5, the underlined part runs from 0 to 2 in what is shown.
    const size_t composedAt = m_Caret - std::min(m_Caret, m_FirstShown);
    const size_t composedEnd = m_Caret + m_Composition.size() - m_FirstShown;
    const auto fitsWithout = [&](size_t cut) { return Width(shown.substr(0, shown.size() - cut)) <= room.Size().x; };
    // Drops the fewest letters that make the rest fit, and only from those behind the composition,
    // so the caret's surroundings stay.
    shown.resize(shown.size() - FirstWhere(shown.size() - composedEnd, fitsWithout));

    TextBlock block = m_Look;
    block.m_Runs = {
        {utf8::utf32to8(shown.substr(0, composedAt))},
        {.m_Text = utf8::utf32to8(shown.substr(composedAt, composedEnd - composedAt)), .m_Underlined = true},
        {utf8::utf32to8(shown.substr(composedEnd))}};
    if (shown.empty()) block.m_Runs = {{m_Hint}};
    std::erase_if(block.m_Runs, [](const TextRun& run) { return run.m_Text.empty(); });
    if (!block.m_Runs.empty()) {
        const float top = room.Centre().y + GetPorts().m_TextShaper.Measure(block).m_Size.y / 2;
        const Color tint = context.Tinted(kWhite, shown.empty() ? kHintOpacity : 1);
        context.m_Canvas.DrawText(block, {room.m_Min.x, top}, context.m_ToScreen, tint);
    }
    // Shows the caret for the first 0.6 of each second of real time.
    if (m_HasFocus && std::fmod(GetTime().m_RealNow, 1.0) < 0.6) {
        context.m_Canvas.FillRect(caret, context.m_ToScreen, context.Tinted(m_Look.m_Color));
    }
}

// The listener and the list both keep the button's address, so it must outlive their use. The
// state is also set once at the start, before any change.
void TextInput::EnableWhileFilled(Button& button) {
    const auto update = [this, &button] { button.SetEnabled(!Text().empty()); };
    update();
    OnChange(update);
    m_EnabledWhileFilled.push_back(&button);
}

}  // namespace crownlane
