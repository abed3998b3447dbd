/*
 * Drinks the potion shown in the pop-up and keeps the ages of five potion buffs in seconds. The
 * reply to a drink sets one age to zero, SetServerBuffTimeData loads them from a list, and Tick
 * adds the clock time passed since m_LastCheckTime, marks which buffs run and redraws their icons
 * on the separate panel. The ages in m_BuffList are counted up to m_LastCheckTime, so the two
 * belong together.
 */
#include "items/UsePotionWindow.h"

#include <algorithm>
#include <cmath>

#include "base/Clock.h"
#include "base/Format.h"
#include "base/Parse.h"
#include "engine/ports/Ports.h"
#include "engine/scene/FindPart.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "frame/Main.h"
#include "items/MaterialItemManager.h"
#include "items/common/Replies.h"
#include "items/materials/MaterialInvenSlot.h"
#include "items/materials/MaterialInvenWindow.h"
#include "net/PHPServerLayer.h"
#include "tables/data/GameTableManager.h"

namespace crownlane {

namespace {

constexpr int kCellId = 10210;
constexpr int kDrinkId = 10208;
constexpr int kFirstIconId = 10220;

}  // namespace

void StageBuffSlot::Awake() {
    m_Root = &GetNode();
    m_BuffImageSprite = &FindPart<Sprite>(GetNode(), "Image");
    m_LeftTimeLabel = &FindPart<Label>(GetNode(), "LeftTime");
}

void StageBuffSlot::SetData(const MaterialItemTable& potion, int elapsed) {
    m_BuffImageSprite->SetSprite(potion.m_ItemImageFileName);
    UpdateLeftTimeLabel(elapsed);
}

// Turns an age into the time left: an age of 125 leaves 1675 seconds, drawn as "00 : 27 : 55".
// Ages of kBuffSeconds or more would go negative; Tick filters those out before it calls SetData.
void StageBuffSlot::UpdateLeftTimeLabel(int elapsed) {
    const int left = static_cast<int>(UsePotionWindow::kBuffSeconds) - elapsed;
    m_LeftTimeLabel->SetText(
        Format("{0:00} : {1:00} : {2:00}", left / 3600, left / 60 - (left / 3600) * 60, left % 60));
}

void PotionBuffPanel::InitGUI() {
    for (int i = 0; i < static_cast<int>(m_StageBuffSlot.size()); ++i) {
        m_StageBuffSlot[i] = &FindNode(kFirstIconId + i).Add<StageBuffSlot>();
        // m_Root is set in Awake, so this relies on Awake having run by the time Add returns.
        m_StageBuffSlot[i]->m_Root->SetActive(false);
    }
    m_MainPanel->SetActive(false);
}

void UsePotionWindow::InitGUI() {
    FindNode(kCellId).Add<MaterialInvenSlot>();
    Bind(kDrinkId, &UsePotionWindow::ClicBtn);
}

void UsePotionWindow::OpenWindow(const MaterialItemTable& potion) {
    // Keeps a pointer to the caller's record, so the record must outlive its use here and by the
    // reply. While the window is open, this only swaps the potion.
    m_pMIT = &potion;
    FindNode(kCellId).Get<MaterialInvenSlot>()->SetData(potion, MaterialInvenSlotOpenType::Sell);
    if (!m_isVisible) Window::OpenWindow();
}

void UsePotionWindow::CloseWindow() {
    if (m_isVisible) Window::CloseWindow();
}

void UsePotionWindow::ClicBtn() { Start(REQ_UsePotion()); }

void UsePotionWindow::OpenBuffWindow() {
    m_isVisibleBuffWindow = true;
    if (m_BuffWindowPanel) m_BuffWindowPanel->Show(true);
}

void UsePotionWindow::CloseBuffWindow() {
    m_isVisibleBuffWindow = false;
    if (m_BuffWindowPanel) m_BuffWindowPanel->Show(false);
}

Routine UsePotionWindow::REQ_UsePotion() {
    // The index is copied into the request, so opening the window on another potion does not alter
    // a request already made. m_pMIT must be set first.
    return Main::m_PHPServerLayer->Send(
        "usepotion", [potion = m_pMIT->m_iIndex](RequestPacket& keys) { keys.Add("MITIndex", potion); });
}

void UsePotionWindow::RES_UsePotion(const ReplyPacket& reply) {
    if (RefusedReply(reply) || !m_pMIT) return;
    reply.ForEachRow([this](const ReplyRow& row) {
        // m_pMIT is const, so the count is written through the table's own record.
        if (MaterialItemTable* potion = Main::m_GameTableManager->Find_MIT_Table(m_pMIT->m_iIndex)) {
            potion->m_CurCnt = row.Int(1);
        }
        // Column 2 is a position in m_BuffList, not a material index; a position outside the list
        // resets nothing.
        const int buff = row.Int(2);
        if (buff >= 0 && buff < static_cast<int>(m_BuffList.size())) m_BuffList[buff].m_BuffTime = 0;
    });
    // Runs after the rows, so that the totals and the bag are refreshed with the new count in
    // place.
    Main::m_MaterialItemManager->UpdateTotalMITCnt();
    Main::m_MaterialInvenWindow->UpdateWindow();
    CloseWindow();
}

void UsePotionWindow::SetServerBuffTimeData(std::string_view seconds) {
    const auto elements = Split(seconds, ',');
    for (size_t i = 0; i < std::min(elements.size(), m_BuffList.size()); ++i) {
        // An element that does not parse keeps the age already held; surplus elements are ignored,
        // and a short list leaves the remaining buffs alone.
        m_BuffList[i].m_BuffTime = ParseDouble(elements[i]).value_or(m_BuffList[i].m_BuffTime);
    }
    // The loaded ages hold as of now, so the next Tick adds only the time after this call.
    m_LastCheckTime = GetPorts().m_Clock.Now();
}

// Answers as of the last Tick, so a potion just drunk counts from the next one; an index outside
// the list gives false.
bool UsePotionWindow::GetPotionState(int mitIndex) const {
    const auto buff = std::ranges::find(m_BuffList, mitIndex, &PotionBuffState::m_MITIndex);
    return buff != m_BuffList.end() && buff->m_isActive;
}

void UsePotionWindow::Update() {
    m_fUpdateTime -= DeltaTime();
    if (m_fUpdateTime > 0) return;
    // The overshoot is dropped, and a long frame gives one Tick. No buff time is lost, because
    // Tick measures by the clock and not by frames.
    m_fUpdateTime = m_fUpdateInterval;
    Tick();
}

void UsePotionWindow::Tick() {
    if (m_BuffWindowPanel) {
        // Hides all icons first, since the running buffs are packed into the first slots and their
        // number can shrink.
        for (StageBuffSlot* icon : m_BuffWindowPanel->m_StageBuffSlot) icon->m_Root->SetActive(false);
    }
    const double now = GetPorts().m_Clock.Now();
    const double elapsed = now - m_LastCheckTime;
    size_t shown = 0;
    for (PotionBuffState& buff : m_BuffList) {
        buff.m_BuffTime += elapsed;
        // The elapsed time is added before this test, so an age zeroed by a drink is above 0 once
        // the clock has moved on. An age of 1799.5 plus 1 second ends the buff.
        if (buff.m_BuffTime >= kBuffSeconds || buff.m_BuffTime == 0) {
            buff.m_isActive = false;
            continue;
        }
        const MaterialItemTable* potion = Main::m_GameTableManager->Find_MIT_Table(buff.m_MITIndex);
        // A buff without a table record takes no slot and keeps its previous m_isActive.
        if (!potion) continue;
        if (m_BuffWindowPanel && shown < m_BuffWindowPanel->m_StageBuffSlot.size()) {
            StageBuffSlot& icon = *m_BuffWindowPanel->m_StageBuffSlot[shown];
            icon.SetData(*potion, static_cast<int>(std::trunc(buff.m_BuffTime)));
            icon.m_Root->SetActive(true);
        }
        buff.m_isActive = true;
        ++shown;
    }
    m_LastCheckTime = now;
}

}  // namespace crownlane
