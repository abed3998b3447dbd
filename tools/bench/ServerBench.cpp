#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "base/Clock.h"
#include "base/Numbers.h"
#include "protocol/LoginReply.h"
#include "protocol/RequestPacket.h"
#include "server/core/Backend.h"
#include "server/core/Clan.h"
#include "server/modes/SiegeClock.h"
#include "tools/drive/TempFolder.h"

namespace crownlane::server {
namespace {

using Key = std::pair<std::string, std::string>;

/// A world of that many accounts, the seeded ones included, with one more signed-in player who sends the commands.
/// Each size is made once a run, by signing its guests up, and kept on disk for the benchmarks that follow.
class BenchWorld {
public:
    explicit BenchWorld(int accounts) {
        Open();
        // The guests came over half an hour, so that the seeded players' turns to ask each of them are spread over
        // it as a live world's are, not all due at the same moment. Each names himself, as a player does at once.
        for (int guest = kSeeded; guest < accounts; ++guest) {
            SignIn("guest-" + std::to_string(guest));
            if (!SendNow("createnickname", Key{"NickName", "Guest" + std::to_string(guest)}, Key{"RecomCode", ""})
                     .IsOk()) {
                throw std::runtime_error("A guest could not name himself");
            }
            m_Clock.Advance(1800.0 / accounts);
        }
        SignIn("bench");
        m_Backend->Act(m_ID, [](Call& call) {
            call.account.m_Balances[static_cast<int>(Currency::Ticket)] = 1'000'000'000;
            call.account.m_Balances[static_cast<int>(Currency::Gold)] = 1'000'000'000;
        });
    }

    /// Each benchmark starts a minute into a siege battle, when the seeded attacks are settled before each command:
    /// so the sizes are timed at the same point of the sieges' clock, the busier one.
    static BenchWorld& Of(int accounts) {
        static std::map<int, std::unique_ptr<BenchWorld>> worlds;
        auto& world = worlds[accounts];
        if (!world) world = std::make_unique<BenchWorld>(accounts);
        world->ToBattle();
        return *world;
    }

    void ToBattle() {
        constexpr SiegeSchedule kSieges;
        const Moment now = ToLong(m_Clock.Now());
        const SiegeBattle battle = SiegeBattleAt(kSieges, now);
        const Moment start = battle.m_Start > now ? battle.m_Start : SiegeBattleOf(kSieges, battle.m_Index + 1).m_Start;
        m_Clock.Advance(static_cast<double>(start + 60 - now));
        // What came due meanwhile (the seeded players' turns to ask each guest) is settled before the timing.
        SendNow("getclanlist");
    }

    /// A fresh server on the same store: it loads the world at its first command.
    void Open() {
        m_Backend.reset();
        m_Backend.emplace(m_Folder.Path(), m_Clock, 1);
    }

    void SignIn(const std::string& signInID) {
        RequestPacket request;
        request.Add(RequestKey::kCommand, "login").Add("GoogleID", signInID);
        const LoginReply reply = LoginReply::Read(m_Backend->Answer(0, request).Row());
        m_ID = std::stoi(reply.m_UserID);
        m_Key = reply.m_LoginKey;
    }

    template <class... Keys>
    ReplyPacket Send(const std::string& command, const Keys&... keys) {
        // The clock moves as a server's that answers a thousand commands a second, so that what the world settles on
        // its own beat (a seeded player asks each signed-in one every half hour) comes due as often as it would.
        m_Clock.Advance(0.001);
        return SendNow(command, keys...);
    }

    /// The server's time is answered beside the commands, and settles nothing: the clock stays, or the next command
    /// would pay for hours of a world that no command had settled.
    template <class... Keys>
    ReplyPacket SendNow(const std::string& command, const Keys&... keys) {
        RequestPacket request;
        request.Add(RequestKey::kCommand, command).Add(RequestKey::kUserID, m_ID);
        (request.Add(keys.first, keys.second), ...);
        request.Add(RequestKey::kLoginUserID, m_ID).Add(RequestKey::kLoginKey, m_Key);
        return m_Backend->Answer(0, request);
    }

