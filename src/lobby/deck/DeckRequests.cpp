/*
 * Builds the two requests that report the party to the server. SendParty sends the present party,
 * its rating and the pet; SendDecks sends the deck strings and the deck's index as well. Both
 * return the routine, which the caller has to start.
 */
#include "lobby/deck/DeckRequests.h"

#include "frame/Main.h"
#include "net/PHPServerLayer.h"
#include "net/UserData.h"
#include "tables/CharacterManager.h"

namespace crownlane {

Routine SendParty() {
    return Main::m_PHPServerLayer->Send("setselectedchar", [](RequestPacket& keys) {
        keys.Add("ChangeSelectedCharString", Main::m_CharacterManager->GetCurSelectedCharString())
            .Add("CurBattleRating", Main::m_UserData->m_UserInfo.m_BattleRating)
            .Add("iSelectedPetIndex", Main::m_UserData->iSelectedPetIndex);
    });
}

Routine SendDecks(DeckPets pets) {
    CharacterManager& roster = *Main::m_CharacterManager;
    const bool savesPets = pets == DeckPets::Saved;
    // Called for its effect of storing the party into the deck; the returned string is not needed
    // yet.
    roster.GetCurDeckString();
    if (savesPets) roster.GetCurPetDeckString();

    return Main::m_PHPServerLayer->Send("changeselectedchar", [&roster, savesPets](RequestPacket& keys) {
        keys.Add("ChangeSelectedCharString", roster.GetCurSelectedCharString()).Add("Deck", roster.GetCurDeckString());
        // With DeckPets::LeftOut both the pet deck and the chosen pet's index are absent from the
        // request.
        if (savesPets) keys.Add("PetDeck", roster.GetCurPetDeckString());
        keys.Add("CurSelectedDeckIndex", roster.m_CurSelectedDeckIndex)
            .Add("CurBattleRating", Main::m_UserData->m_UserInfo.m_BattleRating);
        if (savesPets) keys.Add("iSelectedPetIndex", Main::m_UserData->iSelectedPetIndex);
    });
}

}  // namespace crownlane
