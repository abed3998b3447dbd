#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

#include "server/core/Commands.h"
#include "server/core/TextChecks.h"
#include "server/social/ClanWorld.h"
#include "tables/data/LevelRules.h"
#include "tables/data/LobbyRules.h"

namespace crownlane::server {

namespace {

/// A player who misses three reports has left.
constexpr Moment kStaySeconds = 15;
constexpr Moment kStrollSeconds = 10;
constexpr int kStrollReach = 130;
constexpr int kHauntSpacing = 270;
constexpr int kHaunts = 12;
/// Shares no factor with `kHaunts`, so that old hands and beginners mingle.
constexpr int kHauntStride = 5;
constexpr int kNoIndex = -1;

struct Whereabouts {
    int m_Town = 0;
    float m_X = 0;
    float m_Y = 0;
    std::string m_ChatLine;
    Moment m_ReportedAt = 0;
};

/// The `number`-th seeded player keeps to one town, and to a haunt on either side of its square. Its steps follow from
/// the time alone, so all callers see the same and polling uses up no chance.
Whereabouts Stroll(int number, Moment now) {
    const int place = number / kTownCount * kHauntStride % kHaunts;
    const int haunt = (place / 2 + 1) * kHauntSpacing * (place % 2 == 0 ? 1 : -1);
    // Half of them set off at each report.
    const Moment leg = (now + (place + place / 2) * kStrollSeconds / 2) / kStrollSeconds;
    Random steps(static_cast<std::uint64_t>(leg) * 1000 + number);
    return {.m_Town = number % kTownCount,
            .m_X = static_cast<float>(haunt + steps.Range(-kStrollReach, kStrollReach)),
            .m_Y = std::round(steps.Range(kTownFront / 3, kTownBack))};
}

/// Who is where. It lives in memory only, so that polling never touches the disk.
class Towns {
public:
    Reply ReportMyPos(Call& call) {
        const int town = call.Int("StageType", 0, kTownCount - 1);
        Require(town == 0 || LevelAt(call.tables, call.account.m_Progress.m_Exp) >= kFarTownLevel, "2");
        // Every player in the town receives the line, as long as it is a chat line.
        std::string line = call.PlayerText("LastChatMessage");
        Require(Letters(line) <= kLongestChatLine);
        m_Visitors[call.account.m_Identity.m_ID] = {
            town, std::clamp(call.Float("PosX"), -kTownHalfWidth, kTownHalfWidth),
            std::clamp(call.Float("PosY"), kTownFront, kTownBack), std::move(line), call.now};
        std::erase_if(m_Visitors, [&](const auto& each) { return call.now - each.second.m_ReportedAt > kStaySeconds; });

        // The seeded players stroll, the others are where they last reported; all by rising id.
        std::vector<std::pair<const Account*, Whereabouts>> present;
        int seeded = 0;
        for (const Account* player : call.world.SeededPlayers())
            present.emplace_back(player, Stroll(seeded++, call.now));
        for (const auto& [id, place] : m_Visitors) {
            const Account* player = call.world.Find(id);
            if (player && !player->m_Identity.m_Credential.empty()) present.emplace_back(player, place);
        }
        std::ranges::sort(present, {}, [](const auto& entry) { return entry.first->m_Identity.m_ID; });
        Reply reply;
        for (const auto& [player, place] : present) {
            const Identity& identity = player->m_Identity;
            if (place.m_Town != town) continue;
            const Membership clan = MembershipOf(call.world, identity.m_ID, call.now);
            reply.AddRow(identity.m_ID, player->m_NickName, place.m_X, place.m_Y, player->m_Progress.m_MasterCharIndex,
                         place.m_ChatLine, town, clan.m_Index, clan.m_Name, kNoIndex, "", call.now);
        }
        return reply;
    }

private:
    std::map<int, Whereabouts> m_Visitors;
};

}  // namespace

void AddTownCommands(Commands& commands) {
    commands.m_Game["reportmypos"] = [towns = std::make_shared<Towns>()](Call& call) {
        return towns->ReportMyPos(call);
    };
}

}  // namespace crownlane::server
