/*
 * Turns layout files into element trees that need no further lookup. The constructor gathers the
 * styles and pieces, which do not change afterwards; that lets several threads expand layouts at
 * once without a lock. `Find` keeps each result, and takes it from the reader threads if
 * `ReadAhead` has listed the layout. Expansion first replaces pieces and includes, then merges
 * styles into the attributes, then goes down to the children.
 */
#include "engine/layout/LayoutLibrary.h"

#include <pugixml.hpp>

#include <algorithm>

#include "base/Files.h"
#include "base/Parse.h"
#include "engine/layout/Pieces.h"

namespace crownlane {
namespace {

/// Only a piece, include or style that uses itself goes deeper.
constexpr int kDeepest = 64;
/// Threads that read the layouts ahead: one does most of the good, and more than three did no better.
constexpr unsigned kMostReaders = 3;

/// Names the file and line of an offset. The line ends are found once, as counting them for each element would take
/// time that grows with the square of the file.
class Places {
public:
    // Keeps only a view of the file name, which must outlive this object.
    Places(std::string_view xml, std::string_view file) : m_File(file) {
        for (size_t end = xml.find('\n'); end != xml.npos; end = xml.find('\n', end + 1)) m_LineEnds.push_back(end);
    }

    std::string Of(std::ptrdiff_t offset) const {
        const auto earlierLines = std::ranges::lower_bound(m_LineEnds, offset) - m_LineEnds.begin();
        return Format("{0}:{1}", m_File, 1 + earlierLines);
    }

private:
    std::string_view m_File;
    std::vector<std::ptrdiff_t> m_LineEnds;
};

LayoutElement Convert(pugi::xml_node node, const Places& places) {
    LayoutElement element{node.name(), places.Of(node.offset_debug())};
    if (node.type() != pugi::node_element) element.Fail("text belongs in an attribute");
    for (const pugi::xml_attribute attribute : node.attributes()) {
        // The parser lets a repeated attribute through, but the rest of the code counts on unique
        // names.
        if (element.Find(attribute.name())) element.Fail(Format("{0} is given twice", attribute.name()));
        // An attribute gets the line of its element, even if it is written some lines further
        // down.
        element.m_Attributes.push_back({attribute.name(), attribute.value(), element.m_Place});
    }
    for (const pugi::xml_node child : node.children()) element.m_Children.push_back(Convert(child, places));
    return element;
}

LayoutElement ReadXml(std::string_view xml, std::string_view file) {
    const Places places(xml, file);
    pugi::xml_document document;
    if (const pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size()); !result) {
        throw LayoutError(Format("{0}: {1}", places.Of(result.offset), result.description()));
    }
    // The parser accepts several elements at the top level, and all but the first would otherwise
    // be dropped without a word.
    if (const pugi::xml_node second = document.first_child().next_sibling()) {
        Convert(second, places).Fail("a layout has one root");
    }
    return Convert(document.first_child(), places);
}

std::filesystem::path Folder() { return ContentFolder() / "layouts"; }

/// The styles and pieces lie in files of their own, beside the layouts.
bool HoldsDefinitions(std::string_view file) { return file.starts_with("styles") || file.starts_with("pieces"); }

/// Its root is named after the file unless it has a name.
std::optional<LayoutElement> ReadLayout(std::string_view name) {
    const std::string file = Format("{0}.xml", name);
    // A name with a slash counts as a layout that does not exist.
    const auto xml = file.find('/') == file.npos ? ReadFile(Folder() / file) : std::nullopt;
    if (!xml) return std::nullopt;
    LayoutElement root = ReadXml(*xml, file);
    if (!root.Find("name")) root.Set({"name", std::string(name), root.m_Place});
    return root;
}

// Reads the file again instead of asking `Find`, so reader threads can run it without touching
// `m_Layouts`. "layout" is taken off first, or it would be passed on to the root. The other
// attributes of the include override those of the root, and its children follow the root's own.
// The result is still unexpanded.
LayoutElement Included(LayoutElement use) {
    const std::string name = use.Take("layout").value_or("");
    std::optional<LayoutElement> root = ReadLayout(name);
    if (!root) use.Fail(Format("there is no layout \"{0}\"", name));
    PassOnAttributes(use, *root);
    root->m_Children.insert(root->m_Children.end(), use.m_Children.begin(), use.m_Children.end());
    return *root;
}

}  // namespace

