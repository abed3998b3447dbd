#pragma once

#include <string_view>

#include "frame/Window.h"
#include "items/runes/OwnedRuneList.h"

namespace crownlane {

class Label;
class Slider;
struct ReplyPacket;

/// Makes runes from pieces and gold, or from rubies, one or up to a thousand at a time, and lists the owned runes
/// for extraction. The owned counts live in the records of RNT.
class RuneMakeWindow : public Window {
public:
    RuneMakeWindow() : Window("RuneMakeWindow") {}

    void InitGUI() override;
    void OpenWindow() override;
    void LoadRuneStateString(std::string_view state);
    void ChangeMakeCntSlider();
    void ClickRuneMakeBtn();
    void ClickPremiumRuneMakeBtn();

    Routine REQ_MakeRune();
    Routine REQ_MakeRuneMulti(int count);
    Routine REQ_MakePremiumRune();
    Routine REQ_MakePremiumRuneMulti(int count);
    void RES_MakeRune(const ReplyPacket& reply);
    void RES_MakeRuneMulti(const ReplyPacket& reply);
    void RES_MakePremiumRune(const ReplyPacket& reply);
    void RES_MakePremiumRuneMulti(const ReplyPacket& reply);

    int m_CurSellCnt = 1;
    OwnedRuneList m_List;

private:
    void UpdateLabels();
    void ShowPieces();
    void ShowResult(const RuneTable* rune);
    void TakeSingle(const ReplyPacket& reply, bool premium);
    void TakeBatch(const ReplyPacket& reply, bool premium);

    Slider* m_CountSlider = nullptr;
};

}  // namespace crownlane
