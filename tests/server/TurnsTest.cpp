#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>
#include <vector>

#include "server/core/Turns.h"

namespace crownlane::server {
namespace {

// Work from many threads runs whole, one piece at a time; each caller goes on only once its own piece has run, and what
// a piece throws reaches its caller alone. A caller who finds the turns free runs his piece himself.
TEST(TurnsTest, RunsEachCallersWorkAloneAndHandsBackWhatItThrows) {
    constexpr int kCallers = 16;
    constexpr int kPieces = 200;
    int ran = 0;
    int inside = 0;
    int overlaps = 0;
    int faults = 0;
    {
        Turns turns;
        std::vector<std::thread> callers;
        for (int caller = 0; caller < kCallers; ++caller) {
            callers.emplace_back([&, caller] {
                for (int piece = 0; piece < kPieces; ++piece) {
                    bool done = false;
                    const bool throws = piece % 50 == caller;
                    try {
                        turns.Take([&] {
                            overlaps += inside++ != 0;
                            ++ran;
                            done = true;
                            --inside;
                            if (throws) throw std::runtime_error("refused");
                        });
                        EXPECT_FALSE(throws);
                    } catch (const std::runtime_error&) {
                        EXPECT_TRUE(throws);
                        turns.Take([&] { ++faults; });
                    }
                    EXPECT_TRUE(done);
                }
            });
        }
        for (std::thread& caller : callers) caller.join();
        std::thread::id ranOn;
        turns.Take([&ranOn] { ranOn = std::this_thread::get_id(); });
        EXPECT_EQ(ranOn, std::this_thread::get_id());
    }
    EXPECT_EQ(overlaps, 0);
    EXPECT_EQ(faults, kCallers * kPieces / 50);
    EXPECT_EQ(ran, kCallers * kPieces);
}

}  // namespace
}  // namespace crownlane::server
