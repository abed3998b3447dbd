#pragma once

#include <array>
#include <cstdint>

#include "battle/stage/AzitResultInfo.h"
#include "battle/stage/BossDamageReport.h"
#include "frame/Window.h"
#include "tables/data/StageRecords.h"

namespace crownlane {

class Gauge;
class Label;
class Sprite;
struct ReplyPacket;
struct ReplyRow;

/// One boss of the page: its building, name, medals and, for the current boss, its hit points.
struct GuildBossIcon {
    void Bind(Node& node);
    void UpdateWindow();
    /// Only the current boss can be attacked; an icon that never had a record does nothing.
    void ClickBtn();

    const GuildBossTable* m_pGBT = nullptr;
    Sprite* m_BuildingSprite = nullptr;
    Label* m_NameLabel = nullptr;
    Gauge* m_HPBar = nullptr;
    Label* m_HPPercentLabel = nullptr;
    Label* m_TryRewardMedalLabel = nullptr;
    Label* m_ClearRewardMedalLabel = nullptr;
};

/// What the current boss's icon shows of its hit points: never more than "100%", "Clear!" once none are left.
std::string GuildBossPercentText(std::int64_t left, std::int64_t max);
float GuildBossFill(std::int64_t left, std::int64_t max);

/// The clan's chain of bosses, which its members wear down together in battles of 30 s, with a member's tries.
class GuildBossWindow final : public Window {
public:
    static constexpr int kIconCount = 13;

    GuildBossWindow() : Window("GuildBossWindow") {}

    void InitGUI() override;
    /// Only in a clan; it asks for fresh figures.
    void OpenWindow() override;
    void UpdateWindow();
    void UpdateLeftAddResetTimeLabel();
    void ClickAddTryCnt();
    void ClickAttackBtn();
    void OpenGuildBossStage();

    Routine REQ_getguildbossinfo();
    Routine REQ_startguildboss(int clanIndex);
    Routine REQ_reportreducehp();
    Routine REQ_endguildboss();
    Routine REQ_addguildbosstrycnt();
    void RES_getguildbossinfo(const ReplyPacket& reply);
    void RES_startguildboss(const ReplyPacket& reply);
    void RES_reportreducehp(const ReplyPacket& reply);
    void RES_endguildboss(const ReplyPacket& reply);
    void RES_addguildbosstrycnt(const ReplyPacket& reply);

    std::array<GuildBossIcon, kIconCount> m_AzitMapIcons;
    BossReportState m_Reports;
    AzitResultInfo m_AzitResultInfo;
    StageStateTable m_pSST;
    double m_LastGuildBossAttackCntResetTime = 0;

private:
    void Update() override;
    void OpenResult(const ReplyPacket& reply);
    void FillResultLocally();

    Label* m_LeftAddResetTimeLabel = nullptr;
    Label* m_LeftTryCntLabel = nullptr;
    /// Bound, and never written.
    Label* m_TodayTryCntLabel = nullptr;
    float m_UpdatTime = 1;
};

}  // namespace crownlane
