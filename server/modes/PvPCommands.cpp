/*
 * Lets players fight for the chairs and leave a message on the one they hold. A fight runs from
 * `StartPvP`, which starts the waiting time, to `EndPvP`, which on a win hands the chair over
 * through `TakeChair` and pays the prize. `ResetAttackTime` ends the wait for rubies. The handlers
 * read the chairs as they stand, since settling them is hooked in once at registration.
 */
#include "server/battle/BattleStarts.h"
#include "server/core/Commands.h"
#include "server/modes/PvPChairs.h"
#include "server/social/ClanWorld.h"
#include "tables/data/RubyPrices.h"

namespace crownlane::server {
namespace {

constexpr int kWinRubies = 20;
constexpr std::int64_t kWinGold = 5'000;

/// Whole characters, as the client's input counts them.
std::string CutToCharacters(std::string text, size_t most) {
    // Counts the bytes that begin a UTF-8 character; the others have the top bits 10. The cut
    // falls where one character too many begins, so none is split: with a limit of 1, a three-byte
    // letter followed by "a" is cut at byte 3.
    size_t characters = 0;
    for (size_t at = 0; at < text.size(); ++at) {
        const bool starts = (static_cast<unsigned char>(text[at]) & 0xC0U) != 0x80U;
        if (starts && characters++ == most) return text.substr(0, at);
    }
    return text;
}

bool CoolingDown(const Call& call) {
    // 0 stands for no wait, both before a first fight and after a paid reset.
    const Moment last = call.account.m_Last.m_PvP;
    return last != 0 && call.now - last < kPvPAttackCoolTime;
}

Reply ChairList(Call& call) {
    Reply reply;
    const ChairHolders holders = HoldersOf(call.world);
    for (int chair = 0; chair < kPvPChairCount; ++chair) {
        // Empty chairs get no row, so each row carries its chair number.
        if (!holders[chair]) continue;
        const Account& holder = *holders[chair];
        const Decks& decks = holder.m_Decks;
        const Belongings& owned = holder.m_Belongings;
        const Progress& progress = holder.m_Progress;
        const Membership clan = MembershipOf(call.world, holder.m_Identity.m_ID, call.now);
        reply.AddRow(chair, holder.m_Identity.m_ID, holder.m_NickName, decks.m_MaxBattleRating, decks.m_Party,
                     holder.Char4Infos(), owned.m_PrincessCostume, owned.m_RovoduvadCostume, decks.m_Pet,
                     owned.m_PetExp, owned.m_Equipment, holder.m_PvPChair.m_Message, clan.m_Level, clan.m_Name,
                     holder.m_PvPChair.m_Since, progress.m_Exp, progress.m_MasterCharIndex, progress.m_MasterGrade);
    }
    return reply;
}

Reply StartPvP(Call& call) {
    Account& account = call.account;
    // Whoever holds a chair can't attack another, so nobody collects several.
    Require(!CoolingDown(call) && account.m_PvPChair.m_Chair < 0);
    const StartedStage& started = BeginBattle(account, BattleMode::kPvP, 0);
    // Set at the start, so a fight that is never ended also brings the wait.
    account.m_Last.m_PvP = call.now;
    return Row("", started.m_StartCount);
}

/// The win is the client's word, as a stage's is; it takes the chair and a small prize.
Reply EndPvP(Call& call, const ChairSchedule& schedule) {
    const StartedStage started = ClaimBattle(call, BattleMode::kPvP, "StageStartCnt");
    const int chair = call.Int("iLevelIndex", 0, kPvPChairCount - 1);
    Account& account = call.account;
    // `TakeChair` would otherwise treat the caller as the loser, mail the earnings and restart the
    // holding.
    Require(account.m_PvPChair.m_Chair != chair);
    const bool won = call.Flag("isWin");
    if (won) {
        TakeChair(call.world, schedule, chair, account.m_Identity.m_ID, call.now);
        account.Grant(Currency::Ruby, kWinRubies);
        account.Earn(kWinGold, LoginReply::kPvP);
    }
    return Row("", started.m_StartCount, won ? 1 : 0, account.Gold(), won ? kWinRubies : 0, account.Rubies());
}

Reply ResetAttackTime(Call& call) {
    // Refused when there is no wait, so rubies are never paid for nothing.
    Require(CoolingDown(call));
    call.account.Pay(Currency::Ruby, kAttackResetPrice);
    call.account.m_Last.m_PvP = 0;
    return Row("", call.account.Rubies());
}

Reply ChangeMessage(Call& call) {
    ChairHolding& holding = call.account.m_PvPChair;
    // The chair named by the client must be the one held now, as a challenger may have taken it
    // since the client last looked.
    Require(holding.m_Chair >= 0 && call.Int("LevelSlotIndex") == holding.m_Chair, "4");
    holding.m_Message = CutToCharacters(call.PlayerText("Message"), kChairMessageLength);
    return Row("", holding.m_Chair);
}

}  // namespace

void AddPvPCommands(Commands& commands, const ChairSchedule& chairs) {
    commands.m_Game["getpvpchairlist"] = ChairList;
    commands.m_Game["startpvp"] = StartPvP;
    // The schedule is captured by value, because the handler outlives this function's argument.
    commands.m_Game["endpvp"] = [chairs](Call& call) { return EndPvP(call, chairs); };
    commands.m_Game["resetpvpattacktime"] = ResetAttackTime;
    commands.m_Game["changepvpmessage"] = ChangeMessage;
    // `HoldersOf` finds the holders by this mark.
    commands.m_Marks.emplace(kChairHeld, ChairHeld);
    commands.m_BeforeEach.emplace_back([chairs](Call& call) { SettleChairs(call, chairs); });
}

}  // namespace crownlane::server
