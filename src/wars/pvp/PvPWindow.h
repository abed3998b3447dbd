#pragma once

#include <array>

#include "frame/Window.h"
#include "tables/data/StageRecords.h"
#include "tables/data/WarRules.h"
#include "wars/pvp/NewPVPCharSlot.h"

namespace crownlane {

struct ReplyPacket;
class Label;

/// The PvP chairs: nine seats held by players of the server, the player's own card, and the attack cooldown, which
/// runs on the device clock while the window is closed.
class PvPWindow : public Window {
public:
    PvPWindow() : Window("PvPWindow") {}

    void InitGUI() override;
    void OpenWindow() override;
    void Update() override;

    /// Whether the last chair list put the player on a chair.
    bool m_FindMyID() const;
    /// A card's battle button: opens the deck window on that holder's heroes.
    void ClickBattle(NewPVPCharSlot& card);
    /// The deck window's enter button: the cooldown gate, then the battle.
    void ClickEnterBattle(NewPVPCharSlot& card);
    void ClickResetAttackTime();
    void ShowMyMasterChar();
    void UpdateLeftTimeLabel();

    Routine REQ_getpvpchairlist();
    void RES_getpvpchairlist(const ReplyPacket& reply);
    Routine REQ_resetpvpattacktime();
    void RES_resetpvpattacktime(const ReplyPacket& reply);

    std::array<NewPVPCharSlot, kPvPChairCount> m_NewPVPCharSlot;
    NewPVPCharSlot m_PvPMyCharSlot;
    /// Seconds since the player's last attack; 0 stops the count.
    double m_LastPvPElapsedTime = 0;
    /// The device's time up to which that has been counted.
    double m_LastCheckTime = 0;
    float m_fUpdateTime = 0;
    /// Seconds from one attack to the next.
    int m_AttackCoolTime = kPvPAttackCoolTime;

private:
    Routine Req_Info();

    StageStateTable m_DeckStage{.m_UseMapIndex = 15};
    Label* m_LeftAttackCoolTimeLabel = nullptr;
    Node* m_ResetAttackTimeBtnObj = nullptr;
};

}  // namespace crownlane
