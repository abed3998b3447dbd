#pragma once

#include <array>
#include <cstdint>

#include "frame/Window.h"

namespace crownlane {

class Sprite;
class TextInput;
struct ReplyPacket;

/// One of the three face-down cards; the server says whether the picked one wins.
class CardGameCard : public Component {
public:
    void ClickBtn();
    /// Face down and square on.
    void Reset();
    /// Turns the card over to the face of the outcome, then tells the result.
    void ShowCard(int iSuccess);

    Node* m_Root = nullptr;
    Sprite* m_CardImage = nullptr;
    int m_iIndex = 0;
    int m_iSuccess = 0;

private:
    void ShowEndEvent();
    void TryEnd();
};

/// The bet offered after some won stages: gold on one card of three, one pick for each offer.
class CardGameWindow : public Window {
public:
    CardGameWindow() : Window("CardGameWindow") {}

    void InitGUI() override;
    void OpenWindow() override;
    void SetSelectedCard(CardGameCard& card);

    Routine REQ_TryCardGame();
    void RES_TryCardGame(const ReplyPacket& reply);

    std::int64_t m_TryGold = 0;

private:
    TextInput* m_BattingGoldInput = nullptr;
    std::array<CardGameCard*, 3> m_CardGameCard{};
    CardGameCard* m_pSelectedCard = nullptr;
    bool m_CardClickEnable = false;
};

}  // namespace crownlane
