#pragma once

#include "frame/Window.h"
#include "tables/CharInvenData.h"

namespace crownlane {

class CharCardInfoSlot;
struct ReplyPacket;

/// One hero, large: how the game presents a new or grown hero, and how the player inspects any other.
class CharCardWindow final : public Window {
public:
    /// How long a hero won in a battle is shown before the result.
    static constexpr float kResultSeconds = 3;

    CharCardWindow() : Window("CharCardWindow") {}

    void InitGUI() override;
    /// With `showEffect` the card starts face down and turns over.
    void OpenWindow(HeroPtr hero, bool showEffect, bool showStory);
    void UpdateWindow();
    void CloseWindow() override;

    void ClickEnchantBtn();
    void ClickMasterChar();
    void ClickGetCharByPiece();
    void ClickGoMap();
    Routine REQ_setmasterchar();
    Routine REQ_getcardchar();
    void RES_setmasterchar(const ReplyPacket& reply);
    void RES_getcardchar(const ReplyPacket& reply);

    HeroPtr m_pCurCharInvenData;
    CharCardInfoSlot* m_CharCardInfoSlot = nullptr;
    /// Set both right after opening: the card closes itself when the time is up, and then opens the battle's result.
    bool m_ResultOpen = false;
    float fCloseTime = kResultSeconds;

private:
    using Window::OpenWindow;

    void Update() override;
    void ShowPicture() const;
    void Reveal(bool showEffect);
};

}  // namespace crownlane
