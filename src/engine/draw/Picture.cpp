/*
 * Finds sprites by name and turns SVG text into a picture with a size and stretch borders. Find
 * looks in a table kept for the life of the process and on a first request goes through Load,
 * which reads the file and hands its text to Parse.
 */
#include "engine/draw/Picture.h"

#include <map>

#include "base/Files.h"
#include "base/Parse.h"

namespace crownlane {
namespace {

std::string_view Attribute(std::string_view tag, std::string_view name) {
    // The leading space keeps "width" from matching inside `stroke-width="2"`, so an attribute
    // must follow a space and use double quotes.
    const std::string opening = Format(" {0}=\"", name);
    const size_t at = tag.find(opening);
    if (at == std::string_view::npos) return {};
    tag.remove_prefix(at + opening.size());
    return tag.substr(0, tag.find('"'));
}

std::optional<Picture> Load(std::string_view name) {
    // Names can come from a server's reply, so they must not lead out of the folder.
    if (name.find('/') != std::string_view::npos) return std::nullopt;
    auto svg = ReadFile(ContentFolder() / "sprites" / Format("{0}.svg", name));
    return svg ? Picture::Parse(std::string(name), std::move(*svg)) : std::nullopt;
}

}  // namespace

const Picture* Picture::Find(std::string_view name) {
    static std::map<std::string, std::optional<Picture>, std::less<>> pictures;
    auto found = pictures.find(name);
    // A failed load is stored too, as an empty optional, so a missing sprite is looked for on disk
    // only once.
    if (found == pictures.end()) found = pictures.emplace(name, Load(name)).first;
    return found->second ? &*found->second : nullptr;
}

std::optional<Picture> Picture::Parse(std::string name, std::string svg) {
    const size_t start = svg.find("<svg");
    if (start == std::string::npos) return std::nullopt;
    const std::string_view root = std::string_view(svg).substr(start, svg.find('>', start) - start);
    const auto width = ParseFloat(Attribute(root, "width"));
    const auto height = ParseFloat(Attribute(root, "height"));
    if (!width || !height) return std::nullopt;

    Insets slice;
    // Without exactly four values the borders stay zero.
    if (const auto borders = Split(Attribute(root, "data-slice"), ' '); borders.size() == 4) {
        const auto border = [&](int side) { return ParseFloat(borders[side]).value_or(0); };
        slice = {border(0), border(1), border(2), border(3)};
    }
    // The text is moved only now, because `root` looks into it until the numbers have been read.
    return Picture{std::move(name), std::move(svg), {*width, *height}, slice};
}

}  // namespace crownlane
