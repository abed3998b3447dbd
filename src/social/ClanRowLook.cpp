/*
 * Holds the look that rows of clans and players share: the four hero cells, the crest and the
 * coloured name. A row finds its cells once through one of the Find functions and then hands them
 * to DrawFourHeroes() for each player it shows.
 */
#include "social/ClanRowLook.h"

#include "base/Format.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "frame/Main.h"
#include "lobby/heroes/InnCharListSlot.h"
#include "tables/Char4Infos.h"
#include "tables/data/GameTableManager.h"

namespace crownlane {

FourHeroCells FindFourHeroes(Node& row) {
    FourHeroCells cells{};
    for (size_t slot = 0; slot < cells.size(); ++slot) {
        Node* cell = row.Find(Format("Hero{0}", slot));
        // A row without all four cells is a layout error, reported with the row's path.
        if (!cell) throw std::runtime_error(row.Path() + " lacks its hero cells");
        cells[slot] = &cell->Add<InnCharListSlot>();
    }
    return cells;
}

FourHeroCells FindShownHeroes(Node& row) {
    const FourHeroCells cells = FindFourHeroes(row);
    for (InnCharListSlot* cell : cells) {
        if (auto* button = cell->GetNode().Get<Button>()) {
            button->SetFeedback(false);
            button->SetEnabled(false);
        }
    }
    return cells;
}

void DrawFourHeroes(const FourHeroCells& cells, const FriendData& player) {
    const Party party = ReadShownParty(player.m_strChar4Infos, player.m_CurSelectedChar, *Main::m_GameTableManager);
    for (size_t slot = 0; slot < cells.size(); ++slot) cells[slot]->SetData(party[slot]);
}

void DrawCrest(Sprite& sprite, int clanIndex) {
    constexpr int kCrestCount = 8;
    // The remainder of a negative index is negative, so 8 is added and the remainder taken again:
    // 10 gives crest 2, and -1 gives 7.
    sprite.SetSprite(Format("clan_crest_{0}", (clanIndex % kCrestCount + kCrestCount) % kCrestCount));
}

void DrawName(Label& label, std::string_view name, std::string_view own) {
    constexpr Color kOwnColor{255, 255, 0};
    // An office that nobody holds reads as a dash, not as a blank.
    label.SetText(name.empty() ? std::string("-") : Format("{0}", name));
    // Two empty names are equal, so without the first test the dash would turn yellow for a player
    // with no name to match.
    label.SetColor(!name.empty() && name == own ? kOwnColor : kWhite);
}

}  // namespace crownlane
