#pragma once

#include "growth/GrowthWindow.h"

namespace crownlane {

/// Raises a hero at its level cap by one grade, by fusing it with another such hero or for rubies.
class CharUpGradeWindow final : public GrowthWindow {
public:
    CharUpGradeWindow();

    void InitGUI() override;
    void ClickEnchantBtn() override { Start(REQ_UpGradeChar()); }
    /// Asks first; Yes is `ClickRubyEnchantBtn2`.
    void ClickRubyEnchantBtn();
    void ClickRubyEnchantBtn2() { Start(REQ_RubyUpGradeChar()); }
    Routine REQ_UpGradeChar();
    Routine REQ_RubyUpGradeChar();
    void RES_UpGradeChar(const ReplyPacket& reply) { TakeReply(reply, Payment::HeroAndGold); }
    void RES_RubyUpGradeChar(const ReplyPacket& reply) { TakeReply(reply, Payment::Rubies); }

private:
    bool isMatchingChar(const CharInvenData& hero) const override;
    void UpdatePrice() override;
    void TakeReply(const ReplyPacket& reply, Payment payment);
};

}  // namespace crownlane
