#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "tables/data/ItemRecords.h"
#include "tables/data/StoryRecords.h"

namespace crownlane {

// Readers of the cells that hold more than one value. Each gives nothing for a malformed text.

/// "3,-1,12"; the empty text is the empty list.
std::optional<std::vector<int>> DotSplit(std::string_view text);
/// The same form, as replies use it for a hero's options and runes.
inline std::optional<std::vector<int>> DotSplit2(std::string_view text) { return DotSplit(text); }

/// "255,128,0" is opaque; fewer than three parts give transparent black.
std::optional<TableColor> DotSplitColor(std::string_view text);

/// The lines of a script, without double quotes and without lines of fewer than two characters.
TalkScript StringParser(std::string_view text);

/// A script whose lines are "speaker^message".
std::optional<std::vector<CharTalk>> StringParser_ForCTT(std::string_view text);

/// "3,1.5^7,2": buff kinds and their values.
std::optional<std::vector<MaterialMixTable::BuffInfo>> LoadBuffEffect(std::string_view text);

}  // namespace crownlane
