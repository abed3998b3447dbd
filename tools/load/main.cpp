// Many clients at once against one local server over HTTP: a world of guests is signed up, then each client plays a
// mix of commands for a bounded time, and at the end signs in again to see that every balance is what its replies
// last said. It fails when one is lost, a balance differs, or the p99 is over its budget.
#include <CLI/CLI.hpp>
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <thread>
#include <vector>

#include "base/Clock.h"
#include "base/Settings.h"
#include "protocol/Cipher.h"
#include "protocol/LoginReply.h"
#include "protocol/ReplyPacket.h"
#include "protocol/RequestPacket.h"
#include "server/LocalServer.h"
#include "server/core/Backend.h"
#include "server/core/Schedules.h"
#include "tools/drive/TempFolder.h"

namespace crownlane::server {
namespace {

using Steady = std::chrono::steady_clock;

/// The system's clock, moved so that the run starts at a chosen moment of the sieges' hour: a minute into a battle,
/// the busier part, or a minute into the registration.
class ShiftedClock final : public Clock {
public:
    // Finds the start of the current cycle, then adds the registration if a battle is wanted, and
    // 60 seconds. With 600 s of registration, 3000 s of battle and a time of 10000, the cycle of
    // 3600 began at 7200, so a battle run starts at 7860 and the shift is -2140. The shift may
    // thus point backwards or forwards, and time then runs on at its normal pace.
    ShiftedClock(const SiegeSchedule& schedule, bool inBattle) {
        const double cycle = schedule.m_RegisterSeconds + schedule.m_BattleSeconds;
        const double now = m_System.Now();
        const double start = std::floor(now / cycle) * cycle + (inBattle ? schedule.m_RegisterSeconds : 0) + 60;
        m_Shift = start - now;
    }

    double Now() const override { return m_System.Now() + m_Shift; }
    // Built on Now so that both readings carry the same shift; the cast drops the fraction of a
    // second.
    DateTime LocalTime() const override { return DateTime::FromSeconds(static_cast<std::int64_t>(Now())); }

private:
    SystemClock m_System;
    double m_Shift = 0;
};

/// What the replies last told a client of its own balances.
struct Seen {
    std::int64_t m_Gold = 0;
    int m_Rubies = 0;
    std::int64_t m_Medals = 0;
    std::int64_t m_EnchantStones = 0;
    int m_MPPotions = 0;
};

// Fills Seen by position, so the order here must follow the order of its fields.
Seen SeenAtLogin(const LoginReply& login) {
    return {login.m_Gold, login.m_Rubies, login.m_Medals, login.m_EnchantStones, login.m_MPPotions};
}

// A balance added to Seen must be compared here too, or a difference in it goes unnoticed.
bool operator==(const Seen& one, const Seen& other) {
    return one.m_Gold == other.m_Gold && one.m_Rubies == other.m_Rubies && one.m_Medals == other.m_Medals &&
           one.m_EnchantStones == other.m_EnchantStones && one.m_MPPotions == other.m_MPPotions;
}

// One signed-in player with its own connection and counters. Nothing in it is locked, so one
// thread at a time may use it.
class Client {
public:
    Client(const std::string& url, const CipherKey& key, std::string signInID)
        : m_Http(url.substr(0, url.find('/', 7))),
          m_Path(url.substr(url.find('/', 7))),
          m_Key(key),
          m_SignInID(std::move(signInID)) {
        // In seconds. A request that runs into this limit counts as lost, and its wait still
        // enters the latencies.
        m_Http.set_read_timeout(30);
    }

    // Must come before the first Send, which puts the ID and login key kept here into every
    // request. A login without a readable reply throws, as value() finds nothing.
    LoginReply Login() {
        RequestPacket request;
        request.Add(RequestKey::kCommand, "login").Add("GoogleID", m_SignInID);
        const LoginReply login = LoginReply::Read(Post(request).value().Row());
        m_ID = std::stoi(login.m_UserID);
        m_LoginKey = login.m_LoginKey;
        return login;
    }

    template <class... Keys>
    std::optional<ReplyPacket> Send(const std::string& command, const Keys&... keys) {
        RequestPacket request;
        request.Add(RequestKey::kCommand, command).Add(RequestKey::kUserID, m_ID);
        (request.Add(keys.first, keys.second), ...);
        request.Add(RequestKey::kLoginUserID, m_ID).Add(RequestKey::kLoginKey, m_LoginKey);
        return Post(request);
    }

    /// A body that does not decipher: the server answers 400.
    bool SendGarbage() {
        // True for any HTTP answer, the 400 included; false only when the exchange itself fails.
        return Timed([&] { return m_Http.Post(m_Path, "data=notenciphered", kForm); }) != nullptr;
    }

    int ID() const { return m_ID; }

