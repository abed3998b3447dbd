/*
 * Holds the deck window's battle side: the enemy preview, the element multiples, the enter, sweep
 * and elite reset buttons. The stage row m_pSST and the type m_StageType, set by OpenWindow,
 * decide nearly everything here. UpdateEnemySlot fills m_Enemies, from which the multiples are
 * worked out, and UpdateBtns looks up the area row m_pWMT that the elite counts and the drop card
 * are read from. Entering goes through the stage list for normal stages and through RunGate for
 * the other modes.
 */
#include "battle/field/BattleManager.h"
#include "battle/field/BattleMap.h"
#include "battle/stage/Stage.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "frame/Main.h"
#include "frame/MessageBoxManager.h"
#include "frame/ShowText.h"
#include "lobby/deck/DeckGates.h"
#include "lobby/deck/DeckIds.h"
#include "lobby/deck/DeckWindowManager.h"
#include "lobby/deck/EnemyPreview.h"
#include "lobby/heroes/InnCharListSlot.h"
#include "lobby/party/LobbyCharSlot.h"
#include "modes/map/SotangWindow.h"
#include "modes/map/StageListWindow.h"
#include "net/PHPServerLayer.h"
#include "net/UserData.h"
#include "tables/Char4Infos.h"
#include "tables/CharacterManager.h"
#include "tables/data/InnRules.h"
#include "tables/data/StageRules.h"
#include "wars/pvp/NewPVPCharSlot.h"

