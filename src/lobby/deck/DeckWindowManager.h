#pragma once

#include <array>
#include <map>
#include <string_view>

#include "frame/Window.h"
#include "lobby/deck/DeckMode.h"
#include "lobby/heroes/HeroQuery.h"
#include "net/FriendData.h"
#include "tables/data/StageRecords.h"
#include "tables/data/StageType.h"

namespace crownlane {

class DeckPetPicker;
class HeroList;
class Heron;
class InnCharListSlot;
class LobbyCharSlot;
class LogBridgeCharSlot;
class NewPVPCharSlot;
struct ReplyPacket;

/// The way into every battle: it shows a mode's deck and its enemies, lets the player change the deck, and saves it.
class DeckWindowManager : public Window {
public:
    DeckWindowManager() : Window("DeckWindow") {}

    void InitGUI() override;
    /// Shows the party and makes the mode's deck the one that a save stores it into. For a normal stage, set the elite
    /// flags first; `subIndex` is its area.
    void OpenWindow(const StageStateTable& stage, std::string_view title, StageType type, int subIndex);
    /// Also runs as each battle is set up, open or not.
    void CloseWindow() override;
    void UpdateWindow();
    /// Each mode fills its entry in its `Install`.
    DeckMode& Mode(StageType type) { return m_Modes[type]; }
    /// The presets are always on show beside the party, so there is no view to switch.
    void ClickDeckSettingMode() {}
    void ShowDeckRoot() {}
    void ShowNormalRoot() {}

    // The party.
    void UpdateAllySlot();
    void UpdateCharList();
    /// While the party is full, the list dims those who are not in it.
    void UpdateCharListMask();
    void ClickInvenChar(int uniqueIndex);
    void ClickDeckChar(const LobbyCharSlot& slot);
    /// Presets count from 0.
    void ClickDeck(int preset);
    /// Saves the decks if the party or the pet was changed.
    void isChangeCharExistChange();
    Routine REQ_SetSelectedChar();
    Routine REQ_ChangeSelectedChar();
    void RES_SetSelectedChar(const ReplyPacket& reply) { RES_ChangeSelectedChar(reply); }
    void RES_ChangeSelectedChar(const ReplyPacket& reply);

    // Entering, in DeckWindowBattle.cpp.
    void ClickEnterStage();
    void ClickSotang();
    void UpdateBtns();
    /// The mean element multiples of the party against the enemies shown, and theirs against it.
    float GetCurAttackElementMultiple() const;
    float GetCurDefenceElementMultiple() const;
    void ClickEliteResetBtn();
    /// The Yes of the reset's box.
    void ClickEliteResetOK();
    Routine REQ_resetelitedungeon();
    void RES_resetelitedungeon(const ReplyPacket& reply);

    /// The stage being prepared. Its opener keeps the record alive.
    const StageStateTable* m_pSST = nullptr;
    StageType m_StageType = StageType::Normal;
    /// Set by the raid window before it opens this one.
    const RaidBossTable* m_pRaidBossTable = nullptr;
    /// The chair card, or the bridge's enemy card, that opened this window; its opener keeps it alive.
    NewPVPCharSlot* m_pNewPVPCharSlot = nullptr;
    LogBridgeCharSlot* m_pLogBridgeCharSlot = nullptr;
    /// The Logbridge: the attacked enemy's heroes, once they have arrived; the cells show them at once.
    void SetLogBridgeEnemies(const Party& enemies);

private:
    using Window::OpenWindow;

    void FindEmptySlot();
    void ChooseSlot(int slot);

    // The coming battle, in DeckWindowBattle.cpp.
    bool IsEliteCycle() const;
    bool IsEliteBoss() const;
    bool IsOutOfEntries() const;
    Party GatherEnemies() const;
    void UpdateEnemySlot();
    void UpdateEnemyPvP();
    void UpdateElementMultipleLabel();
    void UpdateMap();
    void UpdateDropCharCard();

    std::map<StageType, DeckMode> m_Modes;
    const WorldMapTable* m_pWMT = nullptr;
    Party m_Enemies;
    Party m_LogBridgeEnemies;
    /// Where the next hero picked from the list goes, or `kEmptySlot`.
    int m_iEmptySlotIndex = kEmptySlot;
    bool m_isChangeData = false;
    HeroQuery m_Query;

    std::array<LobbyCharSlot*, kPartySize> m_AllyCharSlot{};
    std::array<LobbyCharSlot*, kPartySize> m_EnemyCharSlot{};
    /// The party as units that never fight, for the stat cards of the sweep's result.
    std::array<Heron*, kPartySize> m_Herons{};
    HeroList* m_List = nullptr;
    DeckPetPicker* m_PetPicker = nullptr;
    InnCharListSlot* m_pInnCharListSlot = nullptr;
};

}  // namespace crownlane
