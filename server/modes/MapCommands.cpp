/*
 * Handles three rewards tied to progress on the map: a one-time reward for clearing an elite
 * difficulty, paid sweeps of a cleared normal stage, and story chapters claimed in order. Each
 * handler first checks the account's highest cleared stage, then changes the account and replies
 * with the new balances or counts. What was already claimed is kept in `m_Rewards`, as a flag for
 * each difficulty and as one number for the chapters.
 */
#include "base/Numbers.h"
#include "server/battle/StageRewards.h"
#include "server/core/Commands.h"
#include "tables/data/StageRules.h"
#include "tables/data/TableCells.h"

namespace crownlane::server {
namespace {

// Difficulties count from 0, so the hardest is one less than their number.
constexpr int kHardestDifficulty = kAreaCount / kRegionCount - 1;
// Texts handed to `Require`, so that a refusal tells the two cases apart.
constexpr const char* kNotCleared = "3";
constexpr const char* kAlreadyPaid = "5";

/// The order of a chapter's reward counts.
constexpr std::array kChapterCurrencies{Currency::Gold, Currency::ChestKey, Currency::Ticket, Currency::Ruby};

Reply EliteClearReward(Call& call) {
    const int difficulty = call.Int("level", 0, kHardestDifficulty);
    Rewards& rewards = call.account.m_Rewards;
    // Stages count from 0, hence the + 1. If a difficulty had 100 floors, difficulty 1 would need
    // stage 199.
    Require(call.account.m_Progress.m_MaxClearEliteStage + 1 >= (difficulty + 1) * kFloorsPerDifficulty, kNotCleared);
    Require(rewards.m_EliteClears[difficulty] == 0, kAlreadyPaid);
    rewards.m_EliteClears.Set(difficulty, 1);
    return Row("", ++rewards.m_LevelBonusResets);
}

/// Each run pays what a won battle of the normal cycle would.
Reply StartSotang(Call& call) {
    Account& account = call.account;
    const int runs = call.Int("SotangCnt", 1, kMostSweeps);
    const StageStateTable& stage = Found(call.tables.Find_SST_Table(call.Int("StageIndex")));
    Require(stage.m_Floor <= account.m_Progress.m_MaxClearNormalStage, kNotCleared);
    // All runs are paid for at once, before the first roll.
    account.Pay(Currency::Ruby, runs * kSweepPrice);

    double coins = 0;
    double exp = 0;
    // Keyed by item, so an item that drops in several runs or places gets one entry: 1, 0 and 2
    // pieces become 3.
    std::map<int, int> drops;
    const std::array<int, 4> items = StageDropItems(stage);
    for (int run = 0; run < runs; ++run) {
        const StartedStage won = RollStageRewards(call, stage, stage.m_iMonsterLevel);
        coins += won.m_Coins;
        exp += won.m_Exp;
        for (size_t i = 0; i < items.size(); ++i) {
            if (won.m_Drops[i] > 0) drops[items[i]] += won.m_Drops[i];
        }
    }

    // Converted after the summing, so that fractions of single runs are not lost one by one.
    account.Earn(ToInt(coins), LoginReply::kStage);
    account.AddPartyExp(ToInt(exp), call.tables);
    // Not rolled: each run gives exactly one stone of the stage's grade.
    account.m_Belongings.m_SummonStones.Add(stage.m_DropSummonStoneGrade, runs);
    std::vector<int> dropItems;
    std::vector<int> dropCounts;
    for (const auto& [item, count] : drops) {
        account.m_Belongings.m_Materials.Add(item, count);
        dropItems.push_back(item);
        dropCounts.push_back(count);
    }
    return Row("", stage.m_Floor, ToInt(exp), ToInt(coins), account.Gold(), account.Rubies(),
               account.m_Belongings.m_SummonStones, stage.m_DropSummonStoneGrade, runs, dropItems, dropCounts);
}

/// Chapters are claimed in order, so one number tells which are paid.
Reply GetStoryQuestReward(Call& call) {
    Account& account = call.account;
    int& lastClaimed = account.m_Rewards.m_LastStoryChapter;
    // Takes the first row past the last claimed one, which relies on rows in ascending order.
    // After chapter 4 that is 5; a repeated request for 4 then fails the check below.
    const StoryQuestTable& chapter = Found(call.tables.m_SQT.FindIf(
        [lastClaimed](const StoryQuestTable& candidate) { return candidate.m_Index > lastClaimed; }));
    Require(call.Int("SQTIndex") == chapter.m_Index);
    Require(account.m_Progress.m_MaxClearNormalStage >= chapter.m_NeedClearStageIndex);

    // Counts that can't be read become an empty list: nothing is granted, yet the chapter is
    // marked as claimed. A shorter list pays only the first currencies, so three counts give no
    // rubies.
    const std::vector<int> counts = DotSplit(chapter.m_Rewards).value_or(std::vector<int>());
    for (size_t i = 0; i < std::min(counts.size(), kChapterCurrencies.size()); ++i) {
        account.Grant(kChapterCurrencies[i], counts[i]);
    }
    lastClaimed = chapter.m_Index;
    return Row("", account.Gold(), account.Balance(Currency::ChestKey), account.Balance(Currency::Ticket),
               account.Rubies(), lastClaimed);
}

}  // namespace

void AddMapCommands(Commands& commands) {
    commands.m_Game["eliteclearreward"] = EliteClearReward;
    commands.m_Game["startsotang"] = StartSotang;
    commands.m_Game["getstoryquestreward"] = GetStoryQuestReward;
}

}  // namespace crownlane::server
