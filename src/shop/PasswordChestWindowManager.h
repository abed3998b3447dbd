#pragma once

#include "frame/Window.h"

namespace crownlane {

class Label;
struct ReplyPacket;

/// The start of a password chest: a key and a number of tries, the fewer the richer the prize.
class PasswordChestWindowManager : public Window {
public:
    PasswordChestWindowManager() : Window("PasswordChestWindowManager") {}

    void InitGUI() override;
    /// A chest that is running opens its play window instead.
    void OpenWindow() override;
    void UpdateWindow();
    void ClickStart();
    /// The option "ClickTryN" sets N - 1 tries.
    void ChooseTries(int maxTries, int prize);

    Routine REQ_StartPasswordChest();
    void RES_StartPasswordChest(const ReplyPacket& reply);

    int m_CurMaxTryCnt = 7;

private:
    Label* m_LeftPasswordChestCntLabel = nullptr;
    Label* m_CurRewardRubyCntLabel = nullptr;
};

}  // namespace crownlane
