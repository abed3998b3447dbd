/*
 * Replaces the use of a piece with a filled copy of the piece's root. The attributes of the piece
 * are its parameters and their defaults; the use supplies arguments, and its children go into
 * slots. `FillPiece` fills the copy, rejects children that found no slot, and then lays the
 * remaining attributes of the use over the root.
 */
#include "engine/layout/Pieces.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <utility>

#include "base/Format.h"

namespace crownlane {
namespace {

class PieceFiller {
public:
    // Strips `use` as it goes: attributes that match a parameter are removed, so those left are
    // meant for the root, and the children are moved away.
    PieceFiller(const LayoutElement& piece, LayoutElement& use) {
        for (const LayoutElement::Attribute& parameter : piece.m_Attributes) {
            const LayoutElement::Attribute* given = use.Find(parameter.m_Name);
            m_Arguments[parameter.m_Name] = given ? *given : parameter;
            use.Take(parameter.m_Name);
        }
        for (LayoutElement& child : use.m_Children) {
            // A child that names no slot goes to the unnamed one.
            const std::string slot = child.Take("slot").value_or("");
            m_Slots[slot].push_back(std::move(child));
        }
    }

    /// Appends what `element` of the piece turns into: itself, nothing, or a slot's content.
    void Fill(LayoutElement element, std::vector<LayoutElement>& into) {
        // An attribute whose parameters leave it empty is dropped, as if never written: width="$w"
        // with an empty w sets no width. Conditions stay, since for them an empty value has a
        // meaning.
        std::erase_if(element.m_Attributes, [&](LayoutElement::Attribute& attribute) {
            const bool isCondition = attribute.m_Name == "if" || attribute.m_Name == "unless";
            return Substitute(attribute, element) && attribute.m_Value.empty() && !isCondition;
        });
        // An absent "if" is not equal to "", so it keeps the element. Both are taken off so that
        // they do not reach the finished element.
        if (element.Take("if") == "" || element.Take("unless").value_or("") != "") return;
        if (element.m_Tag == "slot") {
            // Extracting empties the slot, so a second slot of that name gets nothing, and what
            // stays in the map was never placed.
            auto slot = m_Slots.extract(element.String("name").value_or(""));
            if (!slot) return;
            for (LayoutElement& child : slot.mapped()) {
                // A slot may itself fill a slot of another piece.
                if (const auto* outer = element.Find("slot")) child.Set(*outer);
                into.push_back(std::move(child));
            }
            return;
        }
        // The children are moved out first, so that `Fill` can append to the same list while the
        // old one is walked.
        for (LayoutElement& child : std::exchange(element.m_Children, {})) Fill(std::move(child), element.m_Children);
        into.push_back(std::move(element));
    }

    void RejectLeftovers(std::string_view piece) const {
        if (m_Slots.empty()) return;
        const auto& [slot, children] = *m_Slots.begin();
        children.front().Fail(Format("<{0}> has no slot \"{1}\" for this element", piece, slot));
    }

private:
    /// Tells whether the value held any parameter.
    bool Substitute(LayoutElement::Attribute& attribute, const LayoutElement& element) const {
        std::string& value = attribute.m_Value;
        bool found = false;
        // With w as 40, "a$w-b" becomes "a40-b" and the search goes on at the "-". Skipping the
        // inserted text means a "$" inside an argument is not expanded again.
        for (size_t at = value.find('$'); at != value.npos; at = value.find('$', at)) {
            size_t end = at + 1;
            while (end < value.size() && std::isalnum(static_cast<unsigned char>(value[end]))) ++end;
            const auto argument = m_Arguments.find(value.substr(at + 1, end - at - 1));
            if (argument == m_Arguments.end()) element.Fail(Format("{0} is no parameter", value.substr(at, end - at)));
            value.replace(at, end - at, argument->second.m_Value);
            // Errors about the value then point to where the argument was written.
            attribute.m_Place = argument->second.m_Place;
            at += argument->second.m_Value.size();
            found = true;
        }
        return found;
    }

    std::map<std::string, LayoutElement::Attribute> m_Arguments;
    std::map<std::string, std::vector<LayoutElement>> m_Slots;
};

}  // namespace

LayoutElement FillPiece(const LayoutElement& piece, LayoutElement use) {
    PieceFiller filler(piece, use);
    std::vector<LayoutElement> roots;
    // Works on a copy, so the definition stays intact for its next use.
    filler.Fill(piece.m_Children.front(), roots);
    filler.RejectLeftovers(use.m_Tag);
    // A condition can leave no root, and a slot as the root can leave several.
    if (roots.size() != 1) use.Fail(Format("<{0}> does not come to one element", use.m_Tag));
    if (!roots[0].Find("name")) roots[0].Set({"name", use.m_Tag, use.m_Place});
    PassOnAttributes(use, roots[0]);
    // Errors about the element now name its use, while its attributes keep their own places.
    roots[0].m_Place = use.m_Place;
    return std::move(roots[0]);
}

void PassOnAttributes(const LayoutElement& use, LayoutElement& root) {
    for (LayoutElement::Attribute attribute : use.m_Attributes) {
        // Styles are joined, not replaced: "a" on the root and "b" on the use give "a b", where b
        // is applied later and wins.
        if (attribute.m_Name == "style") attribute.m_Value = root.Take("style").value_or("") + " " + attribute.m_Value;
        root.Set(attribute);
    }
}

}  // namespace crownlane
