/*
 * Stores the attributes of one layout element and turns their text into typed values. The typed
 * getters all go through `String`, which marks the attribute as read, and `RejectUnread` later
 * throws for one that was never marked. Bad values end in `Reject`, which names the place where
 * the attribute was written, perhaps a style far from the element.
 */
#include "engine/layout/LayoutElement.h"

#include <algorithm>
#include <charconv>

#include "base/Parse.h"

namespace crownlane {

// Does not mark the attribute as read. The pointer holds only until `m_Attributes` changes.
const LayoutElement::Attribute* LayoutElement::Find(std::string_view name) const {
    for (const Attribute& attribute : m_Attributes) {
        if (attribute.m_Name == name) return &attribute;
    }
    return nullptr;
}

// The old entry is erased before the new one is added, so `attribute` must not refer into this
// element's own list.
void LayoutElement::Set(const Attribute& attribute) {
    Take(attribute.m_Name);
    m_Attributes.push_back(attribute);
}

// The value is copied out before the erasure. `name` must not view the name of the entry that
// goes.
std::optional<std::string> LayoutElement::Take(std::string_view name) {
    std::optional<std::string> value = String(name);
    if (value) std::erase_if(m_Attributes, [name](const Attribute& attribute) { return attribute.m_Name == name; });
    return value;
}

void LayoutElement::Fail(std::string_view reason) const { throw LayoutError(Format("{0}: {1}", m_Place, reason)); }

// The attribute must be present, as the result of `Find` is used unchecked.
void LayoutElement::Reject(std::string_view attribute, std::string_view expected) const {
    const Attribute& bad = *Find(attribute);
    throw LayoutError(Format("{0}: {1}=\"{2}\" is not {3}", bad.m_Place, bad.m_Name, bad.m_Value, expected));
}

void LayoutElement::RejectUnread() const {
    for (const Attribute& attribute : m_Attributes) {
        if (attribute.m_IsRead) continue;
        // The origin is added only when the attribute came from elsewhere, such as a style or a
        // piece.
        const std::string origin = attribute.m_Place == m_Place ? "" : Format(" (from {0})", attribute.m_Place);
        Fail(Format("<{0}> has no attribute {1}{2}", m_Tag, attribute.m_Name, origin));
    }
}

std::optional<std::string> LayoutElement::String(std::string_view name) const {
    const Attribute* attribute = Find(name);
    if (!attribute) return std::nullopt;
    // Writes even though the method is const, so threads that share an element must use `Find`
    // instead.
    attribute->m_IsRead = true;
    return attribute->m_Value;
}

std::optional<int> LayoutElement::Int(std::string_view name) const {
    const auto text = String(name);
    if (!text) return std::nullopt;
    if (const auto number = ParseInt(*text)) return number;
    Reject(name, "a whole number");
}

std::vector<float> LayoutElement::Numbers(std::string_view name) const {
    std::vector<float> numbers;
    const auto text = String(name);
    if (!text) return numbers;
    for (const std::string_view word : Split(*text, ' ')) {
        const auto number = ParseFloat(word);
        if (!number) Reject(name, "made of numbers");
        numbers.push_back(*number);
    }
    return numbers;
}

std::optional<float> LayoutElement::Float(std::string_view name) const {
    const std::vector<float> numbers = Numbers(name);
    if (numbers.size() > 1) Reject(name, "one number");
    return numbers.empty() ? std::nullopt : std::optional(numbers[0]);
}

std::optional<Vec2> LayoutElement::Pair(std::string_view name) const {
    const std::vector<float> numbers = Numbers(name);
    if (numbers.size() > 2) Reject(name, "one or two numbers");
    // "3" gives (3, 3), as front and back are then the same number; "3 5" gives (3, 5).
    return numbers.empty() ? std::nullopt : std::optional(Vec2(numbers.front(), numbers.back()));
}

std::optional<Insets> LayoutElement::Sides(std::string_view name) const {
    const std::vector<float> numbers = Numbers(name);
    if (numbers.empty()) return std::nullopt;
    if (numbers.size() == 3 || numbers.size() > 4) Reject(name, "one, two or four numbers");
    // The index wraps round: "4 8" gives left 4, top 8, right 4 and bottom 8. Three numbers would
    // wrap unevenly and are rejected above.
    const auto side = [&numbers](size_t index) { return numbers[index % numbers.size()]; };
    return Insets{side(0), side(1), side(2), side(3)};
}

std::optional<int> LayoutElement::WordIndex(std::string_view name,
                                            std::initializer_list<std::string_view> words) const {
    const auto text = String(name);
    if (!text) return std::nullopt;
    const auto* found = std::ranges::find(words, *text);
    if (found == words.end()) Reject(name, "one of: " + Join(words, ", "));
    // `Choice` casts this index to the enumeration, so a word out of order would silently pick
    // another value.
    return static_cast<int>(found - words.begin());
}

std::optional<bool> LayoutElement::Bool(std::string_view name) const { return Choice<bool>(name, {"false", "true"}); }

std::optional<Color> LayoutElement::Colour(std::string_view name) const {
    const auto text = String(name);
    if (!text) return std::nullopt;
    // Six digits get an opaque alpha: "#ffc53d" becomes "#ffc53dff", whose upper three bytes are
    // the colour and whose last is the alpha.
    const std::string full = text->size() == 7 ? *text + "ff" : *text;
    const char* end = full.data() + full.size();
    std::uint32_t rgba = 0;
    // The length is tested first, so the later reads stay inside the text. `from_chars` stops at
    // the first character that is no hex digit, hence the comparison with the end; eight digits
    // always fit 32 bits.
    if (full.size() != 9 || full[0] != '#' || std::from_chars(full.data() + 1, end, rgba, 16).ptr != end) {
        Reject(name, "a colour such as #ffc53d");
    }
    Color color = Color::Rgb(rgba >> 8);
    color.a = static_cast<std::uint8_t>(rgba);
    return color;
}

std::optional<Vec2> LayoutElement::Alignment(std::string_view name) const {
    const auto text = String(name);
    if (!text) return std::nullopt;
    // Each axis starts at the middle and a word moves only its own: "top" gives (0.5, 0) and
    // "right bottom" gives (1, 1). Of two words for one axis the later wins.
    Vec2 alignment(0.5f);
    for (const std::string_view word : Split(*text, ' ')) {
        if (word == "left" || word == "right") {
            alignment.x = word == "right";
        } else if (word == "top" || word == "bottom") {
            alignment.y = word == "bottom";
        } else if (word != "centre") {
            Reject(name, "made of left, right, top, bottom and centre");
        }
    }
    return alignment;
}

}  // namespace crownlane
