#pragma once

#include <string>

#include "frame/Main.h"
#include "net/UserData.h"
#include "tables/data/TableTypes.h"

namespace crownlane {

/// The text in the language that the player reads.
inline const std::string& InLanguage(const LocalText& text) { return text[Main::m_UserData->m_SelectedLanguageIndex]; }

}  // namespace crownlane
