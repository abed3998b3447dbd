/*
 * Runs one enchant try from click to request, with the derived class supplying the step, the
 * drawing and the request itself. UpdateWindow stores the costs of the next step, ClickEnchantBtn
 * checks them against the player's stones and rubies, and REQ_Enchant waits before sending while
 * Update fills the gauge.
 */
#include "items/common/EnchantPopupWindow.h"

#include <algorithm>

#include "base/Format.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Gauge.h"
#include "engine/widgets/Label.h"
#include "frame/Main.h"
#include "frame/ShowText.h"
#include "net/PHPServerLayer.h"
#include "net/UserData.h"
#include "tables/data/HeroRecords.h"

namespace crownlane {

namespace {

constexpr float kDelaySeconds = 0.5f;
constexpr float kBusyPollSeconds = 0.1f;

}  // namespace

void EnchantPopupWindow::InitGUI() {
    m_Gauge = &Find<Gauge>(m_Ids.m_Gauge);
    Bind(m_Ids.m_Button, &EnchantPopupWindow::ClickEnchantBtn);
}

Label& EnchantPopupWindow::LabelOf(int id) const { return Find<Label>(id); }

void EnchantPopupWindow::UpdateWindow() {
    DrawCurrent();
    const EnchantPercentTable* step = Step();
    if (!step) {
        LabelOf(m_Ids.m_Next).SetText(FormatText(m_Ids.m_AtMaxText));
        for (const int id : {m_Ids.m_Percent, m_Ids.m_Rubies, m_Ids.m_Stones}) LabelOf(id).SetText("-");
        // The stored costs stay those of an earlier step here; ClickEnchantBtn tests Step() before
        // it reads them.
        return;
    }
    m_iNeedEnchantStone = step->m_iNeedEnchantStone;
    m_iNeedJewel = step->m_iNeedJewelCnt;
    LabelOf(m_Ids.m_Next).SetText(Format("{0:F2}", NextValue()));
    LabelOf(m_Ids.m_Percent).SetText(FormatText(m_Ids.m_ChanceText, step->m_iSuccesspercent));
    LabelOf(m_Ids.m_Rubies).SetText(Format("{0:N0}", m_iNeedJewel));
    LabelOf(m_Ids.m_Stones).SetText(Format("{0:N0}", m_iNeedEnchantStone));
}

void EnchantPopupWindow::ClickEnchantBtn() {
    // A thing without a next record is at its last level too, whatever its own level says.
    if (!Step()) return ShowText(Text::FullyEnchanted);
    UserData& data = *Main::m_UserData;
    if (!data.m_EnchantStoneController.isEnoughValue(m_iNeedEnchantStone))
        return ShowText(Text::NotEnoughEnchantStones);
    if (!data.m_JewelController.isEnoughValue(m_iNeedJewel)) return ShowText(Text::NotEnoughRubies);
    Start(REQ_Enchant());
}

Routine EnchantPopupWindow::REQ_Enchant() {
    // Set before the wait, since Update measures the gauge from this moment.
    m_fEnchantStartTime = GetTime().m_Now;
    co_await Seconds(kDelaySeconds);
    while (Main::m_PHPServerLayer->isSending()) co_await Seconds(kBusyPollSeconds);
    // Reached only after the delay and once the server layer has no request under way.
    co_await Send();
}

void EnchantPopupWindow::Update() {
    if (!m_isVisible || !m_Gauge) return;
    // The factor 2 matches kDelaySeconds: 0.25 seconds in, the gauge is at 0.5, and it is full at
    // 0.5 seconds. Changing the delay means changing both.
    const double filled = m_fEnchantStartTime < 0 ? 1 : (GetTime().m_Now - m_fEnchantStartTime) * 2;
    m_Gauge->SetValue(std::clamp(filled, 0.0, 1.0));
}

}  // namespace crownlane
