#pragma once

#include <array>

#include "lobby/inn/HeroBrowserWindow.h"

namespace crownlane {

class LobbyCharSlot;
class SkillLevelUpSlot;
struct ReplyPacket;

/// The inn: the roster, the sixteen preset parties, and the requests that change one hero.
class INNWindowManager : public HeroBrowserWindow {
public:
    INNWindowManager() : HeroBrowserWindow("InnWindow") {}

    void InitGUI() override;
    /// Loads the preset that was shown last into the party.
    void OpenWindow() override;
    void CloseWindow() override;
    void UpdateCharList() override;
    /// Draws the party again, and rates it.
    void UpdateCharSlot();
    void UnFocusAllSlot() override;

    void SetCurSelectedCharUniqueIndex(int uniqueIndex);
    /// Puts the selected hero into that slot, or takes it out if it stands there.
    void ClickChangeCharBtn(LobbyCharSlot& slot);
    /// Presets count from 0.
    void ClickDeck(int preset);
    /// The board of the decks that players recommend.
    void ClickShowRecomDeck();
    /// Posts the party to that board.
    void ClickDeckRecom();
    /// Sends a pending change of the party. Call it before a request that uses heroes up.
    void isChangeCharExistChange();
    Routine REQ_ChangeSelectedChar();
    void ClickAddInvenSlot();
    void ClickStoreHouse();
    void ClickSellHero();

    // In InnRequests.cpp. The three requests about passives are dropped while the connection is busy.
    Routine REQ_ExpandInn();
    Routine REQ_setcharlock(int lock, int uniqueIndex);
    /// `CharInvenData::kStored` into the storehouse, `kLocked` back to the inn.
    Routine REQ_setcharstore(int lock, int uniqueIndex);
    /// For the hero in the inn's detail panel.
    Routine REQ_skilllevelup(const SkillLevelUpSlot& step);
    Routine REQ_passiveopen(HeroPtr hero);
    Routine REQ_passivereset(HeroPtr hero, int cardIndex, int pieces);
    Routine REQ_passiverubyreset(HeroPtr hero, int cardIndex, int pieces);
    void RES_ExpandInn(const ReplyPacket& reply);
    void RES_setcharlock(const ReplyPacket& reply);
    void RES_setcharstore(const ReplyPacket& reply);
    void RES_skilllevelup(const ReplyPacket& reply);
    void RES_passiveopen(const ReplyPacket& reply);
    void RES_passivereset(const ReplyPacket& reply);
    void RES_passiverubyreset(const ReplyPacket& reply);

    int m_CurSelectedCharUniqueIndex = kEmptySlot;

private:
    void SelectHero(const HeroPtr& hero) override;
    void ClickPartySlot(LobbyCharSlot& slot);
    void LoadPreset(int deck);
    void FocusCurDeckToggle();
    void UpdateHeroCount();
    void RedrawHero();
    void SetPassive(int uniqueIndex, int passiveIndex);

    std::array<LobbyCharSlot*, kPartySize> m_CurCharSlot{};
    int m_LastShowDeck = kFirstPresetDeck;
    bool m_isChangeData = false;
};

}  // namespace crownlane
