#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "battle/stage/AzitResultInfo.h"
#include "battle/stage/BossDamageReport.h"
#include "frame/Window.h"
#include "tables/data/StageRecords.h"
#include "wars/siege/SiegeEntrant.h"
#include "wars/siege/SiegeMember.h"

namespace crownlane {

class Gauge;
class Grid;
class Label;
class Sprite;
class ValueController;
struct ReplyPacket;
struct ReplyRow;
struct RequestPacket;

/// One target of a siege: its holder, prices and bonuses and the registered entrants, where one registers; and the
/// battle's half of the siege, from the attack button through the start, the reports and the end to the result.
class SiegeInfoWindow : public Window {
public:
    explicit SiegeInfoWindow(const SiegeMember& member);

    void InitGUI() override;
    /// Shows target `index` of the member's table, and asks for its detail.
    void OpenTarget(int index);
    void CloseWindow() override;
    /// Empties the list and the target's labels; the state and bonus labels keep their text.
    void ClearWindow();
    void UpdateWindow();
    void UpdateList();
    void ClearList();
    SiegeEntrantSlot& GetEmptySlot();
    void ClickUpdateConquerState();
    /// A clan's master or co-master, or any player alone, with the price.
    void ClickRegBtn();
    /// The state label, which the map's countdown writes each second.
    Label& StateLabel() const { return *m_StateLabel; }
    /// The target shown, if its record is there.
    std::optional<SiegeTarget> CurrentTarget() const;
    int CurrentTargetIndex() const { return m_CurTargetIndex; }
    const SiegeMember& Member() const { return m_Member; }

    // The battle.
    void ClickAttackBtn();
    void ClickTestAttackBtn();
    /// The practice battle: nothing is sent and nothing is charged.
    void ClickTestAttackBtn2();
    void OpenAzitStage();

    Routine REQ_getazitinfo(int AzitIndex);
    Routine REQ_regazitattack(int AttackAzitIndex, int ClanIndex);
    Routine REQ_startazit(int AttackAzitIndex, int ClanIndex);
    Routine REQ_reportreducehp();
    Routine REQ_endazit();
    void RES_getazitinfo(const ReplyPacket& reply);
    void RES_regazitattack(const ReplyPacket& reply);
    void RES_startazit(const ReplyPacket& reply);
    void RES_reportreducehp(const ReplyPacket& reply);
    void RES_endazit(const ReplyPacket& reply);

    /// The registered entrants of the last detail reply, in the order drawn.
    std::vector<SiegeEntrant> m_EntrantList;
    std::vector<SiegeEntrantSlot> m_SlotList;
    std::int64_t m_iRegPrice = 0;
    std::int64_t m_iAttackPrice = 0;
    AzitResultInfo m_AzitResultInfo;
    StageStateTable m_pSST;
    /// `m_ShowDelayTime` and `m_LastMessageTime` of the reports.
    BossReportState m_Reports;

protected:
    /// The row's entrant is the player's own: his clan, or himself.
    virtual bool IsOwn(const SiegeEntrant& entrant) const;
    /// The keys of the detail request after the target's index; none by default.
    virtual void AddInfoKeys(RequestPacket&) const {}
    /// The keys of the registration after the user id.
    virtual void AddRegisterKeys(RequestPacket& keys, int target, int clan) const;
    /// Draws what the member shows of its target besides the pattern's labels, before the list.
    virtual void DrawTarget(const SiegeTarget&) {}
    /// How the end request departs from the usual cycle.
    virtual SendOptions EndOptions() const { return {}; }
    /// What a "1" registration does besides asking for the detail again: by default the purse takes field 1.
    virtual void TakeRegistration(const ReplyPacket& reply);
    // The keys of the start, report and end requests after the user id.
    virtual void AddStartKeys(RequestPacket& keys, int target, int clan) const;
    virtual void AddReportKeys(RequestPacket& keys) const;
    virtual void AddEndKeys(RequestPacket& keys, std::int64_t damage, double bossHP) const;
    /// Runs after an accepted end has filled the result, before the result window opens.
    virtual void TakeEnd(const AzitResultInfo&) {}
    /// The local result's target when the server's result is not had.
    virtual int LocalResultTarget() const { return m_AzitResultInfo.iAttackAzitIndex; }

    ValueController& Purse() const;
    Label& OwnerLabel() const { return *m_OwnerLabel; }

private:
    void TakeDetailHeader(const ReplyRow& row);
    void DrawPrices(const SiegeTarget& target);
    void OpenResult(const ReplyPacket& reply);
    void ShowLocalResult();
    StageStateTable BattleStage() const;
    /// Hands a new start record to the battle, closes map and detail and opens the battle.
    void EnterBattle(StageType type, std::int64_t bossHP);

    const SiegeMember& m_Member;
    int m_CurTargetIndex = -1;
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
    /// Said over the empty list once a reply has shown that no entrant registered; a layout may have none.
    Node* m_EmptyNote = nullptr;
    /// Where the notices rise while the detail is the window on top, under its frame; a layout may have none.
    Node* m_Notices = nullptr;

    /// While kept, the notices rise in `m_Notices` and cover none of the rows; else over the whole screen.
    void KeepNotices(bool kept);
};

/// Hands a member's replies to its detail window. The three windows must be installed.
void InstallSiege(const SiegeMember& member);
/// Lends the member's windows to its battles and to the deck window; the detail window does it as it sets up.
void HookSiegeBattles(const SiegeMember& member);

}  // namespace crownlane
