#pragma once

#include "frame/GuiComponent.h"

namespace crownlane {

class Label;
struct ReplyPacket;

/// The mine that yields one kryptonite at each interval, up to a full mine. Its widgets are in the lobby hub.
class KriptoniteMiningManager : public GuiComponent {
public:
    void InitGUI() override;
    void Update() override;
    void ClickGetKriptonite();

    Routine REQ_GetMiningKriptonite();
    void RES_GetMiningKriptonite(const ReplyPacket& reply);

    /// The interval at level 0; each level takes a minute off.
    int m_DefaultMiningTimeMin = 0;
    int m_KriptoniteMiningLevel = 0;
    /// Seconds since the last collection; 0 while the mine stands still.
    double m_MiningTime = 0;
    /// The device's time up to which that has been counted.
    double m_LastCheckTime = 0;
    int m_iGetKriptoniteCnt = 0;

private:
    void UpdateLabels();

    float m_fUpdateTime = 0;
    Label* m_MiningKriptoniteCntLabel = nullptr;
    Label* m_MiningOneLeftTimeLabel = nullptr;
};

}  // namespace crownlane
