/*
 * Lets the player arrange the party from the list of heroes at the inn. The selected hero's unique
 * index ties the parts together: a press on a list cell or a party slot sets it, and each slot's
 * change button then acts on it. Changes go into the shared CharacterManager at once, while a flag
 * remembers that the server has yet to be told. Closing the window sends them, and choosing a
 * preset also starts a request before it loads the new deck.
 */
#include "lobby/inn/INNWindowManager.h"

#include "engine/widgets/Label.h"
#include "engine/widgets/Toggle.h"
#include "frame/Main.h"
#include "frame/MessageBoxManager.h"
#include "frame/OptionWindow.h"
#include "frame/ShowText.h"
#include "growth/SellCharWindow.h"
#include "lobby/deck/DeckRequests.h"
#include "lobby/hub/LobbyWindowManager.h"
#include "lobby/inn/StoreHouseWindow.h"
#include "lobby/party/LobbyCharSlot.h"
#include "net/UserData.h"
#include "social/boards/DeckNoticeWindow.h"
#include "tables/CharacterManager.h"
#include "tables/data/InnRules.h"

namespace crownlane {
namespace {

constexpr int kDetailsId = 9809;
constexpr int kFirstPartySlotId = 9810;
constexpr int kSellId = 9826;
constexpr int kExpandId = 9829;
constexpr int kStoreHouseId = 9840;
constexpr int kDeckBoardId = 9841;
constexpr int kPostDeckId = 9842;
constexpr int kFirstPresetId = 9870;
constexpr int kListId = 9890;
constexpr int kHeroCountId = 31500;
constexpr int kRatingId = 31501;

// The look of a slot's change button, which SetCurSelectedCharUniqueIndex picks for each slot.
struct ChangeFace {
    int m_Text;
    std::string_view m_Background;
};

constexpr ChangeFace kSwapFace{Text::PartySlotSwap, "button_confirm"};
constexpr ChangeFace kPlaceFace{Text::PartySlotPlace, "button_primary"};
constexpr ChangeFace kCurrentFace{Text::PartySlotCurrent, "button_disabled"};

// Each slot's node must have a "Change" child with a button, as the result is dereferenced without
// a test.
Button& ChangeButton(const LobbyCharSlot& slot) { return *slot.GetNode().Find("Change")->Get<Button>(); }

// False for an empty slot whatever the index, kEmptySlot included.
bool Holds(const LobbyCharSlot& slot, int uniqueIndex) {
    return slot.m_pCharInvenData && slot.m_pCharInvenData->m_UniqueIndex == uniqueIndex;
}

}  // namespace

void INNWindowManager::InitGUI() {
    InitBrowser(kListId, kDetailsId, InnCharListSlotOpenType::Inven, IsAtInn);
    for (int index = 0; index < kPartySize; ++index) {
        LobbyCharSlot& slot = FindNode(kFirstPartySlotId + index).Add<LobbyCharSlot>();
        slot.m_CharSlotIndex = index;
        slot.m_OnClick = [this](LobbyCharSlot& pressed) { ClickPartySlot(pressed); };
        slot.m_OnChange = [this](LobbyCharSlot& pressed) { ClickChangeCharBtn(pressed); };
        m_CurCharSlot[index] = &slot;
    }
    for (int preset = 0; preset < kPresetCount; ++preset) {
        Bind(kFirstPresetId + preset, [this, preset] { ClickDeck(preset); });
    }
    Bind(kExpandId, &INNWindowManager::ClickAddInvenSlot);
    Bind(kStoreHouseId, &INNWindowManager::ClickStoreHouse);
    Bind(kSellId, &INNWindowManager::ClickSellHero);
    Bind(kDeckBoardId, &INNWindowManager::ClickShowRecomDeck);
    Bind(kPostDeckId, &INNWindowManager::ClickDeckRecom);
}

void INNWindowManager::ClickShowRecomDeck() { Main::m_DeckNoticeWindow->OpenWindow(); }

void INNWindowManager::ClickDeckRecom() { Main::m_DeckMessageWindow->OpenWindow(); }

void INNWindowManager::OpenWindow() {
    m_ClickSortBtn = true;
    // No hero is selected yet. The buttons come back when the list presses its first hero, and
    // stay hidden if it has none.
    for (const LobbyCharSlot* slot : m_CurCharSlot) ChangeButton(*slot).SetActive(false);
    Window::OpenWindow();
    Main::m_OptionWindow->ShowTutorialTalk(TutorialType::INN);
    // The inn shows the party as it was saved last; a preset replaces it only when the player picks one.
    for (int preset = 0; preset < kPresetCount; ++preset) Find<Toggle>(kFirstPresetId + preset).SetOn(false);
    // The slots must be filled before the list is built, because the list presses its first hero
    // and the change buttons are then chosen by comparing that hero with those in the slots.
    UpdateCharSlot();
    UpdateCharList();
}

void INNWindowManager::CloseWindow() {
    Main::m_OptionWindow->SaveAutoToggles();
    isChangeCharExistChange();
    Main::m_LobbyWindowManager->UpdateCharStateWindow();
    Window::CloseWindow();
}

void INNWindowManager::UpdateCharList() {
    // A hero who was sold or used up can be neither shown nor placed.
    const HeroPtr& shown = m_pCharInfoCharInvenData;
    if (shown && !Main::m_CharacterManager->FindInvenChar(shown->m_UniqueIndex)) {
        SetCurSelectedCharUniqueIndex(kEmptySlot);
        // The reference above names this same member, so it is null from here on. The flag set
        // next makes the rebuilt list select its first hero instead.
        UpdateCharInfo(nullptr);
        m_ClickSortBtn = true;
    }
    HeroBrowserWindow::UpdateCharList();
    UpdateHeroCount();
}

void INNWindowManager::UpdateHeroCount() {
    const int capacity = kBaseInnCapacity + Main::m_UserData->m_AddInnSlot;
    Find<Label>(kHeroCountId).SetText(Format("{0} / {1}", Main::m_CharacterManager->m_CharInven.size(), capacity));
}

void INNWindowManager::UpdateCharSlot() {
    CharacterManager& roster = *Main::m_CharacterManager;
    for (LobbyCharSlot* slot : m_CurCharSlot) slot->SetData(roster.GetCharacter(slot->m_CharSlotIndex));
    roster.UpdateMyBattleRating();
    Find<Label>(kRatingId).SetText(Format("{0:N0}", Main::m_UserData->m_UserInfo.m_BattleRating));
    // Comes last, so that the cells are drawn again after the party and its rating have been
    // updated.
    RedrawList();
}

void INNWindowManager::UnFocusAllSlot() {
    HeroBrowserWindow::UnFocusAllSlot();
    for (const LobbyCharSlot* slot : m_CurCharSlot) slot->m_FocusObj->SetActive(false);
}

// The hero must not be null, since its index is read at once.
void INNWindowManager::SelectHero(const HeroPtr& hero) {
    SetCurSelectedCharUniqueIndex(hero->m_UniqueIndex);
    UpdateCharInfo(hero);
}

// If the hero stands in slot 2, that slot gets the current face and the others the swap face. If
// the hero is not in the party, every slot offers to place it. With kEmptySlot all the buttons are
// hidden.
void INNWindowManager::SetCurSelectedCharUniqueIndex(int uniqueIndex) {
    m_CurSelectedCharUniqueIndex = uniqueIndex;
    const bool isInParty = Main::m_CharacterManager->isExistSelectedChar(uniqueIndex);
    for (const LobbyCharSlot* slot : m_CurCharSlot) {
        const ChangeFace& face = Holds(*slot, uniqueIndex) ? kCurrentFace : isInParty ? kSwapFace : kPlaceFace;
        Button& button = ChangeButton(*slot);
        button.SetActive(uniqueIndex != kEmptySlot);
        button.SetCaption(FormatText(face.m_Text));
        button.SetBackground(face.m_Background);
    }
}

void INNWindowManager::ClickPartySlot(LobbyCharSlot& slot) {
    UnFocusAllSlot();
    // An empty slot clears the focus but leaves the selection and the details as they were.
    if (!slot.m_pCharInvenData) return;
    SelectHero(slot.m_pCharInvenData);
    slot.m_FocusObj->SetActive(true);
}

void INNWindowManager::ClickChangeCharBtn(LobbyCharSlot& slot) {
    if (m_CurSelectedCharUniqueIndex != kEmptySlot) {
        // A press on the slot that already holds the selected hero clears the selection first, so
        // the lookup below is made with kEmptySlot and not with that hero.
        if (Holds(slot, m_CurSelectedCharUniqueIndex)) SetCurSelectedCharUniqueIndex(kEmptySlot);
        CharacterManager& roster = *Main::m_CharacterManager;
        roster.SetCharacterEx(slot.m_CharSlotIndex, roster.FindInvenChar(m_CurSelectedCharUniqueIndex), true);
        m_isChangeData = true;
    }
    // A selection that is due at the next build of the list must not replace the one made here.
    m_ClickSortBtn = false;
    UpdateCharList();
    ClickPartySlot(slot);
    // ClickPartySlot returns early for an empty slot, after taking all focus away, so the pressed
    // slot is marked here in that case too.
    slot.m_FocusObj->SetActive(true);
}

void INNWindowManager::ClickDeck(int preset) {
    m_isChangeData = true;
    // Started before LoadPreset replaces the deck. The flag set above stays raised, so closing the
    // window sends the decks once more, with the preset loaded.
    Start(REQ_ChangeSelectedChar());
    LoadPreset(kFirstPresetDeck + preset);
    // The selection is the same, but the party around it has changed, so the change buttons need
    // new faces.
    SetCurSelectedCharUniqueIndex(m_CurSelectedCharUniqueIndex);
}

void INNWindowManager::LoadPreset(int deck) {
    Main::m_CharacterManager->m_CurSelectedDeckIndex = m_LastShowDeck = deck;
    Main::m_CharacterManager->LoadDeckSetting(deck);
    FocusCurDeckToggle();
}

void INNWindowManager::FocusCurDeckToggle() {
    // Turns the deck's index back into a button's id: the preset at position 2 has the id 9872. It
    // holds only for decks from kFirstPresetDeck on.
    Find<Toggle>(kFirstPresetId + m_LastShowDeck - kFirstPresetDeck).SetOn(true);
}

void INNWindowManager::isChangeCharExistChange() {
    // Reads and clears the flag in one step, so closing again without a new change sends nothing.
    if (std::exchange(m_isChangeData, false)) Start(REQ_ChangeSelectedChar());
}

Routine INNWindowManager::REQ_ChangeSelectedChar() { return SendDecks(DeckPets::LeftOut); }

void INNWindowManager::ClickStoreHouse() { Main::m_StoreHouseWindow->OpenWindow(); }

void INNWindowManager::ClickSellHero() { Main::m_SellCharWindow->OpenWindow(); }

// Only asks the question: no rubies are spent and no slots are added here. The limit is tested
// before the price is worked out, so a price is computed only for an expansion that is still
// allowed.
void INNWindowManager::ClickAddInvenSlot() {
    const UserData& user = *Main::m_UserData;
    if (user.m_AddInnSlot >= kMaxInnExpansions) return ShowText(Text::InnFullyExpanded);
    const int price = InnExpansionPrice(user.m_AddInnSlot);
    if (!user.m_JewelController.isEnoughValue(price)) return ShowText(Text::ExpandInnNeedsRubies, price);
    Main::m_MessageBoxManager->Add_Message(GameMessageType::ExpandINN, FormatText(Text::AskExpandInn, price));
}

}  // namespace crownlane
