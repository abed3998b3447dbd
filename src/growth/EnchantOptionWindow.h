#pragma once

#include "growth/GrowthWindow.h"

namespace crownlane {

/// Replaces a hero's options by four that the server draws.
class EnchantOptionWindow final : public MasteryWindow {
public:
    EnchantOptionWindow();

    void ClickEnchantBtn() override { Start(REQ_EnchantOptionChar()); }
    /// Asks first; Yes is `ClickRubyEnchantBtn2`.
    void ClickRubyEnchantBtn() override;
    void ClickRubyEnchantBtn2() { Start(REQ_RubyEnchantOptionChar()); }
    Routine REQ_EnchantOptionChar() { return RequestTry("enchantoptionchar", Payment::HeroAndGold); }
    Routine REQ_RubyEnchantOptionChar() { return RequestTry("rubyenchantoptionchar", Payment::Rubies); }
    void RES_EnchantOptionChar(const ReplyPacket& reply) { TakeReply(reply, Payment::HeroAndGold); }
    void RES_RubyEnchantOptionChar(const ReplyPacket& reply) { TakeReply(reply, Payment::Rubies); }

private:
    void ShowTarget() override;
    /// Lists what the target's class can draw.
    void UpdateEnchantOptionList() const;
    void TakeReply(const ReplyPacket& reply, Payment payment);
};

}  // namespace crownlane
