/*
 * Fills one static map from a table file and answers lookups by number from it; a new load
 * replaces the texts of the last.
 */
#include "frame/ErrorList.h"

#include "base/Files.h"
#include "tables/data/GameTableFile.h"

namespace crownlane {

void ErrorList::Load_ErrorListFile(std::string_view resource, int language) {
    m_ErrorList.clear();
    const GameTableFile file = GameTableFile::Open(ContentFolder(), resource);
    for (TableRow& row : file.Rows()) {
        if (row.IsSkipped()) continue;
        int number = 0;
        std::array<std::string, 3> texts;
        row.Read(number, texts);
        // The first row with a number wins, as try_emplace ignores a later duplicate. With
        // language 1 the second text is kept.
        m_ErrorList.try_emplace(number, std::move(texts.at(language)));
    }
}

const std::string& ErrorList::GetErrorText(int number) {
    // Static, because a reference to it is returned.
    static const std::string kNone;
    const auto found = m_ErrorList.find(number);
    return found == m_ErrorList.end() ? kNone : found->second;
}

}  // namespace crownlane
