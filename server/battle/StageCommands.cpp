/*
 * Handles a stage from its start to its end, and the saved settings for automatic play.
 * `StartStage` checks that the floor is open, charges tickets or checks the day's elite entries,
 * and rolls the rewards into the account's started stage. `StageClear` takes that record back and
 * pays from it, so the floor, the drops and the elite flags come from the start and not from the
 * client's last message, which only says whether the stage was won.
 */
#include "server/battle/BattleStarts.h"
#include "server/battle/StageRewards.h"
#include "server/core/Commands.h"
#include "server/shop/CardGame.h"
#include "tables/data/GameTableManager.h"
#include "tables/data/StageRules.h"

namespace crownlane::server {
namespace {

constexpr int kLastFloor = kAreaCount * kStagesPerArea - 1;
constexpr int kNothing = -1;

// Returns a reference, so that `PayWinner` can raise the same field that `StartStage` checks.
int& HighestCleared(Account& account, bool isEliteCycle) {
    return isEliteCycle ? account.m_Progress.m_MaxClearEliteStage : account.m_Progress.m_MaxClearNormalStage;
}

Reply StartStage(Call& call) {
    Account& account = call.account;
    const StageStateTable& stage = Found(call.tables.Find_SST_Table(call.Int("StageIndex", 0, kLastFloor)));
    const bool isEliteCycle = call.Flag("isEliteNormalDungeon");
    const bool isEliteBoss = call.Flag("isEliteDungeon");
    // The elite cycle opens only when the last floor of the normal one is cleared.
    Require(!isEliteCycle || account.m_Progress.m_MaxClearNormalStage >= kLastFloor);
    // With floor 4 as the highest cleared, floors up to 5 may be started.
    Require(stage.m_Floor <= HighestCleared(account, isEliteCycle) + 1);

    if (isEliteBoss) {
        // It costs one of the day's entries in place of tickets.
        Require(isEliteCycle && stage.m_MapSubIndex == kBossStage);
        // Only checked here; `StageClear` counts the entry.
        Require(account.m_Today.m_EliteEntries[stage.m_WMTCategory] < kEliteBossEntriesPerDay);
    } else {
        account.Pay(Currency::Ticket, stage.m_NeedTicketCnt);
        FillGiftBox(call, stage.m_NeedTicketCnt);
    }

    // An offer of the card game lasts only until the next stage.
    account.m_Rewards.m_CardGameOffered = false;
    StartedStage& started = account.m_StartedStage;
    // This replaces the whole record, so the flags and the start count have to be set after it.
    started = RollStageRewards(call, stage, StageMonsterLevel(stage.m_iMonsterLevel, isEliteCycle, isEliteBoss));
    started.m_isEliteCycle = isEliteCycle;
    started.m_isEliteBoss = isEliteBoss;
    // Emptied before the reply is built, so the client is shown the same lack of drops that the
    // record holds.
    if (isEliteCycle) started.m_Drops = {};
    started.m_StartCount = ++account.m_Progress.m_StageStartCount;
    return Row("", started.m_StartCount, stage.m_Floor, started.m_Drops, started.m_Coins, started.m_Exp,
               account.Balance(Currency::Ticket), account.m_Rewards.m_GiftBoxGauge);
}

void PayWinner(Call& call, const StartedStage& started, const StageStateTable& stage) {
    PayDrops(call, started, stage);
    if (!started.m_isEliteCycle) call.account.m_Belongings.m_SummonStones.Add(stage.m_DropSummonStoneGrade);
    int& highest = HighestCleared(call.account, started.m_isEliteCycle);
    // Replaying floor 5 with 12 as the highest leaves 12.
    highest = std::max(highest, stage.m_Floor);
}

Reply StageClear(Call& call) {
    Account& account = call.account;
    const StartedStage started = ClaimAndPayRun(call, BattleMode::kStage);
    const StageStateTable& stage = Found(call.tables.Find_SST_Table(started.m_Floor));
    const bool won = call.Flag("isClear");
    if (won) PayWinner(call, started, stage);

    int cardPiece = kNothing;
    // The entry is used up by a loss as well, while the card piece below needs a win.
    if (started.m_isEliteBoss) account.m_Today.m_EliteEntries.Add(stage.m_WMTCategory);
    if (started.m_isEliteBoss && won) {
        cardPiece = Found(call.tables.Find_WMT_Table(stage.m_WMTCategory)).m_DropCardIndex;
        account.m_Belongings.m_CardPieces.Add(cardPiece);
    }

    // The order of the tests matters: `OfferCardGame` is called only for a win in the normal
    // cycle.
    const bool offersCardGame = won && !started.m_isEliteCycle && OfferCardGame(call);
    // No stage gives a whole hero (its kind, unique index, grade and experience).
    return Row("", account.Gold(), account.m_Progress.m_StageStartCount,
               HighestCleared(account, started.m_isEliteCycle), account.m_Belongings.m_SummonStones, 0, kNothing, 0, 0,
               0, offersCardGame ? kCardGameOffer : 0, cardPiece, started.m_isEliteBoss);
}

Reply ChangeAutoState(Call& call) {
    constexpr size_t kLongestSettings = 400;
    const std::string settings = call.PlayerText("AutoState");
    // Text of 400 bytes passes and 401 does not. Empty text passes too, as it has no character
    // outside the list.
    Require(settings.size() <= kLongestSettings && settings.find_first_not_of("0123456789.,;") == std::string::npos);
    // The assignment stores the settings and also supplies the value that is sent back.
    return Row("", call.account.m_AutoSettings = settings);
}

}  // namespace

void AddStageCommands(Commands& commands) {
    commands.m_Game["startstage"] = StartStage;
    commands.m_Game["stageclear"] = StageClear;
    commands.m_Game["changeautostate"] = ChangeAutoState;
}

}  // namespace crownlane::server
