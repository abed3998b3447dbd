/*
 * Sells repeated runs of one stage for rubies. Opening takes the stage and limits the slider to
 * what the balance can pay for. Each slider change recomputes the count and the price, and the
 * button checks that stored price before it sends the request. The reply supplies the new balances
 * and the gains, which go on to the result window once this one is closed.
 */
#include "modes/map/SotangWindow.h"

#include <algorithm>

#include "battle/stage/Stage.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "frame/Main.h"
#include "frame/SFXManager.h"
#include "frame/ShowText.h"
#include "modes/map/SotangResultWindow.h"
#include "net/PHPServerLayer.h"
#include "net/Refusals.h"
#include "net/UserData.h"
#include "shop/summon/SummonStoneManager.h"
#include "tables/CharacterManager.h"
#include "tables/data/StageRules.h"

namespace crownlane {

namespace {

constexpr int kCountId = 14804;
constexpr int kSliderId = 14805;
constexpr int kPriceId = 14807;
constexpr int kSweepButtonId = 14808;

}  // namespace

void SotangWindow::InitGUI() {
    m_CountLabel = &Find<Label>(kCountId);
    m_CountSlider = &Find<Slider>(kSliderId);
    m_PriceLabel = &Find<Label>(kPriceId);
    m_SweepBtn = &Find<Button>(kSweepButtonId);
    m_CountSlider->OnChange([this] { ChangeItemCntSlider(); });
    Handle("ClickBtn", [this] { ClickBtn(); });
}

void SotangWindow::OpenWindow(const StageStateTable& stage) {
    m_pSST = &stage;
    // The division rounds down, so no run is offered that the player can't pay for in full. If a
    // run cost 10 rubies, 57 rubies would allow 5.
    const std::int64_t affordable = Main::m_UserData->m_JewelController.GetValue() / kSweepPrice;
    // The clamp works in 64 bits before the cast, so a very large balance can't overflow the int.
    const int most = static_cast<int>(std::clamp<std::int64_t>(affordable, 0, kMostSweeps));
    // The first opening's 0 becomes 1, and a count kept from before shrinks to what is affordable
    // now. With most at 0 the result is 0; std::clamp from 1 to most would be undefined there.
    m_CurSellCnt = std::min(std::max(m_CurSellCnt, 1), most);
    m_SweepBtn->SetEnabled(most > 0);
    m_CountSlider->SetActive(most > 1);
    m_CountSlider->SetSteps(most);
    m_CountSlider->SetCount(m_CurSellCnt);
    UpdateWindow();
    Window::OpenWindow();
}

void SotangWindow::ChangeItemCntSlider() {
    m_CurSellCnt = m_CountSlider->Count();
    UpdateWindow();
}

void SotangWindow::UpdateWindow() {
    // ClickBtn checks this stored price, so whatever changes the count must call UpdateWindow
    // afterwards.
    m_iNeedJewel = m_CurSellCnt * kSweepPrice;
    m_CountLabel->SetText(Format("{0}", m_CurSellCnt));
    m_PriceLabel->SetText(m_CurSellCnt > 0 ? Format("{0:N0}", m_iNeedJewel) : "");
}

void SotangWindow::ClickBtn() {
    if (!Main::m_UserData->m_JewelController.isEnoughValue(m_iNeedJewel)) return ShowText(Text::NotEnoughRubies);
    Start(REQ_StartSotang());
}

Routine SotangWindow::REQ_StartSotang() {
    const auto fillKeys = [this](RequestPacket& keys) {
        keys.Add("SotangCnt", m_CurSellCnt);
        keys.Add("StageIndex", m_pSST->m_Floor);
        keys.Add("MyLevel", Main::m_CharacterManager->GetCharAverageLevel());
        keys.Add("MonsterLevel", m_pSST->m_iMonsterLevel);
        // The integer division turns the floor into its area: with ten stages to an area, floor 37
        // lies in area 3.
        keys.Add("WMTIndex", m_pSST->m_Floor / kStagesPerArea);
        keys.Add("iSelectedPetIndex", Main::m_UserData->iSelectedPetIndex);
        keys.Add("isEliteDungeon", Main::m_Stage->m_isEliteDungeon);
        keys.Add("isEliteNormalDungeon", Main::m_Stage->m_isEliteNormalDungeon);
    };
    return Main::m_PHPServerLayer->Send("startsotang", fillKeys, kDropWhenBusy);
}

void SotangWindow::RES_StartSotang(const ReplyPacket& reply) {
    if (Refused(reply, {{"3", Text::SweepNeedsClear}})) return;
    const ReplyRow row = reply.Row();
    const std::int64_t gold = row.Long(4);
    const std::int64_t rubies = row.Long(5);
    const SweepResult result{.m_Exp = row.Int(2),
                             .m_Coins = row.Int(3),
                             .m_StoneGrade = row.Int(7),
                             .m_StoneCount = row.Int(8),
                             .m_DropIndexes = row.Ints(9),
                             .m_DropCounts = row.Ints(10)};
    // Thrown before the window closes or a balance changes, so a malformed reply leaves both as
    // they were.
    if (result.m_DropCounts.size() < result.m_DropIndexes.size()) throw BadReply("a drop has no count");

    CloseWindow();
    UserData& data = *Main::m_UserData;
    // The reply holds new totals, not differences, so nothing is added or subtracted here.
    data.m_GoldController.SetValue(gold);
    data.m_JewelController.SetValue(rubies);
    data.m_SummonStoneManager->LoadStatString(row.Text(6));
    Main::m_SotangResultWindow->OpenWindow(result);
    Main::m_SFXManager->ActiveBGM(false);
}

}  // namespace crownlane
