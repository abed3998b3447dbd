#pragma once

#include <string>

#include "frame/GuiComponent.h"
#include "tables/CharInvenData.h"

namespace crownlane {

struct ReplyPacket;
struct SummonStoneTable;

enum class SummonState { None, Summoning, SummonLeftTimeEnd };

/// Sends the summons and takes their heroes in. It also counts the timed summon down, and shows it in the lobby.
class SummonManager : public GuiComponent {
public:
    void InitGUI() override;
    /// Restores or starts the timed summon; a grade of -1 means that none runs.
    void InitServerData(int stoneGrade, int startTime);
    void SummonEffectOn();
    void ClickArriveBtn() { Summon(); }

    void StartSummon(int stoneGrade) { Start(REQ_StartSummon(stoneGrade)); }
    void SkipSummon() { Start(REQ_SkipSummon()); }
    /// Collects the hero of the timed summon.
    void Summon();
    void InstantSummon(int stoneGrade, int element) { Start(REQ_InstantSummon(stoneGrade, element)); }
    void InstantSummonAll(int stoneGrade, int count) { Start(SendSummonAllIfRoom(stoneGrade, count)); }

    Routine REQ_StartSummon(int stoneGrade);
    Routine REQ_SkipSummon();
    Routine REQ_Summon();
    Routine REQ_InstantSummon(int stoneGrade, int element);
    Routine REQ_InstantSummonAll(int stoneGrade, int count);
    void RES_StartSummon(const ReplyPacket& reply);
    void RES_SkipSummon(const ReplyPacket& reply);
    void RES_Summon(const ReplyPacket& reply);
    void RES_InstantSummon(const ReplyPacket& reply);
    void RES_InstantSummonAll(const ReplyPacket& reply);

    SummonState m_SummonState = SummonState::None;
    int m_CurSummonStoneGrade = -1;
    const SummonStoneTable* m_pCurSUT = nullptr;
    /// On the server clock.
    double m_SummonStartTime = 0;
    int m_NeedSummonSecond = 0;
    int m_LeftSummonTime = 0;

private:
    void Update() override;
    void SetState(SummonState state);
    void UpdateSummonLeftTime();
    void UpdateLobbyLeftTimeLabel() const;
    void SummonEnd();
    Routine SendSummonAllIfRoom(int stoneGrade, int count);
    /// Enters the hero in the roster and the album, and locks it if the options say so. False for an unknown kind.
    bool Welcome(const HeroPtr& hero);
};

int InnCapacity();
/// Below 0 when rewards have overfilled the inn.
int FreeInnPlaces();
/// Hours, minutes and seconds.
std::string SummonTimeText(int seconds);
/// Makes a node float up and down for ever.
void Bob(Node& node, float height);

}  // namespace crownlane
