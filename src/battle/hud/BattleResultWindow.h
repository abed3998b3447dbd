#pragma once

#include <array>
#include <string>

#include "frame/Window.h"

namespace crownlane {

class Heron;
class InGameCharStat;
class ItemSlot;
class SummonStoneSlot;
struct CharInvenData;

/// What the results of a normal stage and of the weekday dungeon share: the outcome, the party's cards counting up
/// the experience, the coins, the drops, the summon stone and the auto-repeat's countdown. Both layouts number these
/// widgets alike from their first GUI id.
class BattleResultWindow : public Window {
public:
    void InitGUI() override;
    /// Gives the party the battle's experience, so it is called once for each reply.
    void OpenWindow() override;
    void CloseWindow() override;
    /// A null unit hides the card.
    void LinkStateWindow(Heron* unit, int card);

    /// The GUI ids of the shared widgets, from the first id of the layout.
    enum Part {
        kVictory = 1,
        kDefeat = 2,
        kFirstCard = 10,
        kVictoryName = 15,
        kFirstItem = 20,
        kCoins = 24,
        kRetry = 30,
        kStageList = 31,
        kStone = 34,
        kCoinFrame = 35,
        kLobby = 36,
        /// Where the repeat toggles go while this result is open.
        kRepeatPlace = 85,
        kDefeatName = 98,
    };

protected:
    BattleResultWindow(std::string layout, int firstId, float repeatSeconds);

    int IdOf(Part part) const { return m_FirstId + part; }
    /// What both outcomes call the battle.
    virtual std::string StageName() const = 0;
    /// Runs after the shared part of the outcome is shown.
    virtual void ShowOwnOutcome() {}
    /// Runs when the countdown ends with the window still open.
    virtual void RepeatIfWanted() = 0;
    virtual void ClickRetryBtn() = 0;
    virtual void ClickStageListBtn() = 0;
    virtual void ClickLobbyBtn() = 0;

    bool m_isClear = false;

private:
    void ShowOutcome();
    void ShowRewards();
    void ProgressAuto();

    const int m_FirstId;
    const float m_RepeatSeconds;
    std::array<InGameCharStat*, 4> m_InGameCharStatSlots{};
    std::array<ItemSlot*, 4> m_ResultObtainItemSlots{};
    SummonStoneSlot* m_DropSummonStoneSlot = nullptr;
};

/// Rewrites the ore and rune piece entries of the current stage's drop list, and credits the tally's drops.
void TakeStageDrops();

/// Presents a hero that a reply brought; its card opens the result when it closes. False when there is none.
bool PresentHero(const CharInvenData& won);

}  // namespace crownlane
