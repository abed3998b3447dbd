/*
 * Carries a growth from opening to outcome for the windows that change one target hero. OpenWindow
 * stores the target, fills the cards and then lets the base list candidates and show the price. A
 * click sends a Request, and the reply handlers settle the payment, update the roster and redraw
 * it, in that order. MasteryWindow adds a second button that pays in rubies.
 */
#include "growth/GrowthWindow.h"

#include "frame/ErrorList.h"
#include "frame/Main.h"
#include "growth/BeforeChar.h"
#include "growth/CharCardWindow.h"
#include "lobby/hub/LobbyWindowManager.h"
#include "net/PHPServerLayer.h"
#include "shop/AchievementCntType.h"
#include "shop/AchievementListWindow.h"
#include "tables/CharacterManager.h"
#include "tables/data/GrowthRules.h"
#include "tables/data/HeroRecords.h"

namespace crownlane {

void GrowthWindow::InitGUI() {
    HeroPickWindow::InitGUI();
    m_BeforeCharSlot = &FindNode(PartId(kBeforeCard)).Add<BeforeChar>();
    // The layout may lack this node, so the pointer is tested here in the base. A subclass that
    // uses it untested needs the node in its layout.
    if (Node* after = m_MainPanel->Find("After")) m_AfterCharSlot = &after->Add<BeforeChar>();
}

void GrowthWindow::OpenWindow(HeroPtr target) {
    m_TargetCharInvenData = std::move(target);
    // Comes after the target is stored, which it reads, and before OpenAfresh, whose pricing may
    // draw on the after card or use values set here.
    ShowTarget();
    OpenAfresh();
}

void GrowthWindow::CloseWindow() {
    m_BeforeCharSlot->CloseWindow();
    if (m_AfterCharSlot) m_AfterCharSlot->CloseWindow();
    Window::CloseWindow();
}

void GrowthWindow::ShowTarget() {
    m_BeforeCharSlot->SetData(*m_TargetCharInvenData);
    if (m_AfterCharSlot) m_AfterCharSlot->SetData(*m_TargetCharInvenData);
}

bool GrowthWindow::IsCandidate(const CharInvenData& hero) const {
    // Keeps the target from being its own resource, so isMatchingChar needs to state only the
    // window's own rule.
    return hero.m_UniqueIndex != m_TargetCharInvenData->m_UniqueIndex && isMatchingChar(hero);
}

Routine GrowthWindow::Request(std::string command, Payment payment, ServerConnection::FillKeys onSend) {
    // The keys are filled only when the request really goes out. A dropped press therefore leaves
    // the record of sent heroes as the pending request wrote it. The lambda holds this window,
    // which must outlive the call.
    auto fillKeys = [this, payment, onSend = std::move(onSend)](RequestPacket& keys) {
        keys.Add("TargetCharUniqueIndex", m_TargetCharInvenData->m_UniqueIndex);
        if (payment == Payment::HeroAndGold) AddResourceKey(keys);
        if (onSend) onSend(keys);
    };
    return Main::m_PHPServerLayer->Send(std::move(command), std::move(fillKeys), kDropWhenBusy);
}

void GrowthWindow::Settle(Payment payment, std::int64_t balance) {
    // A ruby request sends no heroes, so the picks stay as they are.
    if (payment == Payment::HeroAndGold) RemoveSentResources();
    UserData& user = *Main::m_UserData;
    (payment == Payment::Rubies ? user.m_JewelController : user.m_GoldController).SetValue(balance);
}

void GrowthWindow::Reopen(int uniqueIndex) {
    // Looks the hero up again and does nothing if it is gone. The call is virtual, so a subclass's
    // own opening steps run too.
    if (HeroPtr hero = Main::m_CharacterManager->FindInvenChar(uniqueIndex)) OpenWindow(std::move(hero));
}

void GrowthWindow::CountGrowth() { Main::m_AchievementListWindow->AddAchievementCnt(kHeroGrowths, 1); }

void GrowthWindow::RefreshRoster() {
    RefreshInn();
    Main::m_LobbyWindowManager->UpdateCharStateWindow();
}

void GrowthWindow::ShowCard(int uniqueIndex) {
    Main::m_CharCardWindow->OpenWindow(Main::m_CharacterManager->FindInvenChar(uniqueIndex), true, false);
}

void MasteryWindow::InitGUI() {
    GrowthWindow::InitGUI();
    Handle("ClickRubyEnchantBtn", [this] { ClickRubyEnchantBtn(); });
    // The ruby price is constant and written once; UpdatePrice only refreshes the button's state.
    NamedWidgets(*m_MainPanel).SetText("RubyButton/Amount", Format("{0:N0}", kMasteryRubyPrice));
}

bool MasteryWindow::isMatchingChar(const CharInvenData& hero) const { return hero.m_CurGrade == kHighestGrade; }

void MasteryWindow::UpdatePrice() {
    ShowGoldPrice(kMasteryGoldPrice, HasGold(kMasteryGoldPrice));
    EnableButton(m_MainPanel->Find("RubyButton")->Id(), HasRubies(kMasteryRubyPrice));
}

Routine MasteryWindow::RequestTry(std::string command, Payment payment) {
    return Request(std::move(command), payment, [this, payment](RequestPacket& keys) {
        keys.Add("ArmyType", static_cast<int>(m_TargetCharInvenData->pCHT->m_ArmyType));
        if (payment == Payment::HeroAndGold) CountGrowth();
    });
}

}  // namespace crownlane
