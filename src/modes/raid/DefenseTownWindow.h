#pragma once

#include <string>
#include <string_view>

#include "frame/Window.h"
#include "frame/gui/PooledList.h"
#include "tables/data/StageRecords.h"

namespace crownlane {

class Gauge;
class Label;
class Sprite;
struct ReplyPacket;

/// How the last raid ended.
struct DefenseTowerBossData {
    int m_isWin = 0;
    /// The special weapon won, or -1.
    int m_DropSpecialWeaponIndex = -1;
};

/// One raid boss: its picture, level, grade, reward and how today's fight went.
class RaidListSlot : public Component {
public:
    void SetData(const RaidBossTable& boss);
    void UpdateWindow();
    /// Refuses a boss fought today, then checks the tickets before the friends are chosen.
    void ClickAttackBtn();

    bool m_isUse = false;
    const RaidBossTable* m_pRBT = nullptr;

private:
    void Awake() override;

    Label* m_RaidBossNameLabel = nullptr;
    Gauge* m_StarGauge = nullptr;
    Sprite* m_BossImage = nullptr;
    Label* m_GetRewardGoldLabel = nullptr;
    Label* m_LevelLabel = nullptr;
    Node* m_XmarkObj = nullptr;
    Node* m_FailmarkObj = nullptr;
};

/// The raid bosses of the day, each fought once a day beside up to three friends' teams.
class DefenseTownWindow final : public Window {
public:
    DefenseTownWindow() : Window("DefenseTownWindow") {}

    void InitGUI() override;
    /// Asks for the day's state on the first opening of each day of the month.
    void OpenWindow() override;
    void UpdateWindow() { UpdateBossList(); }
    void UpdateBossList();
    void ClickResetRaid();
    void ClickOpenFriendListWindow(const RaidBossTable& boss);
    void ClickEnterBattle();
    void OpenRaidStage();
    /// One element a boss, in table order; an empty element leaves that boss as it is.
    void UpdateRaidCurClearState(std::string_view list);
    void ResetRaidCurClearState();

    Routine REQ_RaidInfo();
    Routine REQ_StartRaid();
    Routine REQ_EndRaid();
    Routine REQ_resetraid();
    void RES_RaidInfo(const ReplyPacket& reply);
    void RES_StartRaid(const ReplyPacket& reply);
    void RES_EndRaid(const ReplyPacket& reply);
    void RES_resetraid(const ReplyPacket& reply);

    DefenseTowerBossData m_DefenseTowerBossData;
    RaidBossTable m_CurRaidBossTable;
    std::string m_LastCheckDay = "-1";
    PooledList<RaidListSlot> m_Slots;

private:
    void Update() override;
};

/// Two digits of the device's day of month.
std::string RaidCheckDay();

}  // namespace crownlane
