/*
 * Floating texts come from a pool: AddRewardText reuses a text that has finished or clones the
 * template, picks its layer, reserves a stacking slot and starts its flight. Finish returns it to
 * the pool, either when its fade ends or when a clear cuts it short. InitGUI must come first,
 * since it fetches the root and the template and notes the home to which Unlodge returns.
 */
#include "frame/RewardTextManager.h"

#include <algorithm>

#include "engine/scene/Time.h"
#include "engine/scene/Tween.h"
#include "engine/widgets/Label.h"
#include "frame/ErrorList.h"
#include "frame/Main.h"
#include "net/UserData.h"
#include "tables/data/GameTableManager.h"

namespace crownlane {
namespace {

constexpr int kRootId = 7301;
constexpr int kTemplateId = 7399;
constexpr float kSlotHeight = 40;
constexpr float kRestSeconds = 3;
constexpr float kVanishSeconds = 0.5f;
/// Where the texts start in a window's place, so that the first rests at the place's top.
constexpr float kLodgedHeight = -46;

}  // namespace

void RewardText::initialize(std::string_view message, int slot) {
    m_Enable = true;
    m_Born = GetTime().m_Now;
    Node& node = GetNode();
    Label& label = *node.FindBelow<Label>();
    label.SetText(message);
    label.SetActive(!message.empty());
    // Slot 2 starts at -80, rests at 20 and flies off towards 320.
    node.SetY(-kSlotHeight * static_cast<float>(slot));
    node.SetOpacity(1);
    node.SetActive(true);

    const float restingHeight = node.Position().y + 100;
    Tween::MoveY(node, restingHeight, {1, Ease::OutQuart});
    // The rise takes the first second. Flying off and fading both wait until second 3 and end
    // together at 3.5, when Finish frees the text.
    Tween::MoveY(node, restingHeight + 300, {kVanishSeconds, Ease::InQuart, kRestSeconds});
    Tween::FadeTo(node, 0, {.m_Time = kVanishSeconds, .m_Delay = kRestSeconds, .m_OnComplete = [this] { Finish(); }});
}

void RewardText::Finish() {
    m_Enable = false;
    // A text ended early still has its delayed fade pending, which would otherwise call Finish on
    // it during its next flight.
    Tween::StopAll(GetNode());
    SetActive(false);
}

void RewardTextManager::InitGUI() {
    m_DamageShowRoot = &FindNode(kRootId);
    m_Home = m_DamageShowRoot->Parent();
    // Lodge overwrites the root's height, so the original is kept for Unlodge.
    m_HomeHeight = m_DamageShowRoot->Position().y;
    m_RewardTextPrefab = &FindNode(kTemplateId);
}

void RewardTextManager::AddRewardText(std::string_view message) {
    const auto free = std::ranges::find(m_RewardTextList, false, &RewardText::m_Enable);
    RewardText* text =
        free != m_RewardTextList.end()
            ? *free
            : m_RewardTextList.emplace_back(&m_RewardTextPrefab->Clone(*m_DamageShowRoot).Add<RewardText>());
    Node& layer = m_InLobby && m_LobbyPlace && m_LobbyPlace->IsShown() ? *m_LobbyPlace : *m_DamageShowRoot;
    // A reused text may still hang in the layer of its last flight.
    if (text->GetNode().Parent() != &layer) text->GetNode().SetParent(layer);
    text->initialize(message, GetEmptyDamageSpaceIndex());
}

// The flag covers only what is added while `raise` runs, not what a callback adds afterwards.
void RewardTextManager::InLobby(const std::function<void()>& raise) {
    m_InLobby = true;
    raise();
    m_InLobby = false;
}

// Reserves the lowest slot whose time is up: three texts at once take 0, 1 and 2, and one added 3
// seconds later gets 0 again. Finish does not give a slot back early, so texts added just after a
// Clear still start below the reserved ones.
int RewardTextManager::GetEmptyDamageSpaceIndex() {
    const double now = GetTime().m_Now;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (m_fDamageSpaceCoolTime[slot] > now + kTimeSlack) continue;
        m_fDamageSpaceCoolTime[slot] = now + kRestSeconds;
        return slot;
    }
    // With all 200 slots taken, the text shares slot 0 and leaves its time as it was.
    return 0;
}

void RewardTextManager::AddGain(int text, std::int64_t amount) {
    if (amount > 0) AddRewardText(FormatText(text, amount));
}

void RewardTextManager::AddExp(std::int64_t amount) { AddGain(Text::GainedExp, amount); }
void RewardTextManager::AddRuby(std::int64_t amount) { AddGain(Text::GainedRubies, amount); }
void RewardTextManager::AddPWChest(std::int64_t amount) { AddGain(Text::GainedChestKeys, amount); }
void RewardTextManager::AddGold(std::int64_t amount) { AddGain(Text::GainedGold, amount); }
void RewardTextManager::AddTicket(std::int64_t amount) { AddGain(Text::GainedTickets, amount); }
void RewardTextManager::AddEnchantStoneChest(std::int64_t amount) { AddGain(Text::GainedEnchantStones, amount); }
void RewardTextManager::AddMedal(std::int64_t amount) { AddGain(Text::GainedMedals, amount); }

void RewardTextManager::AddMITItem(int itemIndex, int count) {
    const MaterialItemTable* item = Main::m_GameTableManager->Find_MIT_Table(itemIndex);
    if (!item || count == 0) return;
    const std::string& name = item->m_ItemName[Main::m_UserData->m_SelectedLanguageIndex];
    AddRewardText(FormatText(Text::GainedMaterial, item->m_Grade, name, count));
}

void RewardTextManager::Lodge(Node& place) {
    if (m_DamageShowRoot->Parent() == &place) return;
    // Texts in flight under the root move along with it; those in the lobby's layer stay there.
    m_DamageShowRoot->SetParent(place);
    m_DamageShowRoot->SetY(kLodgedHeight);
}

void RewardTextManager::Unlodge() {
    if (m_DamageShowRoot->Parent() == m_Home) return;
    m_DamageShowRoot->SetParent(*m_Home);
    m_DamageShowRoot->SetY(m_HomeHeight);
}

void RewardTextManager::Clear() {
    for (RewardText* text : m_RewardTextList) text->Finish();
}

void RewardTextManager::ClearEarlier() {
    const double now = GetTime().m_Now;
    for (RewardText* text : m_RewardTextList) {
        // A text of this frame has m_Born equal to now and is kept.
        if (text->m_Enable && text->m_Born < now) text->Finish();
    }
}

}  // namespace crownlane
