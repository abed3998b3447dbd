/*
 * Lists the level rewards and has the server pay or reset them. The table's records are the shared
 * state: GetLevelBonusStateString writes a reply's marks to them, each cell's SetData reads them
 * and raises m_isGetAble, and UpdateList counts what can be claimed. Marks must therefore be
 * stored before the list is redrawn, an order that both reply handlers keep.
 */
#include "shop/LevelBonusWindow.h"

#include "base/Numbers.h"
#include "base/Parse.h"
#include "engine/widgets/Label.h"
#include "frame/Main.h"
#include "frame/ShowText.h"
#include "growth/CharCardWindow.h"
#include "net/PHPServerLayer.h"
#include "net/UserData.h"
#include "shop/LevelRewardSlot.h"
#include "tables/CharacterManager.h"
#include "tables/data/GameTableManager.h"

namespace crownlane {

namespace {

constexpr int kCloseId = 4401;
constexpr int kLobbyBadgeId = 4402;
constexpr int kLobbyBadgeRootId = 4403;
constexpr int kLobbyButtonId = 4404;
constexpr int kResetId = 4405;
constexpr int kResetCountId = 4406;
constexpr int kFirstSlotId = 4410;
constexpr int kNoHero = -1;

Table<LevelBonusTable>& Bonuses() { return Main::m_GameTableManager->m_LVB; }

}  // namespace

void LevelBonusWindow::InitGUI() {
    int id = kFirstSlotId;
    for (LevelRewardSlot*& slot : m_SlotList) {
        // The cells sit on consecutive ids, 4410 to 4424. The lambda below captures the component
        // that `added` refers to, so the binding does not depend on the loop's variables once
        // InitGUI has returned.
        LevelRewardSlot& added = FindNode(id).Add<LevelRewardSlot>();
        slot = &added;
        Bind(id++, [&added] { added.ClickGetBtn(); });
    }
    m_LobbyNoticeCntLabel = &Find<Label>(kLobbyBadgeId);
    m_LobbyNoticeCntLabelRoot = &FindNode(kLobbyBadgeRootId);
    m_LeftResetBtnObj = &FindNode(kResetId);
    m_LeftResetCntLabel = &Find<Label>(kResetCountId);
    Bind(kCloseId, &LevelBonusWindow::CloseWindow);
    Bind(kLobbyButtonId, &LevelBonusWindow::ClickLobbyLevelBonusBtn);
    Bind(kResetId, &LevelBonusWindow::ClickLevelBonusResetBtn);
}

void LevelBonusWindow::OpenWindow() {
    UpdateList();
    Window::OpenWindow();
    const int resets = Main::m_UserData->m_iLevelBonusResetCnt;
    m_LeftResetBtnObj->SetActive(resets >= 1);
    m_LeftResetCntLabel->SetText(Format("{0}/7", resets));
}

void LevelBonusWindow::UpdateList() {
    int reachable = 0;
    for (int i = 0; i < std::ssize(m_SlotList); ++i) {
        // A cell past the end of the table, or at a gap in it, is hidden and left out of the
        // badge's count.
        LevelBonusTable* bonus = i < Bonuses().SlotCount() ? Bonuses().At(i) : nullptr;
        m_SlotList[i]->SetActive(bonus != nullptr);
        if (!bonus) continue;
        // This has to run before the test below, because SetData raises m_isGetAble for the
        // account's present level.
        m_SlotList[i]->SetData(*bonus);
        if (bonus->m_isGetAble && !bonus->m_AlreadyGet) ++reachable;
    }
    m_LobbyNoticeCntLabel->SetText(Format("{0}", reachable));
}

void LevelBonusWindow::GetLevelBonusStateString(std::string_view state) {
    const auto marks = Split(state, ',');
    for (int i = 0; i < Bonuses().SlotCount(); ++i) {
        // Marks go by position in the table, not by m_Index, so a gap still uses up an element.
        // With four records, "1,0,1" marks the first and third; the fourth has no element and
        // becomes untaken.
        if (LevelBonusTable* bonus = Bonuses().At(i)) bonus->m_AlreadyGet = InRange(i, marks) && marks[i] == "1";
    }
}

void LevelBonusWindow::ClickLevelBonusResetBtn() {
    if (Main::m_UserData->m_iLevelBonusResetCnt < 0) return ShowText(Text::NoLevelBonusResets);
    Start(REQ_ResetLevelBonus());
}

Routine LevelBonusWindow::REQ_GetLevelBonus(int index) {
    return Main::m_PHPServerLayer->Send("getlevelbonus", [index](RequestPacket& keys) { keys.Add("LVBIndex", index); });
}

void LevelBonusWindow::RES_GetLevelBonus(const ReplyPacket& reply) {
    if (reply.m_Result == kResultFailed) return ShowText("");
    if (!reply.IsOk()) return;
    reply.ForEachRow([](const ReplyRow& row) {
        auto hero = std::make_shared<CharInvenData>();
        hero->m_CharIndex = row.Int(1);
        hero->m_UniqueIndex = row.Int(2);
        hero->m_CurExp = 0;
        hero->m_CurGrade = row.Count(3);
        // The balance and the marks are stored ahead of the hero test, because a reward without a
        // hero ends the row there.
        Main::m_UserData->m_JewelController.SetValue(row.Long(4));
        Main::m_LevelBonusWindow->GetLevelBonusStateString(row.Text(5));
        if (hero->m_CharIndex == kNoHero) return;
        CharacterManager& roster = *Main::m_CharacterManager;
        roster.UpdateCharAlbum(hero->m_CharIndex);
        roster.AddInvenChar(hero);
        Main::m_CharCardWindow->OpenWindow(hero, true, true);
    });
    UpdateList();
}

Routine LevelBonusWindow::REQ_ResetLevelBonus() { return Main::m_PHPServerLayer->Send("resetlevelbonus"); }

void LevelBonusWindow::RES_ResetLevelBonus(const ReplyPacket& reply) {
    if (reply.m_Result == kResultFailed) return ShowText("");
    if (!reply.IsOk()) return;
    reply.ForEachRow([](const ReplyRow& row) {
        Main::m_UserData->m_iLevelBonusResetCnt = row.Int(1);
        Main::m_UserData->m_JewelController.SetValue(row.Long(2));
        Main::m_LevelBonusWindow->GetLevelBonusStateString(row.Text(3));
    });
    // Opening again, rather than calling UpdateList alone, also redraws the reset count and shows
    // or hides its button.
    OpenWindow();
}

}  // namespace crownlane
