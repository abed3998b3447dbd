#pragma once

#include <array>
#include <string_view>

#include "engine/scene/Component.h"

namespace crownlane {

class Button;
class Label;
class Sprite;

/// One dial of the chest's code. A digit hinted right locks green.
class PasswardChestPlayingbtn : public Component {
public:
    void Awake() override;
    void SetLastState(int num, int state);
    void ClickUpBtn();
    void ClickDownBtn();

    int m_CurNum = 0;
    int m_LastState = 0;

private:
    void ShowNum();

    Label* m_NumLabel = nullptr;
    Button* m_UpBtn = nullptr;
    Button* m_DownBtn = nullptr;
};

/// One digit of a try in the history, coloured by its hint.
class PasswordChestPalySlotNumber : public Component {
public:
    void Awake() override;
    void Init(int num, int state);

private:
    Sprite* m_ColorBG = nullptr;
    Label* m_NumLabel = nullptr;
};

/// One try of the history: its number and its four digits.
class PasswordChestPalySlot : public Component {
public:
    void Awake() override;
    /// Also sets the dials to the digits of the try.
    void SetData(int iCnt, std::string_view state);

    bool m_isUse = false;

private:
    Label* m_CurMaxCntLabel = nullptr;
    std::array<PasswordChestPalySlotNumber*, 4> m_PasswordChestPalySlotNumbers{};
};

}  // namespace crownlane
