/*
 * Files each holder's name under two forms of it, so that Meeting finds those who share either
 * form by lookup and not by a walk of every name. m_Filed remembers what each holder is filed
 * under, which lets File withdraw the old entries before it adds the new.
 */
#include "server/core/NameIndex.h"

#include <algorithm>

namespace crownlane::server {
namespace {

void Erase(std::multimap<std::string, int, std::less<>>& filed, const std::string& form, int holder) {
    for (auto [entry, end] = filed.equal_range(form); entry != end; ++entry) {
        // Several holders may share a form, and only this one's entry may go.
        if (entry->second != holder) continue;
        filed.erase(entry);
        return;
    }
}

}  // namespace

void NameIndex::File(int holder, std::string_view name) {
    const auto found = m_Filed.find(holder);
    if (found != m_Filed.end()) {
        // Most commits leave the name as it was: it is not folded again.
        if (found->second.m_Name == name) return;
        // The old forms live in the found entry, so that entry is erased last.
        Erase(m_CaseFirst, found->second.m_Forms.m_CaseFirst, holder);
        Erase(m_LooksFirst, found->second.m_Forms.m_LooksFirst, holder);
        m_Filed.erase(found);
    }
    // An empty name leaves the holder unfiled.
    if (name.empty()) return;
    Filed filed{.m_Name = std::string(name), .m_Forms = NameForms(name)};
    m_CaseFirst.emplace(filed.m_Forms.m_CaseFirst, holder);
    m_LooksFirst.emplace(filed.m_Forms.m_LooksFirst, holder);
    m_Filed.emplace(holder, std::move(filed));
}

std::vector<int> NameIndex::Meeting(const NameForms& forms) const {
    std::vector<int> holders;
    for (auto [entry, end] = m_CaseFirst.equal_range(forms.m_CaseFirst); entry != end; ++entry) {
        holders.push_back(entry->second);
    }
    for (auto [entry, end] = m_LooksFirst.equal_range(forms.m_LooksFirst); entry != end; ++entry) {
        // A holder who meets both forms is listed once.
        if (std::ranges::find(holders, entry->second) == holders.end()) holders.push_back(entry->second);
    }
    return holders;
}

}  // namespace crownlane::server
