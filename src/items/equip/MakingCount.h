#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace crownlane {

struct CharLevelTable;
struct MaterialMixTable;

/// How many of the recipe the owned materials make, at most 99,999; a piece of equipment is made once.
int CalculateMakingCnt(const MaterialMixTable& recipe);

/// The hit points that a Rovoduvad costume of that level stands for, in 64 bits.
std::int64_t CostumeHP(const CharLevelTable& level);

/// The lines that name a recipe's buffs, at most `most`, each after `prefix`; buffs without a record are left out.
std::vector<std::string> BuffLines(const MaterialMixTable& recipe, std::string_view prefix, size_t most);

}  // namespace crownlane
