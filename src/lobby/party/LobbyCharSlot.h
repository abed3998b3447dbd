#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "lobby/party/TalkBalloon.h"
#include "tables/CharInvenData.h"

namespace crownlane {

class Figure;
class RuneSlot;
struct HeroCardWidgets;

/// One place of a party: the hero's figure and card. It finds its parts by name, and each is optional: those of
/// `HeroCardWidgets`, "Model" (a `<figure>`), "Runes" (a row of five `<runeSlot>`), "Focus" and "Talk".
/// Buttons send it "ClickChar", "ClickShowInfo" and "ClickChangeBtn".
class LobbyCharSlot : public Component {
public:
    LobbyCharSlot();
    ~LobbyCharSlot() override;

    /// A null hero empties the slot.
    void SetData(HeroPtr hero);
    void UpdateWindow();
    /// Removes the figure until the next redraw.
    void CloseWindow() { SetCharImage(nullptr); }
    void SetTalk(std::string_view text, float delay) { m_Balloon->SetTalk(text, delay); }
    /// Opens the hero's card.
    void ClickShowInfo();

    int m_CharSlotIndex = 0;
    HeroPtr m_pCharInvenData;
    Node* m_FocusObj = nullptr;
    /// What a tap and the change button do is up to the window that owns the slot.
    std::function<void(LobbyCharSlot&)> m_OnClick;
    std::function<void(LobbyCharSlot&)> m_OnChange;

private:
    void Awake() override;
    void SetCharImage(const CharInvenData* hero);

    std::unique_ptr<HeroCardWidgets> m_Card;
    Figure* m_Figure = nullptr;
    std::vector<RuneSlot*> m_RuneSlots;
    TalkBalloon* m_Balloon = nullptr;
};

}  // namespace crownlane