    static constexpr int kSeeded = 36;
    TempFolder m_Folder;
    SimulatedClock m_Clock;
    std::optional<Backend> m_Backend;
    int m_ID = 0;
    int m_Key = 0;
};

void Expect(benchmark::State& state, const ReplyPacket& reply) {
    if (!reply.IsOk()) state.SkipWithError((reply.m_Command + " was refused: " + reply.m_Result).c_str());
}

void ServerTime(benchmark::State& state) {
    BenchWorld& world = BenchWorld::Of(static_cast<int>(state.range(0)));
    for (auto _ : state) Expect(state, world.SendNow("getservertime"));
}

void Login(benchmark::State& state) {
    BenchWorld& world = BenchWorld::Of(static_cast<int>(state.range(0)));
    for (auto _ : state) world.SignIn("bench");
}

void ClanList(benchmark::State& state) {
    BenchWorld& world = BenchWorld::Of(static_cast<int>(state.range(0)));
    for (auto _ : state) Expect(state, world.Send("getclanlist"));
}

void StageStartAndClear(benchmark::State& state) {
    BenchWorld& world = BenchWorld::Of(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const ReplyPacket start = world.Send("startstage", Key{"StageIndex", "0"}, Key{"isEliteNormalDungeon", "0"},
                                             Key{"isEliteDungeon", "0"});
        Expect(state, start);
        const ReplyRow row = start.Row();
        Expect(state, world.Send("stageclear", Key{"StageStartCnt", WireText(row.Int(1))}, Key{"StageIndex", "0"},
                                 Key{"isClear", "1"}, Key{"DropCoinCnt", "0"}, Key{"ExpValue", "0"},
                                 Key{"ItemDropCnt", "0,0,0,0"}));
    }
}

void ChatLine(benchmark::State& state) {
    BenchWorld& world = BenchWorld::Of(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        Expect(state, world.Send("addnormalchat", Key{"Channel", "0"}, Key{"Message", "hello there"}));
    }
}

void SiegeMap(benchmark::State& state) {
    BenchWorld& world = BenchWorld::Of(static_cast<int>(state.range(0)));
    for (auto _ : state) Expect(state, world.Send("getprivateazittableinfo", Key{"ClanIndex", "-1"}));
}

/// A new name, which must not read as any other player's.
void CreateNickname(benchmark::State& state) {
    BenchWorld& world = BenchWorld::Of(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const ReplyPacket named = world.Send("createnickname", Key{"NickName", "Newcomer"}, Key{"RecomCode", ""});
        Expect(state, named);
        if (!named.IsOk()) break;
        state.PauseTiming();
        world.m_Backend->Act(world.m_ID, [](Call& call) { call.account.m_NickName.clear(); });
        state.ResumeTiming();
    }
}

/// A name that another player has taken already, written in another case: the check alone, with nothing to save. The
/// clock stays: a refused command keeps nothing of what its passes settled, so a run of refusals would settle more and
/// more of what came due meanwhile.
void CreateTakenNickname(benchmark::State& state) {
    BenchWorld& world = BenchWorld::Of(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const ReplyPacket refused = world.SendNow("createnickname", Key{"NickName", "GUEST36"}, Key{"RecomCode", ""});
        if (refused.m_Result != "2") state.SkipWithError("a taken name was not refused as taken");
    }
}

/// A server's first command, which loads the world from the store.
void LoadWorld(benchmark::State& state) {
    BenchWorld& world = BenchWorld::Of(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        world.Open();
        world.SignIn("bench");
    }
}

// Each runs at 40, 1,000 and 10,000 accounts; a command's cost should barely move with the size of the world.
BENCHMARK(ServerTime)->Arg(40)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(Login)->Arg(40)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(ClanList)->Arg(40)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(StageStartAndClear)->Arg(40)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(ChatLine)->Arg(40)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(SiegeMap)->Arg(40)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(CreateNickname)->Arg(40)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(CreateTakenNickname)->Arg(40)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(LoadWorld)->Arg(40)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace crownlane::server