    // In milliseconds, one entry for each request, whether or not it was answered.
    std::vector<double> m_Latencies;
    // Requests that got no HTTP answer at all. One with an unexpected status or an unreadable body
    // is not counted here.
    int m_Lost = 0;
    // Replies that were read but are not OK, apart from those whose command is "error".
    int m_Refused = 0;

private:
    static constexpr const char* kForm = "application/x-www-form-urlencoded";

    // Every request of the client passes through here, so that none escapes the latencies or the
    // count of lost ones.
    template <class Request>
    httplib::Result Timed(Request request) {
        const auto start = Steady::now();
        httplib::Result result = request();
        m_Latencies.push_back(std::chrono::duration<double, std::milli>(Steady::now() - start).count());
        if (!result) ++m_Lost;
        return result;
    }

    std::optional<ReplyPacket> Post(const RequestPacket& request) {
        // The enciphered text is percent-encoded because characters such as + and & have a meaning
        // of their own in a form body.
        const std::string body = std::string(kRequestField) + "=" +
                                 httplib::detail::encode_query_param(Encipher(request.ToJson(), m_Key).value());
        const httplib::Result result = Timed([&] { return m_Http.Post(m_Path, body, kForm); });
        // Gives nothing for a failed exchange, another status, or a body that does not decipher or
        // parse, so callers must test the result before they read a row.
        if (!result || result->status != 200) return std::nullopt;
        const std::optional<std::string> text = Decipher(result->body, m_Key);
        std::optional<ReplyPacket> reply = text ? ReplyPacket::Parse(*text) : std::nullopt;
        if (reply && !reply->IsOk() && reply->m_Command != "error") ++m_Refused;
        return reply;
    }

