/*
 * Opens the XML files that describe figures and motions, and reads numbers, pairs, boxes and
 * embedded pictures out of their attributes and text. The readers do not fail on faulty input:
 * they return a fallback or an empty value, and the caller decides whether that will do.
 */
#include "engine/figure/Definitions.h"

#include "base/Files.h"
#include "base/Log.h"
#include "base/Parse.h"

namespace crownlane {

bool OpenDefinition(std::string_view folder, std::string_view name, pugi::xml_document& document) {
    // Names can come from a server's reply, so they must not lead out of the folder.
    if (name.find('/') != std::string_view::npos) return false;
    const auto text = ReadFile(ContentFolder() / folder / Format("{0}.xml", name));
    if (!text) return false;
    // pugixml's load_buffer copies the text, so the document outlives `text`.
    const pugi::xml_parse_result result = document.load_buffer(text->data(), text->size());
    if (!result) LogError("{0}/{1}.xml: {2}", folder, name, std::string_view(result.description()));
    return result;
}

std::vector<float> ReadNumbers(std::string_view text) {
    std::vector<float> numbers;
    for (const std::string_view word : Split(text, ' ')) {
        // A word that is no number is left out and the later ones move up: "1 x 3" gives 1 and 3.
        if (const auto number = ParseFloat(word)) numbers.push_back(*number);
    }
    return numbers;
}

float ReadNumber(pugi::xml_attribute attribute, float fallback) {
    return ParseFloat(attribute.value()).value_or(fallback);
}

Vec2 ReadPair(pugi::xml_attribute attribute, Vec2 fallback) {
    const std::vector<float> numbers = ReadNumbers(attribute.value());
    // "2" gives (2, 2) and "1 5" gives (1, 5); of more than two numbers, the first and last count.
    return numbers.empty() ? fallback : Vec2(numbers.front(), numbers.back());
}

Rect ReadRect(pugi::xml_attribute attribute) {
    const std::vector<float> sides = ReadNumbers(attribute.value());
    return sides.size() == 4 ? Rect{{sides[0], sides[1]}, {sides[2], sides[3]}} : Rect{};
}

std::optional<Picture> ReadPicture(pugi::xml_node element) {
    const std::string name = element.attribute("name").value();
    auto picture = Picture::Parse(name, element.text().get());
    if (!picture) LogError("The picture {0} has no size", name);
    return picture;
}

}  // namespace crownlane
