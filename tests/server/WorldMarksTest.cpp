#include <gtest/gtest.h>

#include <vector>

#include "server/modes/SiegeWorld.h"
#include "tests/support/TestServer.h"

namespace crownlane::server {
namespace {

/// Battle 7 was long before the test's clock, so only what the test marks holds a hideout from it.
constexpr int kBattle = 7;

std::vector<int> HoldersFrom(const Call& call) {
    std::vector<int> ids;
    for (const Account* player : call.world.Marked(kPrivateHeld, PrivateHeld, kBattle, kBattle)) {
        ids.push_back(player->m_Identity.m_ID);
    }
    return ids;
}

// A mark finds the running command's edits at once, what was committed afterwards, and nothing of a refused command.
TEST(WorldMarksTest, AMarkFollowsEditsCommitsAndRefusals) {
    TestServer server;
    const int me = server.m_UserID;
    int seeded = 0;
    server.Arrange([&](Call& call) {
        seeded = call.world.SeededPlayers().front()->m_Identity.m_ID;
        call.account.m_Sieges.m_PrivateHeld = {.m_Target = 0, .m_Battle = kBattle};
        EXPECT_EQ(HoldersFrom(call), std::vector{me}) << "the running command's edit";
        call.world.Edit(seeded).m_Sieges.m_PrivateHeld = {.m_Target = 1, .m_Battle = kBattle};
        EXPECT_EQ(HoldersFrom(call), (std::vector{seeded, me})) << "by rising id";
    });
    EXPECT_THROW(server.Arrange([&](Call& call) {
        call.world.Edit(seeded).m_Sieges.m_PrivateHeld = {};
        EXPECT_EQ(HoldersFrom(call), std::vector{me});
        throw Refusal{};
    }),
                 std::logic_error);
    server.Arrange([&](Call& call) {
        EXPECT_EQ(HoldersFrom(call), (std::vector{seeded, me})) << "the refused command changed nothing";
        call.account.m_Sieges.m_PrivateHeld = {};
    });
    server.Restart();
    server.Arrange([&](Call& call) {
        EXPECT_EQ(HoldersFrom(call), std::vector{seeded}) << "as stored";
        EXPECT_EQ(call.world.FindByCredential(call.account.m_Identity.m_Credential), &call.account);
    });
}

}  // namespace
}  // namespace crownlane::server
