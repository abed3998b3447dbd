#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tables/CharInvenData.h"

namespace crownlane {

class GameTableManager;

// The packed text of the heroes that a player shows to others: values separated by ",", each hero ended by "|".

std::string WriteChar4Infos(const Party& party);

/// At most four heroes, each with its character record. The text comes from other players, so a piece that is cut
/// short, holds a non-number or names an unknown character is skipped.
std::vector<HeroPtr> ReadChar4Infos(std::string_view text, const GameTableManager& tables);

/// The slot in which a party text has that hero, or -1.
int PartySlotOf(std::string_view partyText, int uniqueIndex);

/// The heroes of the packed text in the slots that the party text gives them; any other is left out.
Party ReadShownParty(std::string_view char4Infos, std::string_view partyText, const GameTableManager& tables);

}  // namespace crownlane
