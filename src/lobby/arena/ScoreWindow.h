#pragma once

#include <array>
#include <string>
#include <vector>

#include "frame/Window.h"

namespace crownlane {

class Grid;
class Label;
class ScrollView;
struct ReplyPacket;

/// One player of the ranking.
struct ScoreData {
    std::string m_UserID;
    int m_FloorNum = 0;
    int m_PlayTime = 0;
    int m_FaceIndex = 0;
    int m_TitleIndex = 0;
};

/// A row of the ranking: the rank and the user ID.
class ScoreSlot : public Component {
public:
    void SetData(int rank, const ScoreData& data);

    bool m_isUse = false;

private:
    void Awake() override;

    Label* m_RankNumLabel = nullptr;
    Label* m_UserIDLabel = nullptr;
};

/// The ranking of the players who have come furthest, which the lobby's ranking button opens, with a tab for friends.
class ScoreWindow : public Window {
public:
    static constexpr size_t kShownRows = 16;

    ScoreWindow() : Window("ScoreWindow") {}

    void InitGUI() override;
    /// Asks for the ranking unless an exchange is under way, and shows the rows held meanwhile.
    void OpenWindow() override;
    void ClickAll();
    void ClickFaceBook();
    /// Shows the first sixteen players held.
    void UpdateWindow();
    void RES_Score(const ReplyPacket& reply);

    /// A pooled row under the grid, made from the template when every row is taken. The fixed rows serve the ranking;
    /// the pool is for a list longer than they are.
    ScoreSlot& GetEmptySlot();
    /// Frees and hides every pooled row.
    void ClearList();

    std::vector<ScoreData> m_ScoreData;
    /// A ranking exchange is under way.
    bool m_SentScorePacket = false;

private:
    /// The ranking, then the friends' records; a lost reply ends it too.
    Routine SendAndReceive_ScorePacket();
    void ShowTab(bool isAll);

    std::array<ScoreSlot*, kShownRows> m_ScoreSlots{};
    /// Everyone's, then the friends'.
    std::array<Node*, 2> m_TabRootObjs{};
    std::array<Node*, 2> m_TabBtnSprites{};
    ScrollView* m_UIScrollView = nullptr;
    Node* m_UIScrollViewPanel = nullptr;
    Grid* m_Grid = nullptr;
    Node* m_SlotPrefab = nullptr;
    std::vector<ScoreSlot*> m_SlotList;
};

}  // namespace crownlane
