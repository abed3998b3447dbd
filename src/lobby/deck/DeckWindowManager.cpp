/*
 * Lets the player put a party together for a stage. OpenWindow sets the stage and loads the deck
 * kept for that mode, and UpdateWindow draws everything from it. The party itself lives in
 * CharacterManager; this window keeps the slot to be filled in m_iEmptySlotIndex. Clicks change
 * the party, set m_isChangeData and redraw the slots. The change is sent once, by
 * isChangeCharExistChange, when the window closes or the sweep window opens.
 */
#include "lobby/deck/DeckWindowManager.h"

#include <algorithm>

#include "battle/field/BattleManager.h"
#include "battle/unit/Heron.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Toggle.h"
#include "frame/Main.h"
#include "frame/OptionWindow.h"
#include "frame/ShowText.h"
#include "lobby/deck/DeckIds.h"
#include "lobby/deck/DeckPetPicker.h"
#include "lobby/deck/DeckRequests.h"
#include "lobby/heroes/HeroList.h"
#include "lobby/heroes/InnCharListSlot.h"
#include "lobby/hub/LobbyWindowManager.h"
#include "lobby/party/LobbyCharSlot.h"
#include "modes/map/SotangResultWindow.h"
#include "net/UserData.h"
#include "protocol/ReplyPacket.h"
#include "tables/CharacterManager.h"