LayoutLibrary& LayoutLibrary::Shared() {
    static LayoutLibrary library;
    return library;
}

LayoutLibrary::LayoutLibrary() {
    // With an error code, a missing folder gives an empty loop instead of an exception.
    std::error_code noFolder;
    for (const auto& entry : std::filesystem::directory_iterator(Folder(), noFolder)) {
        const std::string file = entry.path().filename();
        if (!HoldsDefinitions(file)) continue;
        LayoutElement root = ReadXml(ReadFile(entry.path()).value_or(""), file);
        for (LayoutElement& definition : root.m_Children) AddDefinition(std::move(definition));
    }
}

void LayoutLibrary::AddDefinition(LayoutElement definition) {
    const bool isPiece = definition.m_Tag == "piece";
    // The name is taken off so that it does not become a parameter of the piece, or an attribute
    // of each element that uses the style.
    const auto name = definition.Take("name");
    if (!name || (!isPiece && definition.m_Tag != "style")) definition.Fail("expected a named <style> or <piece>");
    if (isPiece && definition.m_Children.size() != 1) definition.Fail("a piece has one root");
    // Styles and pieces have separate maps, so one of each may share a name. The definition is
    // copied, not moved, as the message for a duplicate still needs it.
    const auto [entry, isNew] = (isPiece ? m_Pieces : m_Styles).emplace(*name, definition);
    if (!isNew) definition.Fail(Format("\"{0}\" is also defined at {1}", *name, entry->second.m_Place));
}

const LayoutElement* LayoutLibrary::Find(std::string_view name) {
    auto found = m_Layouts.find(name);
    if (found == m_Layouts.end()) {
        const auto ahead = m_Ahead.find(name);
        Made root;
        if (ahead == m_Ahead.end()) {
            root = Make(name);
        } else {
            // A fault in the layout comes out here, as when it is made on this thread.
            std::future<Made> made = ahead->second->m_Made.get_future();
            // Makes the layout here if no reader has begun it. Otherwise this returns at once and
            // `get` waits for the reader.
            MakeAhead(*ahead->second);
            root = made.get();
        }
        // An absent layout is kept too, as an empty entry, so it is not sought on disk again. Map
        // entries do not move, so the pointers handed out stay valid as more layouts arrive.
        found = m_Layouts.emplace(name, std::move(root)).first;
    }
    return found->second ? &*found->second : nullptr;
}

void LayoutLibrary::ReadAhead() {
    if (!m_Readers.empty() || !m_Layouts.empty()) return;
    std::error_code noFolder;
    for (const auto& entry : std::filesystem::directory_iterator(Folder(), noFolder)) {
        const std::string file = entry.path().filename();
        if (entry.path().extension() != ".xml" || HoldsDefinitions(file)) continue;
        // The flag and the address must stay put while threads use them, hence the allocation of
        // its own.
        auto ahead = std::make_unique<Ahead>();
        ahead->m_Name = entry.path().stem();
        m_Ahead.emplace(ahead->m_Name, std::move(ahead));
    }
    std::vector<Ahead*> order;
    for (const auto& [name, ahead] : m_Ahead) order.push_back(ahead.get());
    // Leaves one core to the caller: 8 cores give 3 readers, 3 give 2, and 1 or an unknown count
    // gives 1.
    const unsigned readers = std::clamp(std::thread::hardware_concurrency(), 2u, kMostReaders + 1) - 1;
    for (unsigned reader = 0; reader < readers; ++reader) {
        // `order` is captured by copy because the readers outlive this call.
        m_Readers.emplace_back([this, order](const std::stop_token& stop) {
            // The atomic increment hands each index to one reader only. A stop is noticed between
            // layouts, so a layout under way is finished first.
            for (size_t next = m_Next++; next < order.size() && !stop.stop_requested(); next = m_Next++) {
                MakeAhead(*order[next]);
            }
        });
    }
}

