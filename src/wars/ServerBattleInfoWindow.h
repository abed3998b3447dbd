#pragma once

#include <cstdint>
#include <vector>

#include "battle/stage/AzitResultInfo.h"
#include "battle/stage/BossDamageReport.h"
#include "frame/Window.h"
#include "social/ClanData.h"
#include "tables/data/StageRecords.h"
#include "wars/ServerBattleRules.h"

namespace crownlane {

class Gauge;
class Label;
class Sprite;
struct ReplyPacket;

/// One clan registered for a throne: its server, name and master, members, how far its boss has fallen, attackers.
struct ServerBattleRegClanListSlot {
    void Bind(Node& node);
    void SetData(const ClanData& clan, int ranking);

    bool m_isUse = false;
    Node* m_Node = nullptr;
    const ClanData* m_pClanData = nullptr;
    Label* m_RankingLabel = nullptr;
    Label* m_ServerLabel = nullptr;
    Label* m_ClanNameLabel = nullptr;
    Label* m_ClanMasterNickName = nullptr;
    Label* m_ClanMemberCntLabel = nullptr;
    Label* m_ConquerPercentLabel = nullptr;
    Label* m_CurRegAzitAttackMemberCntLabel = nullptr;
    Label* m_LeftHPLabel = nullptr;
    Gauge* m_ConquerGauge = nullptr;
};

/// One throne: its holder, rewards and prices, and the clans of all servers registered for it. A master or
/// co-master registers his clan for rubies, and registered clans' members attack from here.
class ServerBattleInfoWindow final : public Window {
public:
    static constexpr int kRegPrice = 300;

    ServerBattleInfoWindow() : Window("ServerBattleInfoWindow") {}

    void InitGUI() override;
    void OpenWindow(ServerBattleTable& target);
    void CloseWindow() override;
    void ClearWindow();
    void UpdateWindow();
    void UpdateList();
    void ClearList() { m_SlotList.Clear(); }
    ServerBattleRegClanListSlot& GetEmptySlot() { return m_SlotList.GetEmpty(); }
    static int LeftHPSort(const ClanData& first, const ClanData& second) {
        return crownlane::LeftHPSort(first, second);
    }
    void ClickUpdateConquerState();
    void ClickRegBtn();
    void ClickAttackBtn();
    /// Whether the player's clan, of the player's server, is among the throne's registered clans.
    bool isExistReg() const;
    void OpenAzitStage();
    /// The state label, which the map's countdown writes each second.
    Label& StateLabel() const { return *m_StateLabel; }

    Routine REQ_getazitinfo(int AzitIndex);
    Routine REQ_regazitattack(int AttackAzitIndex, int ClanIndex);
    Routine REQ_comsumeserverbattleregruby();
    Routine REQ_startazit(int AttackAzitIndex, int ClanIndex);
    Routine REQ_reportreducehp();
    Routine REQ_endazit();
    Routine REQ_getserverbattlereward(int AttackAzitIndex, int ClanIndex);
    Routine REQ_endserverbattle();
    void RES_getazitinfo(const ReplyPacket& reply);
    void RES_regazitattack(const ReplyPacket& reply);
    void RES_comsumeserverbattleregruby(const ReplyPacket& reply);
    void RES_startazit(const ReplyPacket& reply);
    void RES_reportreducehp(const ReplyPacket& reply);
    void RES_endazit(const ReplyPacket& reply);
    void RES_getserverbattlereward(const ReplyPacket& reply);
    void RES_endserverbattle(const ReplyPacket& reply);

    ServerBattleTable* m_pCurAZT = nullptr;
    std::vector<ClanData> m_ClanList;
    SlotPool<ServerBattleRegClanListSlot> m_SlotList;
    AzitResultInfo m_AzitResultInfo;
    BossReportState m_Reports;
    StageStateTable m_pSST;

private:
    Sprite* m_Picture = nullptr;
    Label* m_AreaLabel = nullptr;
    Label* m_OwnerLabel = nullptr;
    Label* m_OldOwnerLabel = nullptr;
    Label* m_RegCountLabel = nullptr;
    Label* m_ServerRewardLabel = nullptr;
    Label* m_RubyRewardLabel = nullptr;
    Label* m_RegPriceLabel = nullptr;
    Label* m_AttackPriceLabel = nullptr;
    Label* m_StateLabel = nullptr;
};

}  // namespace crownlane
