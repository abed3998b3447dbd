#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "base/Format.h"
#include "frame/Text.h"

namespace crownlane {

/// Every text that the player sees, by number, in the language that it was loaded in.
class ErrorList {
public:
    /// `language` is 0 for Korean, 1 for English and 2 for Japanese. Throws `TableError` when the file is faulty.
    static void Load_ErrorListFile(std::string_view resource, int language);

    /// Empty for a number that has no text.
    static const std::string& GetErrorText(int number);

private:
    static inline std::unordered_map<int, std::string> m_ErrorList;
};

/// The numbered text with its placeholders filled.
template <class... Arguments>
std::string FormatText(int number, const Arguments&... arguments) {
    return Format(ErrorList::GetErrorText(number), arguments...);
}

}  // namespace crownlane
