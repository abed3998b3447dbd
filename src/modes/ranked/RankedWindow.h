#pragma once

#include <functional>
#include <string>
#include <vector>

#include "frame/GameMessageType.h"
#include "frame/Window.h"
#include "modes/ranked/RankedBossData.h"
#include "modes/ranked/SimpleRankingData.h"
#include "tables/data/StageRecords.h"
#include "tables/data/StageType.h"

namespace crownlane {

class Grid;
class Label;
class Panel;
class RankedResultWindow;
class ScrollView;
class SimpleRankingSlot;
class ValueController;
struct ReplyPacket;
struct ReplyRow;
struct ServerStageStartInfo;

/// What sets one ranked mode's window apart. Its widgets follow the panel's id: the list at +1, its grid +2, refresh
/// +3, the attempts, rank and score labels +4 to +6, start +7 and close +8.
struct RankedMember {
    const char* m_Layout;
    StageType m_StageType;
    int m_PanelId;
    int m_RowTemplateId;
    const char* m_RankingCommand;
    const char* m_StartCommand;
    const char* m_EndCommand;
    /// That of the start button.
    const char* m_StartHandler;
    /// The end request's key for the score.
    const char* m_ScoreKey;
    GameMessageType m_EnterBox;
};

/// The members of the family. Their prices and questions are the deck gate's, their stages their own classes'.
// clang-format off
inline constexpr RankedMember kRankedMembers[] = {
    {"InfinityDungeonWindow", StageType::InfinityDungeon, 8350, 8398,
     "infinitydungeonranking", "startinfinitydungeon", "endinfinitydungeon",
     "ClickStartInfinityDungeon", "AttackPoint", GameMessageType::EnterInfinityDungeon},
    {"MaxDPSBattleWindow", StageType::MaxDPSBattle, 15650, 15698,
     "maxdpsbattleranking", "startmaxdpsbattle", "endmaxdpsbattle",
     "ClickStartMaxDPSBattle", "MaxDPS", GameMessageType::EnterMaxDPSBattle},
    {"AvgDPSBattleWindow", StageType::AvgDPSBattle, 15950, 15998,
     "avgdpsbattleranking", "startavgdpsbattle", "endavgdpsbattle",
     "ClickStartAvgDPSBattle", "AvgDPS", GameMessageType::EnterAvgDPSBattle},
    {"TestTowerWindow", StageType::TestTower, 13900, 13999,
     "testtowerranking", "starttesttower", "endtesttower",
     "ClickStartTestTower", "AttackPoint", GameMessageType::EnterTestTower},
    {"WorldBossWindow", StageType::WorldBoss, 16250, 16298,
     "worldbossranking", "startworldboss", "endworldboss",
     "ClickStartWorldBoss", "AttackPoint", GameMessageType::EnterWorldBoss},
};
// clang-format on

/// Throws for a type that is not a member.
const RankedMember& RankedMemberOf(StageType type);

/// A ranked challenge: today's list with the player's own rank, score and attempts, and the way into its battle,
/// paid by the day's attempts. Its members say only how they differ.
class RankedWindow : public Window {
public:
    void InitGUI() override;
    /// Asks for the list, and shows what is known meanwhile.
    void OpenWindow() override;
    void UpdateWindow();
    /// At most once every 2 s.
    void ClickListReflash();
    /// Opens the deck window on this mode.
    void ClickStart();

    virtual RankedBossData& BossData() = 0;
    const RankedMember& Member() const { return m_Member; }

    std::vector<SimpleRankingData> m_RankingList;

protected:
    explicit RankedWindow(StageType type) : RankedWindow(RankedMemberOf(type)) {}

    // The family's requests and replies, which each member offers under its own names.
    Routine Req_Ranking();
    Routine REQ_Ranking();
    void RES_Ranking(const ReplyPacket& reply);
    /// Sent by the Yes of the price's question.
    Routine REQ_Start();
    void RES_Start(const ReplyPacket& reply);
    void OpenRankedStage();
    /// Sent once as the battle ends.
    Routine REQ_End();
    void RES_End(const ReplyPacket& reply);

    virtual std::string DeckTitle() const = 0;
    /// The stage that the deck window previews.
    virtual StageStateTable PreviewStage() const = 0;
    virtual StageStateTable BattleStage() const = 0;
    virtual ValueController& Purse() const = 0;
    /// Reads what this mode's start reply adds to the common fields, and fills its part of the start record.
    virtual void TakeStart(const ReplyRow& row, ServerStageStartInfo& record) = 0;
    /// The end request's score.
    virtual std::string ScoreText() const = 0;
    virtual RankedResultWindow& ResultWindow() const = 0;
    /// Draws what the mode shows beyond the list and the labels.
    virtual void UpdateExtras() {}
    /// Reads what the mode's ranking reply adds to the player's own row, and returns how to apply it once the whole
    /// reply has been read.
    virtual std::function<void()> TakeRanking(const ReplyRow&) { return {}; }
    /// The score label's text.
    virtual std::string PointText(std::int64_t point) const;
    /// Makes a new row of the list on a copy of the row template.
    virtual SimpleRankingSlot& AddSlot(Node& row) const;
    void Update() override;

private:
    explicit RankedWindow(const RankedMember& member) : Window(member.m_Layout), m_Member(member) {}

    void ClearList();
    SimpleRankingSlot& GetEmptySlot();
    Node& NewRow() const;
    void ResetScroll();

    const RankedMember& m_Member;
    ScrollView* m_UIScrollView = nullptr;
    /// The scroll view as the panel that clips the rows: one widget.
    Panel* m_UIScrollViewPanel = nullptr;
    Grid* m_Grid = nullptr;
    Node* m_SlotPrefab = nullptr;
    std::vector<SimpleRankingSlot*> m_SlotList;
    Label* m_LeftAttackCntLabel = nullptr;
    Label* m_RankingLabel = nullptr;
    Label* m_PointLabel = nullptr;
    /// The preview must outlive the deck window's look at it.
    StageStateTable m_PreviewStage;
    /// Seconds until the list is brought back to its top.
    float m_UpdateInvenLefeTime = kNever;
    double fLastReflashTime = 0;

    static constexpr float kNever = 1e9f;
};

}  // namespace crownlane
