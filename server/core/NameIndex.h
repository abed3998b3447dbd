#pragma once

#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "server/core/TextChecks.h"

namespace crownlane::server {

/// The names of a world's stored players or clans, under the forms in which look-alike names meet (`NameForms`), so
/// that a new name is checked with a lookup, not by folding every name there is.
class NameIndex {
public:
    /// Files the holder under this name, in place of the one it was filed under; an empty name files it under none.
    void File(int holder, std::string_view name);
    /// The holders whose names would read as one with these forms.
    std::vector<int> Meeting(const NameForms& forms) const;

private:
    struct Filed {
        std::string m_Name;
        NameForms m_Forms;
    };

    std::unordered_map<int, Filed> m_Filed;
    std::multimap<std::string, int, std::less<>> m_CaseFirst;
    std::multimap<std::string, int, std::less<>> m_LooksFirst;
};

}  // namespace crownlane::server
