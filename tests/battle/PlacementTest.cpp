#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "battle/field/BattleManager.h"
#include "battle/stage/Stage.h"
#include "battle/unit/Heron.h"
#include "battle/unit/HeronPlate.h"
#include "engine/draw/Camera.h"
#include "engine/figure/Figure.h"
#include "engine/inspect/Inspect.h"
#include "frame/Main.h"
#include "tables/data/DeckRules.h"
#include "tools/drive/Driver.h"

namespace crownlane {
namespace {

/// What covers the screen where a unit stands: its figure at rest, and the parts of its hit point bar.
struct Footprint {
    std::string m_Name;
    Rect m_Figure;
    std::optional<Rect> m_Bar;
};

Rect FigureOnScreen(Node& body) {
    const Figure& figure = *body.Get<Figure>();
    const Rect world = body.WorldTransform().Apply(figure.RestBounds());
    const Camera& camera = *Main::m_BattleCamera;
    const Vec2 a = camera.WorldToScreen(world.m_Min);
    const Vec2 b = camera.WorldToScreen(world.m_Max);
    return Rect{a, a}.Union(Rect{b, b});
}

std::optional<Rect> BarOnScreen(Node& unit) {
    std::optional<Rect> bar;
    for (const char* part : {"Bar/HP", "Bar/Element", "Bar/Level", "Bar/HPText"}) {
        Node* node = unit.Find(part);
        const std::optional<Rect> box = node ? ScreenRect(*node) : std::nullopt;
        if (!box) continue;
        bar = bar ? bar->Union(*box) : *box;
    }
    return bar;
}

std::vector<Footprint> Allies() {
    std::vector<Footprint> allies;
    for (Heron* unit : Main::m_BattleManager->m_UnitList) {
        if (!unit->m_isAlly || unit->isDie() || unit->GetNode().Opacity() <= 0) continue;
        Node& node = unit->GetNode();
        allies.push_back({fmt::format("{} of group {}", unit->Kind().m_CharName[1], unit->m_iGroup),
                          FigureOnScreen(*node.Find("Body/Figure")), BarOnScreen(node)});
    }
    return allies;
}

bool Inside(const Rect& box, Vec2 screen) {
    return box.m_Min.x >= 0 && box.m_Min.y >= 0 && box.m_Max.x <= screen.x && box.m_Max.y <= screen.y;
}

bool Overlap(const Rect& a, const Rect& b) {
    return a.m_Min.x < b.m_Max.x && b.m_Min.x < a.m_Max.x && a.m_Min.y < b.m_Max.y && b.m_Min.y < a.m_Max.y;
}

class Placement : public testing::TestWithParam<Pixels> {};

// A veteran's full party with the princess fights a stage; every frame, each ally that has come in stands wholly on the
// screen with its bar, and no two bars cover each other.
TEST_P(Placement, EveryAllyAndItsBarStayOnScreenAndBarsApart) {
    Driver driver({.m_Veteran = true, .m_Size = GetParam()});
    driver.Run("login\ntap 6109\ntalk\ntap 1580\ntap 9220\ntalk\ntap 9310\ntap 14525\nuntil 8500");
    const Vec2 screen = Vec2(GetParam());
    std::vector<std::string> faults;
    int fullPartyFrames = 0;
    for (int frame = 0; frame < 30 * 120 && faults.size() < 400; ++frame) {
        driver.Frame();
        const std::vector<Footprint> allies = Allies();
        fullPartyFrames += allies.size() == kPartySize + 1;
        for (const Footprint& ally : allies) {
            if (!Inside(ally.m_Figure, screen))
                faults.push_back(fmt::format("frame {}: {} off screen {} {} {} {}", frame, ally.m_Name,
                                             ally.m_Figure.m_Min.x, ally.m_Figure.m_Min.y, ally.m_Figure.m_Max.x,
                                             ally.m_Figure.m_Max.y));
            if (ally.m_Bar && !Inside(*ally.m_Bar, screen))
                faults.push_back(fmt::format("frame {}: the bar of {} off screen", frame, ally.m_Name));
        }
        for (size_t i = 0; i < allies.size(); ++i) {
            for (size_t j = i + 1; j < allies.size(); ++j) {
                if (allies[i].m_Bar && allies[j].m_Bar && Overlap(*allies[i].m_Bar, *allies[j].m_Bar)) {
                    faults.push_back(fmt::format("frame {}: the bars of {} and {} overlap", frame, allies[i].m_Name,
                                                 allies[j].m_Name));
                }
            }
        }
    }
    EXPECT_EQ(faults, std::vector<std::string>{});
    // The four heroes and the princess were all in view for most of the fight.
    EXPECT_GT(fullPartyFrames, 30 * 60);
}

/// How far, in its own heights up and its own widths aside, each bar in view stands from its place over its hero.
std::vector<std::pair<std::string, Vec2>> BarsAway() {
    std::vector<std::pair<std::string, Vec2>> away;
    for (Heron* unit : Main::m_BattleManager->m_UnitList) {
        const HeronPlate& plate = unit->Plate();
        const std::optional<Rect> home = plate.BarBox();
        if (!unit->m_isAlly || unit->isDie() || unit->GetNode().Opacity() <= 0 || !home) continue;
        away.emplace_back(fmt::format("{} of group {}", unit->Kind().m_CharName[1], unit->m_iGroup),
                          Vec2(std::abs(plate.Offset().x) / home->Size().x, plate.Offset().y / home->Size().y));
    }
    return away;
}

class RaidPlacement : public testing::TestWithParam<Pixels> {};

// The veteran and three friends, sixteen heroes, fight a raid boss; every frame, each hero's bar with its level stands
// on the screen, near its place over the hero's own head, and no two bars cover each other.
TEST_P(RaidPlacement, SixteenHeroesEachKeepTheirOwnBarInReach) {
    Driver driver({.m_Veteran = true, .m_Size = GetParam()});
    driver.Run(
        "login\nwait 2\ntap 6113\ntap 15311\nuntil 7606/1\nwait 1.5\ntalk\nwait 0.5\ntap 7606/1/Attack\n"
        "until 7706/4\nwait 1.5\ntap 7706/1/Check\ntap 7706/2/Check\ntap 7706/3/Check\ntap 7703\n"
        "until 14500\ntap 14580\ntap 14525\nuntil 8500");
    const Vec2 screen = Vec2(GetParam());
    std::vector<std::string> faults;
    const auto fault = [&](std::string text) {
        if (faults.size() < 100) faults.push_back(std::move(text));
    };
    size_t most = 0;
    Vec2 farthest{0};
    for (int frame = 0; frame < 30 * 60 && !driver.Shows("3100"); ++frame) {
        driver.Frame();
        std::vector<Footprint> allies = Allies();
        std::erase_if(allies, [](const Footprint& ally) { return !ally.m_Bar; });
        most = std::max(most, allies.size());
        for (const Footprint& ally : allies) {
            if (!Inside(*ally.m_Bar, screen))
                fault(fmt::format("frame {}: the bar of {} off screen", frame, ally.m_Name));
        }
        // Neighbours take turns on two heights, and the rows behind rise over the bars of those in front; a bar much
        // further up or aside is no longer seen as that hero's.
        for (const auto& [name, away] : BarsAway()) {
            farthest = {std::max(farthest.x, away.x), std::max(farthest.y, away.y)};
            if (away.y > 3 || away.x > 0.6f)
                fault(fmt::format("frame {}: the bar of {} is far from its place", frame, name));
        }
        for (size_t i = 0; i < allies.size(); ++i) {
            for (size_t j = i + 1; j < allies.size(); ++j) {
                if (Overlap(*allies[i].m_Bar, *allies[j].m_Bar))
                    fault(fmt::format("frame {}: the bars of {} and {} overlap", frame, allies[i].m_Name,
                                      allies[j].m_Name));
            }
        }
    }
    EXPECT_EQ(faults, std::vector<std::string>{})
        << "farthest " << farthest.x << " widths aside, " << farthest.y << " heights up";
    EXPECT_EQ(most, 4 * kPartySize);
    EXPECT_TRUE(driver.PlayUntil([&] { return driver.Shows("3100"); }, 120));
}

INSTANTIATE_TEST_SUITE_P(Sizes, RaidPlacement, testing::Values(Pixels{1280, 720}, Pixels{1024, 768}),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });

INSTANTIATE_TEST_SUITE_P(Sizes, Placement, testing::Values(Pixels{1280, 720}, Pixels{1024, 768}, Pixels{1920, 1080}),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });

}  // namespace
}  // namespace crownlane