LayoutLibrary::Made LayoutLibrary::Make(std::string_view name) const {
    Made root = ReadLayout(name);
    if (root) Expand(*root, 0);
    return root;
}

void LayoutLibrary::MakeAhead(Ahead& ahead) const {
    // The flag returns its former state, so only the first caller goes on. The promise must be
    // fulfilled just once; a second attempt would throw.
    if (ahead.m_Taken.test_and_set()) return;
    try {
        ahead.m_Made.set_value(Make(ahead.m_Name));
    } catch (...) {
        // An exception that left a reader thread would end the program. Stored in the promise, it
        // is thrown again by `get` in `Find`.
        ahead.m_Made.set_exception(std::current_exception());
    }
}

LayoutElement LayoutLibrary::Parse(std::string_view xml, std::string_view file) const {
    LayoutElement root = ReadXml(xml, file);
    Expand(root, 0);
    return root;
}

void LayoutLibrary::Expand(LayoutElement& element, int depth) const {
    if (depth > kDeepest) element.Fail(Format("<{0}> contains itself", element.m_Tag));
    if (const auto piece = m_Pieces.find(element.m_Tag); piece != m_Pieces.end() || element.m_Tag == "include") {
        element = piece != m_Pieces.end() ? FillPiece(piece->second, std::move(element)) : Included(std::move(element));
        // The replacement may itself be a piece or an include, so it goes through the whole
        // expansion again.
        return Expand(element, depth + 1);
    }
    // Attributes are laid down from weakest to strongest, as `Set` replaces earlier ones: first
    // the style named like the tag, then those listed in "style", then the element's own.
    LayoutElement styled{element.m_Tag, element.m_Place};
    if (m_Styles.contains(element.m_Tag)) ApplyStyle(styled, element.m_Tag, 0);
    ApplyStyles(styled, element, 0);
    element.m_Attributes = std::move(styled.m_Attributes);
    for (LayoutElement& child : element.m_Children) Expand(child, depth + 1);
}

void LayoutLibrary::ApplyStyle(LayoutElement& styled, std::string_view name, int depth) const {
    const auto style = m_Styles.find(name);
    if (style == m_Styles.end()) styled.Fail(Format("there is no style \"{0}\"", name));
    if (depth > kDeepest) style->second.Fail(Format("the style \"{0}\" builds on itself", name));
    // A style's own "style" list is applied before its attributes, so it overrides what it builds
    // on.
    ApplyStyles(styled, style->second, depth + 1);
}

// Gives `styled` the styles that `source` names, and then the attributes of `source` itself.
void LayoutLibrary::ApplyStyles(LayoutElement& styled, const LayoutElement& source, int depth) const {
    // Read without marking it read: the styles are shared by the threads that read ahead.
    const LayoutElement::Attribute* styles = source.Find("style");
    const std::string_view names = styles ? std::string_view(styles->m_Value) : std::string_view();
    for (const std::string_view name : Split(names, ' ')) {
        // Blank words occur, for instance, when `PassOnAttributes` joins an absent list with a
        // given one.
        if (!name.empty()) ApplyStyle(styled, name, depth);
    }
    for (const auto& [name, value, place, isRead] : source.m_Attributes) {
        if (name == "size") {
            // "40 20" gives width 40 and height 20, and "40" gives both 40. Splitting it here lets
            // a stronger "width" replace just that half.
            const size_t blank = value.find(' ');
            styled.Set({"width", value.substr(0, blank), place});
            styled.Set({"height", blank == value.npos ? value : value.substr(blank + 1), place});
        } else if (name != "style") {
            // The copy starts out unread, whatever the mark on its source.
            styled.Set({name, value, place});
        }
    }
}

}  // namespace crownlane
