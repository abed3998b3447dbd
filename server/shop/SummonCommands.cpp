#include <array>

#include "server/core/Commands.h"
#include "server/tables/HeroKind.h"
#include "tables/data/GrowthRules.h"
#include "tables/data/SummonRules.h"

namespace crownlane::server {
namespace {

constexpr int kSeventhGrade = 7;

/// The chances in percent of the grades 1 to 7.
using Odds = std::array<int, kSeventhGrade>;

constexpr std::array<Odds, kSpecialSummonGrade> kStoneOdds{{
    {60, 34, 6, 0, 0, 0, 0},
    {0, 60, 34, 6, 0, 0, 0},
    {0, 0, 65, 30, 5, 0, 0},
    {0, 0, 0, 70, 26, 4, 0},
    {0, 0, 0, 0, 75, 22, 3},
}};
constexpr Odds kSpecialOdds{0, 0, 0, 62, 28, 9, 1};
constexpr Odds kElementOdds{0, 0, 0, 0, 64, 30, 6};

int DrawGrade(const Odds& odds, Random& random) {
    int roll = random.Range(0, 100);
    int grade = 1;
    while (grade < kSeventhGrade && (roll -= odds[grade - 1]) >= 0) ++grade;
    return grade;
}

/// Not every element has a kind at every grade: then one born lower stands in.
const CharTable& DrawKind(Call& call, int grade, int element) {
    if (element == kAnyElement) return call.RandomKind(grade);
    std::vector<const CharTable*> kinds;
    for (; kinds.empty() && grade > 0; --grade) {
        for (const CharTable& kind : call.tables.m_CHT) {
            if (kind.IsHero() && kind.m_DefaultGrade == grade && kind.m_Elements == element) kinds.push_back(&kind);
        }
    }
    Require(!kinds.empty());
    return *call.random.Pick(kinds);
}

const Hero& SummonHero(Call& call, int grade, int element = kAnyElement) {
    Require(call.account.FreeHeroSlots() > 0);
    Hero& hero = call.GrantHero(DrawKind(call, grade, element), grade);
    // A summon's reply has no room for options, so the client would not know of any.
    hero.RollOptions(0, call.tables, call.random);
    return hero;
}

const Hero& SummonByStone(Call& call, int stone) { return SummonHero(call, DrawGrade(kStoneOdds[stone], call.random)); }

/// Spends that many of the stones that the request names.
const SummonStoneTable& TakeStones(Call& call, int count) {
    const int stone = call.Int("SummonGrade", 0, kSpecialSummonGrade - 1);
    call.account.m_Belongings.m_SummonStones.Take(stone, count);
    return Found(call.tables.Find_SUT_Table(stone));
}

/// Refuses when no timed summon exists.
int SecondsLeft(const Call& call) {
    const Summoning& summoning = call.account.m_Summoning;
    const SummonStoneTable& stone = Found(call.tables.Find_SUT_Table(summoning.m_Stone));
    return std::max(0, stone.m_SummonTimeSecond - call.SecondsSince(summoning.m_StartedAt));
}

Reply StartSummon(Call& call) {
    Summoning& summoning = call.account.m_Summoning;
    Require(summoning.m_Stone == kNoStone && call.account.FreeHeroSlots() > 0);
    summoning.m_Stone = TakeStones(call, 1).m_iIndex;
    summoning.m_StartedAt = call.now;
    return Row("", summoning.m_StartedAt, summoning.m_Stone, call.account.m_Belongings.m_SummonStones);
}

Reply SkipSummon(Call& call) {
    call.account.Pay(Currency::Gold, SkipSummonPrice(SecondsLeft(call)));
    call.account.m_Summoning.m_StartedAt = 0;
    return Row("", "", call.account.Gold());
}

Reply CollectSummon(Call& call) {
    // The client's copy of the clock is set in whole seconds, and may be off by that much.
    constexpr int kClockSlack = 1;
    Require(SecondsLeft(call) <= kClockSlack);
    const Hero& hero = SummonByStone(call, std::exchange(call.account.m_Summoning.m_Stone, kNoStone));
    return Row("", hero.m_CharIndex, hero.m_UniqueIndex, hero.m_Grade);
}

const Hero& SummonForGold(Call& call) {
    const SummonStoneTable& stone = TakeStones(call, 1);
    call.account.Pay(Currency::Gold, InstantSummonPrice(stone));
    return SummonByStone(call, stone.m_iIndex);
}

/// Each summon of any element fills the gauge by one. The one that fills it is of grade 7, and empties it.
const Hero& SummonForRubies(Call& call) {
    const int element = call.Int("ElementType", kAnyElement, kSummonElementCount - 1);
    call.account.Pay(Currency::Ruby, SpecialSummonPrice(element));
    if (element != kAnyElement) return SummonHero(call, DrawGrade(kElementOdds, call.random), element);

    int& gauge = call.account.m_Summoning.m_SeventhGradeGauge;
    gauge = (gauge + 1) % kFullSeventhGradeGauge;
    return SummonHero(call, gauge == 0 ? kSeventhGrade : DrawGrade(kSpecialOdds, call.random));
}

Reply InstantSummon(Call& call) {
    const Hero& hero = call.Int("SummonGrade") == kSpecialSummonGrade ? SummonForRubies(call) : SummonForGold(call);
    const Account& account = call.account;
    return Row("", hero.m_CharIndex, hero.m_UniqueIndex, hero.m_Grade, account.Gold(),
               account.m_Belongings.m_SummonStones, account.Rubies(), account.m_Summoning.m_SeventhGradeGauge);
}

void SellNewHero(Call& call, int uniqueIndex) {
    const Hero hero = call.account.ConsumeHero(uniqueIndex);
    call.account.Grant(Currency::Gold, HeroSaleGold(call.tables, hero.m_Grade, hero.m_Exp, 0));
    call.account.Grant(Currency::Ruby, HeroSaleRubies(KindOf(call, hero)));
}

/// Only the heroes that are summoned are paid for. Those sold on the spot are not listed.
Reply InstantSummonAll(Call& call) {
    Account& account = call.account;
    const int count = call.Int("SummonCnt", 1, account.FreeHeroSlots());
    const bool sellsLowGrades = call.Flag("3GradeAutoSell");
    const SummonStoneTable& stone = TakeStones(call, count);
    account.Pay(Currency::Gold, SummonAllPrice(stone, count));

    std::vector<Hero> kept;
    for (int i = 0; i < count; ++i) {
        const Hero& hero = SummonByStone(call, stone.m_iIndex);
        if (sellsLowGrades && hero.m_Grade <= kSummonAllSellGrade) {
            SellNewHero(call, hero.m_UniqueIndex);
        } else {
            kept.push_back(hero);
        }
    }

    Reply reply = Row("", account.Rubies(), account.Gold(), account.m_Belongings.m_SummonStones);
    for (const Hero& hero : kept) reply.AddRow(hero.m_CharIndex, hero.m_UniqueIndex, hero.m_Grade);
    return reply;
}

}  // namespace

void AddSummonCommands(Commands& commands) {
    commands.m_Game["startsummon"] = StartSummon;
    commands.m_Game["skipsummon"] = SkipSummon;
    commands.m_Game["summon"] = CollectSummon;
    commands.m_Game["instantsummon"] = InstantSummon;
    commands.m_Game["instantsummonall"] = InstantSummonAll;
}

}  // namespace crownlane::server
