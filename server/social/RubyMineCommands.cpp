/*
 * Runs the clan's ruby mine, whose stock and gauge belong to the clan while level, medals and won
 * rubies belong to the member. Donated medals fill the gauge until the mine opens; members then
 * pay medals to start a run, and a cleared run takes rubies from the shared stock. `Donate` works
 * only without stock and `Start` only with some, so the two phases alternate. `Clear` needs the
 * start that `Start` left in the account.
 */
#include <algorithm>
#include <utility>

#include "server/battle/BattleStarts.h"
#include "server/core/Commands.h"
#include "server/social/ClanModes.h"
#include "tables/data/ClanRules.h"

namespace crownlane::server {
namespace {

constexpr const char* kMineOpen = "5";
constexpr const char* kNoStock = "2";
/// What a cleared run wins, before the stock runs short.
constexpr int kFirstRunRubies = 20;
constexpr int kRubiesPerLevel = 5;

Reply Info(Call& call) {
    Clan& clan = ModeClan(call);
    const ClanMember& member = ModeMember(call, clan);
    return Row("", member.m_MineLevel, member.m_MineMedals, member.m_MineRubies, clan.m_MineStock, clan.m_MineGauge);
}

Reply Donate(Call& call) {
    Clan& clan = ModeClan(call);
    ClanMember& member = ModeMember(call, clan);
    const int medals = call.Int("GibuCnt");
    Require(IsRubyMineDonation(medals));
    // Every check comes before `Pay`, so a refused donation costs nothing.
    Require(clan.m_MineStock <= 0, kMineOpen);
    call.account.Pay(Currency::Medal, medals);
    member.m_MineMedals += medals;
    clan.m_MineGauge += medals;
    const bool opened = clan.m_MineGauge >= kRubyMineGauge;
    if (opened) OpenRubyMine(clan);
    // The gauge is read after a possible opening, so the reply shows what `OpenRubyMine` left of
    // it.
    return Row("", call.account.Balance(Currency::Medal), clan.m_MineGauge, opened ? 1 : 0, member.m_MineMedals);
}

Reply Start(Call& call) {
    Clan& clan = ModeClan(call);
    const ClanMember& member = ModeMember(call, clan);
    // Nothing is reserved for the run. Clan mates may empty the stock before it is cleared.
    Require(clan.m_MineStock > 0, kNoStock);
    call.account.Pay(Currency::Medal, kRubyMineEntryMedals);
    BeginBattle(call.account, BattleMode::kRubyDungeon, member.m_MineLevel);
    return Row("", call.account.Balance(Currency::Medal));
}

/// The client names no start count here, and a stage index that another mode left: the last start decides.
Reply Clear(Call& call) {
    Clan& clan = ModeClan(call);
    ClanMember& member = ModeMember(call, clan);
    const bool cleared = call.Int("isClear", 0, 1) == 1;
    // Taking the start out while reading it uses it up for a lost run too.
    const StartedStage started = std::exchange(call.account.m_StartedStage, {});
    Require(started.m_Floor >= 0 && started.m_Mode == BattleMode::kRubyDungeon);
    int won = 0;
    if (cleared) {
        // The level counts before it rises: level 3 offers 20 + 5 * 3 = 35 rubies, but a stock of
        // 30 gives 30 and ends at 0. An empty stock gives 0, and the level still goes up.
        won = std::min(clan.m_MineStock, kFirstRunRubies + kRubiesPerLevel * member.m_MineLevel);
        clan.m_MineStock -= won;
        member.m_MineRubies += won;
        ++member.m_MineLevel;
        call.account.Grant(Currency::Ruby, won);
    }
    return Row("", call.account.Rubies(), won, member.m_MineRubies, cleared ? 1 : 0, clan.m_MineStock,
               member.m_MineLevel);
}

}  // namespace

void AddRubyMineCommands(Commands& commands) {
    CommandTable& game = commands.m_Game;
    game["getrubydungeoninfo"] = Info;
    game["rubydungeongibu"] = Donate;
    game["startrubydungeon"] = Start;
    game["rubydungeonclear"] = Clear;
}

}  // namespace crownlane::server
