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

/// One player registered for a square: his server and name, and how far his boss has fallen.
struct Server5WinBattleRegClanListSlot {
    void Bind(Node& node);
    void SetData(const ClanData& player, int ranking);

    bool m_isUse = false;
    Node* m_Node = nullptr;
    const ClanData* m_pClanData = nullptr;
    Label* m_RankingLabel = nullptr;
    Label* m_ServerLabel = nullptr;
    Label* m_NameLabel = nullptr;
    Label* m_MasterNickNameLabel = nullptr;
    Label* m_MemberCntLabel = nullptr;
    Label* m_ConquerPercentLabel = nullptr;
    Label* m_AttackMemberCntLabel = nullptr;
    Label* m_LeftHPLabel = nullptr;
    Gauge* m_ConquerGauge = nullptr;
};

/// One square of the board: its holder and the players of all servers registered for it. Any player registers for
/// rubies and attacks from here.
class Server5WinBattleInfoWindow final : public Window {
public:
    static constexpr int kRegPrice = 10;

    Server5WinBattleInfoWindow() : Window("Server5WinBattleInfoWindow") {}

    void InitGUI() override;
    void OpenWindow(Server5WinBattleTable& cell);
    void CloseWindow() override;
    void ClearWindow();
    void UpdateWindow();
    void UpdateList();
    void ClearList() { m_SlotList.Clear(); }
    Server5WinBattleRegClanListSlot& GetEmptySlot() { return m_SlotList.GetEmpty(); }
    static int LeftHPSort(const ClanData& first, const ClanData& second) {
        return crownlane::LeftHPSort(first, second);
    }
    void ClickUpdateConquerState();
    void ClickRegBtn();
    void OpenDeckWindow();
    /// The deck window's enter button: only a player registered for the square attacks it.
    void ClickAttackBtn();
    /// Whether the player, on his server, is among the square's registered players.
    bool isExistReg() const;
    bool IsMine(const ClanData& entry) const;
    void OpenAzitStage();
    /// The state label, which the map's countdown writes each second.
    Label& StateLabel() const { return *m_StateLabel; }

    Routine REQ_getazitinfo(int AzitIndex);
    Routine REQ_regazitattack(int AttackAzitIndex);
    Routine REQ_comsumeserver5winbattleregruby();
    Routine REQ_startazit(int AttackAzitIndex);
    Routine REQ_reportreducehp();
    Routine REQ_endazit();
    Routine REQ_getserver5winbattlereward(int AttackAzitIndex);
    void RES_getazitinfo(const ReplyPacket& reply);
    void RES_regazitattack(const ReplyPacket& reply);
    void RES_comsumeserverbattleregruby(const ReplyPacket& reply);
    void RES_startazit(const ReplyPacket& reply);
    void RES_reportreducehp(const ReplyPacket& reply);
    void RES_endazit(const ReplyPacket& reply);
    void RES_getserverbattlereward(const ReplyPacket& reply);

    Server5WinBattleTable* m_pCurAZT = nullptr;
    StageStateTable m_pSST;
    std::vector<ClanData> m_ClanList;
    SlotPool<Server5WinBattleRegClanListSlot> m_SlotList;
    AzitResultInfo m_AzitResultInfo;
    BossReportState m_Reports;

private:
    Sprite* m_Picture = nullptr;
    Label* m_AreaLabel = nullptr;
    Label* m_OwnerLabel = nullptr;
    Label* m_OldOwnerLabel = nullptr;
    Label* m_RegCountLabel = nullptr;
    Label* m_RegPriceLabel = nullptr;
    Label* m_AttackPriceLabel = nullptr;
    Label* m_StateLabel = nullptr;
    Label* m_HPLabel = nullptr;
};

}  // namespace crownlane
