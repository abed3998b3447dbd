#include "frame/ErrorList.h"

#include <unordered_map>

#include "base/Files.h"
#include "tables/data/GameTableFile.h"

namespace crownlane {
namespace {

std::unordered_map<int, std::string> textsByNumber;

}  // namespace

void ErrorList::Load_ErrorListFile(std::string_view resource, int language) {
    textsByNumber.clear();
    const GameTableFile file = GameTableFile::Open(ContentFolder(), resource);
    for (TableRow& row : file.Rows()) {
        if (row.IsSkipped()) continue;
        int number = 0;
        std::array<std::string, 3> texts;
        row.Read(number, texts);
        textsByNumber.try_emplace(number, std::move(texts.at(language)));
    }
}

const std::string& ErrorList::GetErrorText(int number) {
    static const std::string kNone;
    const auto found = textsByNumber.find(number);
    return found == textsByNumber.end() ? kNone : found->second;
}

}  // namespace crownlane
