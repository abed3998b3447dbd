#pragma once

#include <cstdint>
#include <vector>

#include "frame/Window.h"
#include "social/ClanData.h"

namespace crownlane {

class Gauge;
class Grid;
class Label;
class Sprite;
struct AzitTable;
struct ReplyPacket;

/// One registered clan of a hideout: level, name, master, members, how far its boss has fallen, and attackers.
struct AzitBattleRegClanListSlot {
    void Bind(Node& node);
    void SetData(const ClanData& clan);

    bool m_isUse = false;
    Node* m_Node = nullptr;
    const ClanData* m_pClanData = nullptr;
    Label* m_ClanLevel = nullptr;
    Label* m_ClanNameLabel = nullptr;
    Label* m_ClanMasterNickName = nullptr;
    Label* m_ClanMemberCntLabel = nullptr;
    Label* m_ConquerPercentLabel = nullptr;
    Label* m_CurRegAzitAttackMemberCntLabel = nullptr;
    Label* m_LeftHPLabel = nullptr;
    Gauge* m_ConquerGauge = nullptr;
};

/// One hideout: its owners, prices and bonuses, and the clans registered to attack it, where a master or co-master
/// registers his clan.
class AzitInfoWindow final : public Window {
public:
    AzitInfoWindow() : Window("AzitInfoWindow") {}

    void InitGUI() override;
    void OpenWindow(AzitTable& hideout);
    void CloseWindow() override;
    void ClearWindow();
    void UpdateWindow();
    void UpdateList();
    void ClearList();
    AzitBattleRegClanListSlot& GetEmptySlot();
    void ClickUpdateConquerState();
    /// Only the clan's master or co-master, with the price in gold.
    void ClickRegBtn();
    /// The state label, which the map's countdown writes each second.
    Label& StateLabel() const { return *m_StateLabel; }

    Routine REQ_getazitinfo(int AzitIndex);
    Routine REQ_regazitattack(int AttackAzitIndex, int ClanIndex);
    void RES_getazitinfo(const ReplyPacket& reply);
    void RES_regazitattack(const ReplyPacket& reply);

    AzitTable* m_pCurAZT = nullptr;
    std::vector<ClanData> m_ClanList;
    std::vector<AzitBattleRegClanListSlot> m_SlotList;
    int m_iRegPrice = 0;
    int m_iAttackPrice = 0;

private:
    Sprite* m_Picture = nullptr;
    Label* m_AreaLabel = nullptr;
    Label* m_OwnerLabel = nullptr;
    Label* m_OldOwnerLabel = nullptr;
    Label* m_RegCountLabel = nullptr;
    Label* m_RubyRespawnTimeLabel = nullptr;
    Label* m_AzitHPLabel = nullptr;
    Label* m_RegPriceLabel = nullptr;
    Label* m_AttackPriceLabel = nullptr;
    Label* m_StateLabel = nullptr;
    Label* m_ItemBonusLabel = nullptr;
    Label* m_GoldBonusLabel = nullptr;
    Label* m_ExpBonusLabel = nullptr;
    Grid* m_Grid = nullptr;
    Node* m_SlotPrefab = nullptr;
};

}  // namespace crownlane
