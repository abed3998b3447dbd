/*
 * Makes the folder with mkdtemp, which writes the unique name into the pattern's own buffer, and
 * ignores removal errors, since a destructor must not throw.
 */
#include "tools/drive/TempFolder.h"

#include <cstdlib>

namespace crownlane {

TempFolder::TempFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "crownlane-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    m_Path = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(m_Path, ignored);
}

}  // namespace crownlane
