#pragma once

#include "growth/GrowthWindow.h"

namespace crownlane {

/// Tries to raise a hero's enchant level. A try that fails is paid for all the same.
class EnchantCharWindow final : public MasteryWindow {
public:
    EnchantCharWindow();

    void ClickEnchantBtn() override;
    /// Asks first; Yes is `ClickRubyEnchantBtn2`.
    void ClickRubyEnchantBtn() override;
    void ClickRubyEnchantBtn2() { Start(REQ_RubyEnchantLevelChar()); }
    Routine REQ_EnchantLevelChar() { return RequestTry("enchantlevelchar", Payment::HeroAndGold); }
    Routine REQ_RubyEnchantLevelChar() { return RequestTry("rubyenchantlevelchar", Payment::Rubies); }
    void RES_EnchantLevelChar(const ReplyPacket& reply) { TakeReply(reply, Payment::HeroAndGold); }
    void RES_RubyEnchantLevelChar(const ReplyPacket& reply) { TakeReply(reply, Payment::Rubies); }

private:
    void ShowTarget() override;
    bool IsFullyEnchanted() const;
    void TakeReply(const ReplyPacket& reply, Payment payment);
};

}  // namespace crownlane
