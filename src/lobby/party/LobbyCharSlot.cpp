/*
 * Draws one party place from its hero: card, figure and runes. SetData stores the hero and
 * UpdateWindow redraws everything from him, so call UpdateWindow again after his record has
 * changed. Taps go to the callbacks of the owning window, and the info button opens the hero's
 * card directly.
 */
#include "lobby/party/LobbyCharSlot.h"

#include "engine/figure/Figure.h"
#include "engine/scene/Node.h"
#include "frame/Main.h"
#include "growth/CharCardWindow.h"
#include "items/runes/RuneSlot.h"
#include "lobby/heroes/HeroCardWidgets.h"
#include "tables/CharacterManager.h"
#include "tables/data/GameTableManager.h"

namespace crownlane {

LobbyCharSlot::LobbyCharSlot() = default;
// Defined here because the header only declares HeroCardWidgets, and unique_ptr needs the whole
// type to destroy it.
LobbyCharSlot::~LobbyCharSlot() = default;

void LobbyCharSlot::Awake() {
    Node& node = GetNode();
    m_Card = std::make_unique<HeroCardWidgets>(node);
    m_Balloon = &node.Add<TalkBalloon>();
    m_FocusObj = node.Find("Focus");
    if (Node* model = node.Find("Model")) m_Figure = model->FindBelow<Figure>();
    if (Node* runes = node.Find("Runes")) {
        for (const auto& cell : runes->Children()) m_RuneSlots.push_back(&cell->Add<RuneSlot>());
    }
    Handle("ClickShowInfo", [this] { ClickShowInfo(); });
    Handle("ClickChar", [this] {
        if (m_OnClick) m_OnClick(*this);
    });
    Handle("ClickChangeBtn", [this] {
        if (m_OnChange) m_OnChange(*this);
    });
}

void LobbyCharSlot::SetData(HeroPtr hero) {
    // Otherwise the new hero would speak the lines still waiting for the last one.
    m_Balloon->Silence();
    m_pCharInvenData = std::move(hero);
    UpdateWindow();
}

void LobbyCharSlot::UpdateWindow() {
    // A hero without a table entry is drawn like an empty place.
    const CharInvenData* hero = m_pCharInvenData && m_pCharInvenData->pCHT ? m_pCharInvenData.get() : nullptr;
    hero ? m_Card->Show(*hero, "Lv.{0}") : m_Card->ShowEmpty();
    if (m_Figure) SetCharImage(hero);
    const CharInvenData::Runes& runes = hero ? hero->m_RuneIndexes : CharInvenData::kLockedRunes;
    for (size_t i = 0; i < m_RuneSlots.size(); ++i) {
        // The row must not have more cells than the hero has rune entries, since at() throws
        // beyond the end.
        m_RuneSlots[i]->SetData(Main::m_GameTableManager->Find_RNT_Table(runes.at(i)));
        m_RuneSlots[i]->SetActive(runes.at(i) != CharInvenData::kLockedRuneSlot);
    }
}

void LobbyCharSlot::SetCharImage(const CharInvenData* hero) {
    if (!hero) return m_Figure->Clear();
    m_Figure->Load(hero->pCHT->m_ModelName);
    Main::m_CharacterManager->SetWeaponImg(m_Figure->GetNode(), *hero);
}

void LobbyCharSlot::ClickShowInfo() {
    if (m_pCharInvenData) Main::m_CharCardWindow->OpenWindow(m_pCharInvenData, false, false);
}

}  // namespace crownlane