namespace crownlane {
namespace {

// With 1 used of 3 the caption ends in "(1/3)".
std::string CountedCaption(int text, int used, int limit) {
    return Format("{0} ({1}/{2})", FormatText(text), used, limit);
}

}  // namespace

// The elite flags outlive their battle, and mean nothing to the other modes.
bool DeckWindowManager::IsEliteCycle() const {
    return m_StageType == StageType::Normal && Main::m_Stage->m_isEliteNormalDungeon;
}

bool DeckWindowManager::IsEliteBoss() const {
    return m_StageType == StageType::Normal && Main::m_Stage->m_isEliteDungeon;
}

bool DeckWindowManager::IsOutOfEntries() const {
    // The area row is read only for an elite boss, since the left side is tested first. Other
    // modes need no area row.
    return IsEliteBoss() && m_pWMT->m_TodayEliteDungeonEnterCnt >= kEliteBossEntriesPerDay;
}

// Returns the party to preview for every type but PvP, which reads its enemies from a player's
// card instead.
Party DeckWindowManager::GatherEnemies() const {
    const GameTableManager& tables = *Main::m_GameTableManager;
    const int level = StageMonsterLevel(m_pSST->m_iMonsterLevel, IsEliteCycle(), IsEliteBoss());
    switch (m_StageType) {
        // These enemies were handed in through SetLogBridgeEnemies and not taken from the stage's
        // monster group.
        case StageType::LogBridge: return m_LogBridgeEnemies;
        // One boss fills the first slot, at the level worked out from the stage.
        case StageType::Raid: return {MakePreviewMonster(tables, m_pRaidBossTable->m_BossCHTIndex, level)};
        default: break;
    }
    const MonsterGroupTable* group = tables.Find_MGT_Table(m_pSST->m_iMGT_Index);
    // A stage without a monster group shows no enemies.
    if (!group) return {};
    const auto& boss = Main::m_Stage->Mode(m_StageType).m_BossCharIndex;
    // The world boss mode may supply a function that names its boss. If it has not set one, the
    // group is previewed as it stands.
    if (m_StageType == StageType::WorldBoss && boss) return PreviewMonsters(tables, *group, level, boss());
    return PreviewMonsters(tables, *group, level);
}

void DeckWindowManager::SetLogBridgeEnemies(const Party& enemies) {
    // Stored even while the window is closed or shows another mode; the next UpdateEnemySlot for
    // this mode picks it up.
    m_LogBridgeEnemies = enemies;
    if (m_isVisible && m_StageType == StageType::LogBridge) UpdateEnemySlot();
}

void DeckWindowManager::UpdateEnemySlot() {
    const bool isPvP = m_StageType == StageType::PVP;
    if (isPvP) {
        UpdateEnemyPvP();
    } else {
        m_Enemies = GatherEnemies();
    }
    for (int slot = 0; slot < kPartySize; ++slot) {
        // Duels keep all enemy slots visible, even empty ones. Other types hide a slot that has no
        // enemy.
        m_EnemyCharSlot[slot]->SetActive(IsDuel(m_StageType) || m_Enemies[slot]);
        m_EnemyCharSlot[slot]->SetData(m_Enemies[slot]);
    }
    // Comes last because the multiples are computed from m_Enemies.
    UpdateElementMultipleLabel();
}

void DeckWindowManager::UpdateEnemyPvP() {
    const NewPVPCharSlot* card = m_pNewPVPCharSlot;
    // Emptied before the checks, so a missing card does not leave the previous opponent on show.
    m_Enemies = {};
    if (!card || !card->m_UserData) return;
    // Notes the chosen card's slot in the client's start info, so merely showing the opponent also
    // changes what the battle start holds.
    Main::m_BattleManager->m_ClientStageStartInfo.iLevelIndex = card->m_iSlotIndex;
    const FriendData& holder = *card->m_UserData;
    m_Enemies = ReadShownParty(holder.m_strChar4Infos, holder.m_CurSelectedChar, *Main::m_GameTableManager);
}

float DeckWindowManager::GetCurAttackElementMultiple() const {
    return ElementMultiples::Between(Main::m_CharacterManager->m_MYChars, m_Enemies).m_Attack;
}

float DeckWindowManager::GetCurDefenceElementMultiple() const {
    return ElementMultiples::Between(Main::m_CharacterManager->m_MYChars, m_Enemies).m_Defence;
}

// Both numbers are computed afresh from the party and m_Enemies, so this must run after either
// changes. With one decimal, 1.25 and 1.3 may look alike.
void DeckWindowManager::UpdateElementMultipleLabel() {
    Find<Label>(DeckId::kMultiples)
        .SetText(Format("Ally ATK x{0:F1}\nEnemy ATK x{1:F1}", GetCurAttackElementMultiple(),
                        GetCurDefenceElementMultiple()));
}

void DeckWindowManager::UpdateMap() {
    // The modes fight on maps of their own, each dressed as one of the regions.
    Find<Sprite>(DeckId::kMap).SetSprite(Format("vista_{0}", RegionOfMap(m_pSST->m_UseMapIndex)));
}

void DeckWindowManager::UpdateDropCharCard() {
    FindNode(DeckId::kDropCardRoot).SetActive(IsEliteBoss());
    // Reads the area row that UpdateBtns looked up, so UpdateBtns has to run first.
    if (IsEliteBoss()) m_pInnCharListSlot->SetData(MakePreviewHero(*Main::m_GameTableManager, m_pWMT->m_DropCardIndex));
}

void DeckWindowManager::UpdateBtns() {
    // Looked up before anything else, because IsOutOfEntries and the captions below read it. The
    // lookup can yield null, and the row is used only for an elite boss.
    m_pWMT = Main::m_GameTableManager->Find_WMT_Table(m_pSST->m_WMTCategory);
    // An elite boss outside the elite cycle still counts as ordinary here: it keeps the sweep
    // button but shows no ticket cost.
    const bool isOrdinaryCycle = m_StageType == StageType::Normal && !IsEliteCycle();
    FindNode(DeckId::kSweep).SetActive(isOrdinaryCycle);
    FindNode(DeckId::kTicketCostRoot).SetActive(isOrdinaryCycle && !IsEliteBoss());
    Find<Label>(DeckId::kTicketCost).SetText(Format("{0}", m_pSST->m_NeedTicketCnt));
    FindNode(DeckId::kEliteEffect).SetActive(IsEliteBoss());
    // Enter and reset share one condition, so exactly one of them is visible.
    FindNode(DeckId::kEnter).SetActive(!IsOutOfEntries());
    FindNode(DeckId::kEliteReset).SetActive(IsOutOfEntries());

    Label& enter = Find<Label>(DeckId::kEnterLabel);
    if (!IsEliteBoss()) return enter.SetText(FormatText(Text::EnterBattle));
    enter.SetText(CountedCaption(Text::EliteEnter, m_pWMT->m_TodayEliteDungeonEnterCnt, kEliteBossEntriesPerDay));
    Find<Label>(DeckId::kEliteResetLabel)
        .SetText(CountedCaption(Text::EliteReset, m_pWMT->m_TodayEliteDungeonResetCnt, kEliteResetsPerDay));
}

void DeckWindowManager::ClickEnterStage() {
    // Tested before the split by type, so no mode starts or asks for a price with an empty party.
    if (Main::m_CharacterManager->isDeckEmpty()) return ShowText(Text::EmptyParty);
    if (m_StageType != StageType::Normal) return RunGate(m_StageType, Mode(m_StageType));
    if (!IsOutOfEntries()) Main::m_StageListWindow->ClickEnterStage(*m_pSST);
}

void DeckWindowManager::ClickSotang() {
    // Saves a changed party before the sweep window takes over.
    isChangeCharExistChange();
    Main::m_SotangWindow->OpenWindow(*m_pSST);
}

void DeckWindowManager::ClickEliteResetBtn() {
    // Only the day's limit is tested before the question. The rubies are tested in
    // ClickEliteResetOK, just before the request is sent.
    if (m_pWMT->m_TodayEliteDungeonResetCnt >= kEliteResetsPerDay) return ShowText(Text::EliteResetLimit);
    Main::m_MessageBoxManager->Add_Message(GameMessageType::EliteDungeonReset, FormatText(Text::AskEliteReset));
}

void DeckWindowManager::ClickEliteResetOK() {
    if (!Main::m_UserData->m_JewelController.isEnoughValue(kEliteResetRubies)) return ShowText(Text::NotEnoughRubies);
    Start(REQ_resetelitedungeon());
}

Routine DeckWindowManager::REQ_resetelitedungeon() {
    return Main::m_PHPServerLayer->Send(
        "resetelitedungeon", [this](RequestPacket& keys) { keys.Add("WMTIndex", m_pWMT->m_Index); }, kDropWhenBusy);
}

void DeckWindowManager::RES_resetelitedungeon(const ReplyPacket& reply) {
    if (reply.m_Result == kResultFailed) ShowText("");
    if (!reply.IsOk()) return;
    // The server has taken the price, and the reply carries no total.
    Main::m_UserData->m_JewelController.AddValue(-kEliteResetRubies);
    // Column 1 of the row names the area. It need not be the one on show, so the counts are
    // changed in the found row, and UpdateBtns looks up the shown stage's area again.
    reply.ForEachRow([this](const ReplyRow& row) {
        WorldMapTable* area = Main::m_GameTableManager->Find_WMT_Table(row.Int(1));
        // UpdateBtns reads m_pSST, which is null until the window has been opened for a stage.
        if (!area || !m_pSST) return;
        area->m_TodayEliteDungeonEnterCnt = 0;
        ++area->m_TodayEliteDungeonResetCnt;
        UpdateBtns();
        ShowText(Text::ResetDone);
        Main::m_StageListWindow->UpdateList();
    });
}

}  // namespace crownlane