    httplib::Client m_Http;
    std::string m_Path;
    CipherKey m_Key;
    std::string m_SignInID;
    int m_ID = 0;
    int m_LoginKey = 0;
};

using Key = std::pair<std::string, std::string>;

/// One round of what a player does: polls, a stage, a chat line, the siege map, and now and then a broken request.
void Round(Client& client, Seen& seen, int round) {
    // The replies to these polls are not looked at, but they still count towards the latencies and
    // the lost and refused requests. A round that clears its stage sends six requests; rounds 0
    // and 4 send eight, with the chat line and one broken request added.
    client.Send("getservertime");
    client.Send("getclanlist");
    client.Send("getnormalchat", Key{"Channel", "0"}, Key{"LastMessageTime", "0"});
    if (round % 4 == 0) client.Send("addnormalchat", Key{"Channel", "0"}, Key{"Message", "anyone for the siege?"});
    client.Send("getprivateazittableinfo", Key{"ClanIndex", "-1"});
    if (const auto start = client.Send("startstage", Key{"StageIndex", "0"}, Key{"isEliteNormalDungeon", "0"},
                                       Key{"isEliteDungeon", "0"});
        start && start->IsOk()) {
        // Hands back the count that startstage returned in field 1, so the clear refers to the
        // stage just started.
        const auto clear = client.Send("stageclear", Key{"StageStartCnt", std::to_string(start->Row().Int(1))},
                                       Key{"StageIndex", "0"}, Key{"isClear", "1"}, Key{"DropCoinCnt", "0"},
                                       Key{"ExpValue", "0"}, Key{"ItemDropCnt", "0,0,0,0"});
        // Gold is the only balance updated during play. The others must still be at the end what
        // they were at the login before it.
        if (clear && clear->IsOk()) seen.m_Gold = clear->Row().Long(1);
    }
    if (round % 8 == 0) client.SendGarbage();
    if (round % 8 == 4) client.Send("nosuchcommand");
}

double Percentile(std::vector<double>& sorted, double share) {
    if (sorted.empty()) return 0;
    return sorted[std::min(sorted.size() - 1, static_cast<size_t>(share * static_cast<double>(sorted.size())))];
}

int Run(int accounts, int clients, double seconds, bool inBattle, double p99Budget) {
    // Declared before the server, so it is destroyed after it, and the folder is removed only when
    // the server is gone.
    TempFolder folder;
    const SiegeSchedule sieges;
    // Uses the same schedule as the server, or the chosen moment would fall in another phase of
    // the server's sieges.
    const ShiftedClock clock(sieges, inBattle);
    LocalServer server({.m_DataFolder = folder.Path(), .m_Seed = 1, .m_Sieges = sieges}, clock);
    Settings settings;
    server.FillSettings(settings);
    const CipherKey key{settings.m_GameKey, settings.m_Vector};
    const std::string url = settings.m_GameServers.at(0);

    std::printf("signing up %d guests...\n", accounts - 36);
    // Numbering starts after the 36 seeded accounts, so 10000 accounts mean 9964 guests,
    // "guest-36" to "guest-9999". They sign up by direct calls to the backend, without HTTP, and
    // so are not timed.
    for (int guest = 36; guest < accounts; ++guest) {
        RequestPacket request;
        request.Add(RequestKey::kCommand, "login").Add("GoogleID", "guest-" + std::to_string(guest));
        server.GetBackend().Answer(0, request);
    }
    std::vector<Client> players;
    std::vector<Seen> seen(static_cast<size_t>(clients));
    for (int index = 0; index < clients; ++index) {
        players.emplace_back(url, key, "guest-" + std::to_string(36 + index));
        // This login supplies the ID that Act needs below. The second one takes the balances that
        // play starts from.
        players.back().Login();
        // Enough tickets for every stage of the run.
        server.GetBackend().Act(players.back().ID(), [](Call& call) {
            call.account.m_Balances[static_cast<int>(Currency::Ticket)] = 1'000'000;
        });
        seen[static_cast<size_t>(index)] = SeenAtLogin(players.back().Login());
        // The two logins above are preparation and must not enter the timings.
        players.back().m_Latencies.clear();
    }

    std::printf("%d clients for %.0f s...\n", clients, seconds);
    const auto start = Steady::now();
    const auto end = start + std::chrono::duration<double>(seconds);
    std::vector<std::thread> threads;
    for (int index = 0; index < clients; ++index) {
        // Each thread uses only the player and the balances at its own index, and neither vector
        // changes size while the threads run, so no lock is needed. The index is captured by
        // value, as the loop changes it.
        threads.emplace_back([&, index] {
            // Starting at the index staggers the clients: of the first eight, only client 0 begins
            // with garbage and only client 4 with the unknown command. The time is checked between
            // rounds, so a round that has begun is finished after the end.
            for (int round = index; Steady::now() < end; ++round) {
                Round(players[static_cast<size_t>(index)], seen[static_cast<size_t>(index)], round);
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    // Measured after the joins, so it includes those last rounds and the rate is not overstated.
    const double elapsed = std::chrono::duration<double>(Steady::now() - start).count();

    std::vector<double> latencies;
    int lost = 0;
    int refused = 0;
    int mismatched = 0;
    for (size_t index = 0; index < players.size(); ++index) {
        Client& client = players[index];
        latencies.insert(latencies.end(), client.m_Latencies.begin(), client.m_Latencies.end());
        lost += client.m_Lost;
        refused += client.m_Refused;
        // Signs in again only after every thread has ended. The latencies were copied before this,
        // so this login is not timed.
        if (!(SeenAtLogin(client.Login()) == seen[index])) ++mismatched;
    }
    std::ranges::sort(latencies);
    const double p99 = Percentile(latencies, 0.99);
    std::printf("%zu requests in %.1f s: %.0f a second; median %.2f ms, p99 %.2f ms, longest %.1f ms\n",
                latencies.size(), elapsed, static_cast<double>(latencies.size()) / elapsed, Percentile(latencies, 0.5),
                p99, latencies.empty() ? 0 : latencies.back());
    std::printf(
        "%d lost, %d refused (the unknown command aside), %d of %d clients whose balances differ after signing in "
        "again\n",
        lost, refused, mismatched, clients);
    if (p99 >= p99Budget) std::printf("the p99 is over its budget of %.0f ms\n", p99Budget);
    // Refusals are printed but do not fail the run. A p99 exactly on the budget does.
    return lost == 0 && mismatched == 0 && p99 < p99Budget ? 0 : 1;
}

}  // namespace
}  // namespace crownlane::server

int main(int argc, char** argv) {
    CLI::App app("Times many clients at once against a local server");
    int accounts = 10'000;
    int clients = 200;
    double seconds = 20;
    std::string phase = "battle";
    double p99Budget = 50;
    app.add_option("--accounts", accounts, "Accounts in the world, the 36 seeded ones included")->capture_default_str();
    app.add_option("--clients", clients, "Clients playing at once")->capture_default_str();
    app.add_option("--seconds", seconds, "How long they play")->capture_default_str();
    app.add_option("--phase", phase, "Where in the sieges' hour the run starts")
        ->check(CLI::IsMember({"battle", "registration"}))
        ->capture_default_str();
    app.add_option("--p99-budget", p99Budget, "Milliseconds that 99% of the requests must be answered within")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    CLI11_PARSE(app, argc, argv);
    // Each client needs a guest signed up beforehand: with 10000 accounts, at most 9964 clients.
    // The exit code 2 tells a bad request from a failed run, which gives 1.
    if (clients > accounts - 36) {
        std::fprintf(stderr, "There are fewer guests than clients\n");
        return 2;
    }
    return crownlane::server::Run(accounts, clients, seconds, phase == "battle", p99Budget);
}
