/*
 * Names the nodes that the deck window and its pet picker look up. The numbers must match the
 * layout.
 */
#pragma once

/// The GUI ids of the deck window's layout.
namespace crownlane::DeckId {

inline constexpr int kTitle = 14503;
inline constexpr int kTicketCost = 14504;
inline constexpr int kHeroList = 14505;
// Ids that begin with "First" start a run: the code adds the slot, bonus or preset number. Ally
// slot 2 is 14513, and the run must end before the enemies' at 14515.
inline constexpr int kFirstAlly = 14511;
inline constexpr int kFirstEnemy = 14515;
inline constexpr int kEnter = 14525;
inline constexpr int kMap = 14526;
inline constexpr int kEliteEffect = 14528;
inline constexpr int kEliteReset = 14529;
inline constexpr int kEnterLabel = 14531;
inline constexpr int kEliteResetLabel = 14532;
inline constexpr int kDropCard = 14533;
inline constexpr int kMultiples = 14534;
inline constexpr int kFirstPetBonus = 14550;
inline constexpr int kPetModel = 14560;
inline constexpr int kPetLeft = 14561;
inline constexpr int kPetRight = 14562;
inline constexpr int kTicketCostRoot = 14578;
inline constexpr int kBattleRating = 14579;
inline constexpr int kFirstPreset = 14580;
inline constexpr int kSweep = 14596;
inline constexpr int kPetName = 31400;
inline constexpr int kDropCardRoot = 31401;

}  // namespace crownlane::DeckId