namespace crownlane {

void DeckWindowManager::InitGUI() {
    Node& samples = GetNode().AddChild("Samples", false);
    for (int slot = 0; slot < kPartySize; ++slot) {
        m_AllyCharSlot[slot] = &FindNode(DeckId::kFirstAlly + slot).Add<LobbyCharSlot>();
        // ClickDeckChar and ChooseSlot tell the slots apart by this index, so it must match the
        // place in the party.
        m_AllyCharSlot[slot]->m_CharSlotIndex = slot;
        m_AllyCharSlot[slot]->m_OnClick = [this](LobbyCharSlot& pressed) { ClickDeckChar(pressed); };
        m_EnemyCharSlot[slot] = &FindNode(DeckId::kFirstEnemy + slot).Add<LobbyCharSlot>();
        // One sample hero unit for each party slot. UpdateAllySlot fills it and links it to the
        // sweep's result window.
        m_Herons[slot] = &samples.AddChild("Sample").Add<Heron>();
        m_Herons[slot]->m_isSample = true;
    }
    m_pInnCharListSlot = &FindNode(DeckId::kDropCard).Add<InnCharListSlot>();
    // A press in the picker counts as a change, so the pet is saved together with the party.
    m_PetPicker = &GetNode().Add<DeckPetPicker>([this] { m_isChangeData = true; });
    m_PetPicker->InitGUI();

    const auto pick = [this](const HeroPtr& hero) { ClickInvenChar(hero->m_UniqueIndex); };
    m_List = &FindNode(DeckId::kHeroList).Add<HeroList>(InnCharListSlotOpenType::DeckCharList, pick);
    // With no slot open, heroes outside the party are masked, matching ClickInvenChar, which
    // ignores presses then. The function runs later and reads the slot index of that moment.
    m_List->m_IsMasked = [this](const CharInvenData& hero) {
        return m_iEmptySlotIndex == kEmptySlot && !Main::m_CharacterManager->isExistSelectedChar(hero.m_UniqueIndex);
    };
    m_Query.BindButtons(*this, [this] { UpdateCharList(); });

    for (int preset = 0; preset < kPresetCount; ++preset) {
        Bind(DeckId::kFirstPreset + preset, [this, preset] { ClickDeck(preset); });
    }
    Bind(DeckId::kEnter, &DeckWindowManager::ClickEnterStage);
    Bind(DeckId::kEliteReset, &DeckWindowManager::ClickEliteResetBtn);
    Bind(DeckId::kSweep, &DeckWindowManager::ClickSotang);
}

void DeckWindowManager::OpenWindow(const StageStateTable& stage, std::string_view title, StageType type, int subIndex) {
    m_pSST = &stage;
    m_StageType = type;
    // The deck must be loaded before the request and the drawing below, as both read the party
    // from CharacterManager.
    Main::m_CharacterManager->LoadDeckStageTypeAndSubType(type, subIndex);
    Start(REQ_SetSelectedChar());
    Find<Label>(DeckId::kTitle).SetText(title);
    for (int preset = 0; preset < kPresetCount; ++preset) Find<Toggle>(DeckId::kFirstPreset + preset).SetOn(false);
    UpdateWindow();
    Window::OpenWindow();

    // Normal stages keep their item drop counts. For the other modes both the server's and the
    // client's are cleared, so none remain from an earlier stage.
    if (type == StageType::Normal) return;
    std::ranges::fill(Main::m_BattleManager->m_ServerStageStartInfo.m_ItemDropCnt, 0);
    std::ranges::fill(Main::m_BattleManager->m_ClientStageStartInfo.m_ItemDropCnt, 0);
}

void DeckWindowManager::CloseWindow() {
    Main::m_OptionWindow->SaveAutoToggles();
    // Runs even when the window is not visible, so a pending change is still sent; only the
    // closing itself depends on visibility.
    isChangeCharExistChange();
    Main::m_LobbyWindowManager->UpdateCharStateWindow();
    if (m_isVisible) Window::CloseWindow();
}

// The order matters. The free slot must be known before the hero list is masked, and UpdateBtns
// must look up the area before UpdateDropCharCard reads it. UpdateAllySlot writes the multiples
// with the former enemies, and UpdateEnemySlot then writes them again with the new ones.
void DeckWindowManager::UpdateWindow() {
    UpdateAllySlot();
    FindEmptySlot();
    UpdateEnemySlot();
    UpdateMap();
    UpdateBtns();
    UpdateDropCharCard();
    UpdateCharList();
    m_PetPicker->UpdatePetImage();
}

void DeckWindowManager::UpdateAllySlot() {
    CharacterManager& roster = *Main::m_CharacterManager;
    for (int slot = 0; slot < kPartySize; ++slot) {
        const HeroPtr hero = roster.GetCharacter(slot);
        m_AllyCharSlot[slot]->SetData(hero);
        if (hero) m_Herons[slot]->InitSimple(hero, true, 0, false);
        // An empty slot is linked to null, since its sample still holds the hero who was there
        // before.
        Main::m_SotangResultWindow->LinkStateWindow(hero ? m_Herons[slot] : nullptr, slot);
    }
    // Recomputed before the label reads it from the user's data.
    roster.UpdateMyBattleRating();
    Find<Label>(DeckId::kBattleRating)
        .SetText(Format("{0} {1:N0}", FormatText(Text::BattleRating), Main::m_UserData->m_UserInfo.m_BattleRating));
    UpdateElementMultipleLabel();
    m_List->Refresh();
}

void DeckWindowManager::UpdateCharList() {
    Main::m_LobbyWindowManager->UpdateHeroCntLabel();
    m_List->SetHeroes(m_Query.Select(Main::m_CharacterManager->m_CharInven, IsAtInn));
    // A new sorting or filter starts at the top. UpdateAllySlot only refreshes the list, so its
    // place is kept while heroes are picked.
    m_List->ScrollToStart();
}

void DeckWindowManager::FindEmptySlot() {
    const Party& party = Main::m_CharacterManager->m_MYChars;
    const auto empty = std::ranges::find(party, nullptr);
    // Takes the first gap: with slots 0 and 1 filled and 2 empty it chooses 2. In a full party it
    // chooses kEmptySlot, which stands for no open slot.
    ChooseSlot(empty == party.end() ? kEmptySlot : static_cast<int>(empty - party.begin()));
}

void DeckWindowManager::ChooseSlot(int slot) {
    m_iEmptySlotIndex = slot;
    for (LobbyCharSlot* ally : m_AllyCharSlot) ally->m_FocusObj->SetActive(ally->m_CharSlotIndex == slot);
    // The mask depends on the slot index, so the list is refreshed after each choice.
    UpdateCharListMask();
}

void DeckWindowManager::UpdateCharListMask() { m_List->Refresh(); }

void DeckWindowManager::ClickInvenChar(int uniqueIndex) {
    // A full party takes nobody; a hero has to be removed first.
    if (m_iEmptySlotIndex == kEmptySlot) return;
    CharacterManager& roster = *Main::m_CharacterManager;
    roster.SetCharacter(m_iEmptySlotIndex, roster.FindInvenChar(uniqueIndex), true);
    m_isChangeData = true;
    UpdateAllySlot();
    // Moves on to the next gap, so the party can be filled by one press after another.
    FindEmptySlot();
}

void DeckWindowManager::ClickDeckChar(const LobbyCharSlot& slot) {
    m_isChangeData = true;
    Main::m_CharacterManager->SetCharacter(slot.m_CharSlotIndex, nullptr, true);
    UpdateAllySlot();
    // Chooses the slot just emptied, not the first gap, so the next hero picked goes into that
    // very place.
    ChooseSlot(slot.m_CharSlotIndex);
}

void DeckWindowManager::ClickDeck(int preset) {
    m_isChangeData = true;
    Main::m_CharacterManager->LoadDeckSetting(kFirstPresetDeck + preset);
    UpdateAllySlot();
    FindEmptySlot();
    // The pet display is redrawn here too, because a preset can bring its own pet.
    m_PetPicker->UpdatePetImage();
}

void DeckWindowManager::isChangeCharExistChange() {
    // Reads and clears the mark in one step. If the sweep window has already caused a save,
    // closing this window without a further change sends nothing.
    if (std::exchange(m_isChangeData, false)) Start(REQ_ChangeSelectedChar());
}

Routine DeckWindowManager::REQ_SetSelectedChar() { return SendParty(); }

Routine DeckWindowManager::REQ_ChangeSelectedChar() { return SendDecks(DeckPets::Saved); }

void DeckWindowManager::RES_ChangeSelectedChar(const ReplyPacket& reply) {
    if (reply.m_Result == kResultFailed) ShowText("");
}

}  // namespace crownlane
