/*
 * Checks the A* search on small grids drawn as text, then the playground that shows such a search
 * as coloured cells. The plain tests turn a drawing into map nodes, run the static search and
 * compare the returned nodes with a known length. The playground tests build a scene with a
 * camera, let a frame pass, and read cell colours back after set-up, searches, obstacle changes
 * and mouse presses. The search's closed list and the playground's pick mode are static, so a test
 * has to read or restore them before other code changes them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/draw/Camera.h"
#include "templates/pathfinding/AStar.h"
#include "templates/pathfinding/GridPlayground.h"
#include "tests/support/TestScene.h"

namespace crownlane {
namespace {

/// A grid drawn as rows from the top: '#' blocked, 'S' start, 'G' goal, digits a node's weight, '.' free.
struct Grid {
    // The first row sets the width for the whole map, so there must be at least one row and no
    // later row may be longer.
    explicit Grid(const std::vector<std::string>& rows)
        : m_Map(static_cast<int>(rows.front().size()), static_cast<int>(rows.size())) {
        for (int row = 0; row < std::ssize(rows); ++row) {
            // Row 0 is the top of the drawing but y grows upwards, so the index is flipped: with 3
            // rows, row 0 becomes y = 2 and row 2 becomes y = 0.
            const int y = static_cast<int>(rows.size()) - 1 - row;
            for (int x = 0; x < std::ssize(rows[row]); ++x) {
                MapNode& node = *m_Map.GetNode(x, y);
                const char mark = rows[row][x];
                node.DynamicObstacle = mark == '#';
                if (mark >= '0' && mark <= '9') node.fWeight = static_cast<float>(mark - '0');
                if (mark == 'S') m_Start = &node;
                if (mark == 'G') m_Goal = &node;
            }
        }
    }

    std::vector<MapNode*> Search(float weight) {
        // Reset comes before the search so that a grid can be searched afresh. It has to leave
        // obstacles and weights alone, because the constructor has already set them by now.
        m_Map.Reset();
        return AStar::Search(m_Start, m_Goal, m_Map, weight);
    }

    PathfindingGridMap m_Map;
    // Both pointers aim at nodes inside m_Map, so they are valid only as long as this grid and
    // must not be carried over to a copy. Either stays null when its mark is not in the drawing.
    MapNode* m_Start = nullptr;
    MapNode* m_Goal = nullptr;
};

struct SearchCase {
    const char* m_Name;
    std::vector<std::string> m_Rows;
    float m_Weight;
    /// 0 when the goal cannot be reached.
    size_t m_Nodes;
};

// The node counts include both ends. In the open grid S is at (0, 0) and G at (4, 2), which takes
// 4 + 2 = 6 steps and so 7 nodes. Past the 9 the straight way would have 3 nodes, but going down,
// twice right and up gives 5.
TEST(PathfindingTest, FindsAShortestWayOrReportsTheLastNodeTried) {
    const SearchCase cases[] = {
        {"open", {"....G", ".....", "S...."}, 1, 7},
        {"detour round a wall", {"..G..", ".###.", "..S.."}, 1, 7},
        {"weight 0 still finds a shortest way", {"....G", ".....", "S...."}, 0, 7},
        {"weight 5 is greedy but reaches it", {"....G", ".....", "S...."}, 5, 7},
        {"a heavy node is passed by", {"S9G", "..."}, 1, 5},
        {"start at goal", {"...", ".S."}, 1, 1},
        {"walled goal", {".#G", "..#", "S.."}, 1, 0},
        {"one cell", {"S"}, 1, 1},
    };
    for (const SearchCase& each : cases) {
        SCOPED_TRACE(each.m_Name);
        Grid grid(each.m_Rows);
        // A drawing without a 'G' means that the start is the goal too, which gives a way of a
        // single node.
        if (!grid.m_Goal) grid.m_Goal = grid.m_Start;
        const std::vector<MapNode*> path = grid.Search(each.m_Weight);
        // The way is not empty even when the goal is walled in. Callers therefore have to compare
        // the last node with the goal to learn whether the search succeeded.
        ASSERT_FALSE(path.empty());
        EXPECT_EQ(path.front(), grid.m_Start);
        if (each.m_Nodes == 0) {
            EXPECT_NE(path.back(), grid.m_Goal);
            continue;
        }
        EXPECT_EQ(path.back(), grid.m_Goal);
        EXPECT_EQ(path.size(), each.m_Nodes);
        for (size_t i = 1; i < path.size(); ++i) {
            const glm::vec3 step = path[i]->position - path[i - 1]->position;
            EXPECT_EQ(std::abs(step.x) + std::abs(step.y), 1) << "steps go to a side neighbour";
            EXPECT_FALSE(path[i]->DynamicObstacle);
        }
    }
}

// The start is in the middle of a strip 15 wide with the goal 7 steps to its right. Without an
// estimate the search also spreads to the left, so it closes more nodes.
TEST(PathfindingTest, WeightZeroExpandsMoreThanTheEstimateGuided) {
    const std::vector<std::string> rows{"...............", ".......S......G", "..............."};
    Grid guided(rows);
    guided.Search(1);
    // The count is copied because the closed list is static and the second search replaces its
    // content.
    const int guidedClosed = AStar::closedList.GetLength();
    Grid blind(rows);
    blind.Search(0);
    EXPECT_GT(AStar::closedList.GetLength(), guidedClosed);
}

/// The test scene on an 8 x 10 grid, or a smaller one, with a camera.
class PlaygroundTest : public testing::Test, public TestScene {
protected:
    GridPlayground& Make(int columns, int rows) {
        Camera& camera = Root().AddChild("Camera").Add<Camera>();
        camera.SetLayers({Layer::BattleGround});
        GridPlayground& playground = GridPlayground::Build(Root().AddChild("Grid"), camera, columns, rows);
        // One frame runs before the grid is handed out, so tests look at it after its first
        // update.
        Frames(1);
        return playground;
    }

    static Color ColorAt(const GridPlayground& playground, int x, int y) {
        // Cells lie row by row from the bottom: on 8 columns, (4, 6) is index 4 + 6 * 8 = 52.
        return GridPlayground::CellColor(*playground.visibleCells[static_cast<size_t>(x + y * playground.gridSizeX)]);
    }

    static int Painted(const GridPlayground& playground, Color color) {
        return static_cast<int>(std::ranges::count_if(
            playground.visibleCells, [color](const Node* cell) { return GridPlayground::CellColor(*cell) == color; }));
    }
};

TEST_F(PlaygroundTest, SetUpDrawsTheWallTheStartAndTheGoalAndTheRunPaintsTheWay) {
    GridPlayground& playground = Make(8, 10);
    EXPECT_EQ(ColorAt(playground, 4, 6), GridPlayground::kStart);
    EXPECT_EQ(ColorAt(playground, 4, 8), GridPlayground::kGoal);
    EXPECT_EQ(Painted(playground, GridPlayground::kBlocked), 4) << "the third row from the top, open at both sides";
    EXPECT_EQ(ColorAt(playground, 1, 7), GridPlayground::kFree);

    playground.FindPath();
    EXPECT_EQ(playground.pathNodes.back(), playground.goal);
    // The start and the goal belong to the way but keep their own colours, hence two fewer painted
    // cells than nodes.
    EXPECT_EQ(Painted(playground, GridPlayground::kPath), static_cast<int>(playground.pathNodes.size()) - 2);
    playground.ResetPath();
    EXPECT_EQ(Painted(playground, GridPlayground::kPath), 0);
    EXPECT_EQ(Painted(playground, GridPlayground::kBlocked), 4) << "walls keep their colour";
}

TEST_F(PlaygroundTest, AnUnreachableGoalPaintsNoWayAndGivesNoNextNode) {
    GridPlayground& playground = Make(8, 10);
    // These are the left, right and upper neighbours of the goal at (4, 8). The lower one, (4, 7),
    // is part of the wall drawn at set-up, so the goal is closed in.
    for (const auto& [x, y] : {std::pair{3, 8}, {5, 8}, {4, 9}})
        playground.SetObstacle(ObstacleType::BothObstacle, x, y, true);
    playground.FindPath();
    EXPECT_NE(playground.pathNodes.back(), playground.goal);
    EXPECT_EQ(Painted(playground, GridPlayground::kPath), 0);
    EXPECT_EQ(playground.GetNextNode(playground.start, playground.goal), nullptr);

    // BothObstacle set two flags on each cell, and this clears just one of them.
    playground.ClearObstacle(ObstacleType::StaticObstacle);
    EXPECT_EQ(playground.GetNextNode(playground.start, playground.goal), nullptr) << "the dynamic flags still block";
    playground.ClearObstacle(ObstacleType::BothObstacle);
    MapNode* next = playground.GetNextNode(playground.start, playground.goal);
    ASSERT_NE(next, nullptr);
    // Index 0 is the start itself, so the next node is the second of the way. A way of one node
    // has no second, which is why the last check expects null.
    EXPECT_EQ(next, playground.pathNodes[1]);
    EXPECT_EQ(playground.GetNextNode(playground.start, playground.start), nullptr) << "a way of one node";
}

TEST_F(PlaygroundTest, AGridOfFewerThanSevenRowsHasNoStartAndRunsNothing) {
    GridPlayground& playground = Make(6, 5);
    EXPECT_EQ(playground.start, nullptr);
    EXPECT_NE(playground.goal, nullptr);
    // Both calls have to cope with a null start; the way then stays empty while the goal is still
    // drawn.
    playground.ResetPath();
    playground.FindPath();
    EXPECT_TRUE(playground.pathNodes.empty());
    EXPECT_EQ(ColorAt(playground, 3, 3), GridPlayground::kGoal);
}

TEST_F(PlaygroundTest, TheMouseBlocksCellsAndMovesTheStart) {
    GridPlayground& playground = Make(8, 10);
    const Camera& camera = *playground.m_Cam;
    // Press and release go into separate frames so that the playground sees them one after the
    // other. Cell coordinates serve directly as world coordinates here.
    const auto press = [&](int x, int y) {
        const Vec2 pixel = camera.WorldToScreen({static_cast<float>(x), static_cast<float>(y)});
        m_Scene.PushInput({.m_Kind = InputEvent::Kind::PointerDown, .m_Position = pixel});
        Frames(1);
        m_Scene.PushInput({.m_Kind = InputEvent::Kind::PointerUp, .m_Position = pixel});
        Frames(1);
    };
    GridPlayground::pickMode = GridPlayground::PickMode::Obstacle;
    press(0, 0);
    EXPECT_TRUE(playground.map->GetNode(0, 0)->DynamicObstacle);
    EXPECT_EQ(ColorAt(playground, 0, 0), GridPlayground::kBlocked);
    GridPlayground::pickMode = GridPlayground::PickMode::Start;
    press(1, 1);
    EXPECT_EQ(playground.start, playground.map->GetNode(1, 1));
    // Moving the start must also give the old start cell its free colour back.
    EXPECT_EQ(ColorAt(playground, 4, 6), GridPlayground::kFree);
    EXPECT_EQ(ColorAt(playground, 1, 1), GridPlayground::kStart);
    // The pick mode is static and would otherwise carry over into later tests.
    GridPlayground::pickMode = GridPlayground::PickMode::Obstacle;
}

}  // namespace
}  // namespace crownlane
