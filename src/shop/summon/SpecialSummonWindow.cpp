/*
 * Sells single summons for rubies and can repeat them and sell off low grades. A click, or the
 * repetition in the base class, goes through ClickSummon, which checks for a running request, room
 * in the inn and rubies before it sends anything. The chosen element sets the price and is sent
 * with the request.
 */
#include "shop/summon/SpecialSummonWindow.h"

#include "engine/scene/Node.h"
#include "engine/scene/Tween.h"
#include "engine/widgets/Gauge.h"
#include "engine/widgets/Label.h"
#include "frame/Main.h"
#include "frame/ShowText.h"
#include "growth/SellCharWindow.h"
#include "net/UserData.h"
#include "shop/summon/SummonManager.h"

namespace crownlane {

namespace {

constexpr int kEffectId = 1802;
constexpr int kAutoToggleId = 1804;
constexpr int kGaugeId = 1810;
constexpr int kPriceId = 1811;
constexpr int kHeroCountId = 32010;
constexpr int kGaugeTextId = 32011;

constexpr size_t kHeroesPerSale = 10;

}  // namespace

void SpecialSummonWindow::InitGUI() {
    InitHall({.m_AutoToggle = kAutoToggleId, .m_Effect = kEffectId, .m_HeroCount = kHeroCountId});
    Bob(*GetNode().Find("Card"), 12);
    Tween::RotateTo(*GetNode().Find("Rays"), 360, {.m_Time = 30, .m_Repeat = Repeat::Loop});

    Handle("ClickSummon", [this] { ClickSummon(); });
    for (const int grade : {4, 5, 6}) {
        Handle(Format("ClickAuto{0}SellToggle", grade), [this, grade] { m_AutoSellOn = grade; });
    }
    Handle("ClickElementTypeNone", [this] { SelectElement(kAnyElement); });
    for (int element = 0; element < kSummonElementCount; ++element) {
        Handle(Format("ClickElementType{0}", element), [this, element] { SelectElement(element); });
    }
    // Draws the price and gauge for the default choice, which no click has done yet.
    SelectElement(kAnyElement);
}

void SpecialSummonWindow::OpenWindow() {
    SummonHallWindow::OpenWindow();
    Update7GradeFixGauge();
}

void SpecialSummonWindow::SelectElement(int element) {
    m_SelectedSummonElementType = element;
    Find<Label>(kPriceId).SetText(Format("{0:N0}", SpecialSummonPrice(element)));
    FindNode(kGaugeId).SetActive(element == kAnyElement);
}

void SpecialSummonWindow::Update7GradeFixGauge() {
    const int value = Main::m_UserData->m_7GradeFixGaugeValue;
    // The cast keeps the fraction, so a half-full gauge gives 0.5; integer division would give 0
    // until it is full.
    Find<Gauge>(kGaugeId).SetValue(static_cast<double>(value) / kFullSeventhGradeGauge);
    Find<Label>(kGaugeTextId).SetText(Format("{0} / {1}", value, kFullSeventhGradeGauge));
}

void SpecialSummonWindow::ClickSummon() {
    // A repetition that falls due during a request ends here without an error text and stays
    // armed. If a reply takes 2.5 seconds, the tries after 1 and 2 seconds are dropped and the
    // third goes through.
    if (m_SummonStart) return;
    if (FreeInnPlaces() <= 0) return RefuseSummon(Text::InnFull);
    if (!Main::m_UserData->m_JewelController.isEnoughValue(SpecialSummonPrice(m_SelectedSummonElementType))) {
        return RefuseSummon(Text::NotEnoughRubies);
    }
    ArmRepetition();
    PlaySummonEffect();
    Start(co_startsummon());
}

Routine SpecialSummonWindow::co_startsummon() {
    // Set before the first suspension, so that no second request can start while this one awaits
    // its reply.
    m_SummonStart = true;
    co_await Main::m_SummonManager->REQ_InstantSummon(kSpecialSummonGrade, m_SelectedSummonElementType);
    m_SummonStart = false;
}

void SpecialSummonWindow::AutoSell(const HeroPtr& hero) const {
    if (!m_isVisible || m_AutoSellOn == kNoAutoSell) return;
    SellCharWindow& sale = *Main::m_SellCharWindow;
    // The limit is inclusive: with 5 chosen, grades 4 and 5 are listed and 6 is kept.
    if (hero->m_CurGrade <= m_AutoSellOn) sale.AddResourceCharSummonWindow(hero);
    // Counts the whole sale list, so heroes already on it help to reach ten.
    if (sale.m_ResourceCharList.size() < kHeroesPerSale) return;
    sale.m_NoOpenWindow = true;
    sale.ClickEnchantBtn();
}

}  // namespace crownlane
