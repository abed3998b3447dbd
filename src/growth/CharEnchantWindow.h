#pragma once

#include "growth/GrowthWindow.h"

namespace crownlane {

/// Levels a hero up by feeding it other heroes. It also sends the level-up by black feathers, which needs no window.
class CharEnchantWindow final : public GrowthWindow {
public:
    CharEnchantWindow();

    void OpenWindow(HeroPtr target) override;
    void AddResourceChar(const HeroPtr& food) override;
    void ClickEnchantBtn() override { Start(REQ_EnchantChar()); }
    Routine REQ_EnchantChar();
    Routine REQ_EnchantCharBlackFeather(int uniqueIndex, int feathers);
    void RES_EnchantChar(const ReplyPacket& reply);
    void RES_EnchantCharBlackFeather(const ReplyPacket& reply);

private:
    void ShowTarget() override;
    void Sort(std::vector<HeroPtr>& heroes) const override { SortByChosenKey(heroes, false); }
    bool WantsMore() const override { return m_iNewExp < m_iMaxExp && GrowthWindow::WantsMore(); }
    void UpdatePrice() override;

    /// The cap of the target's grade.
    int m_iMaxExp = 0;
    /// The target's total after this feeding.
    int m_iNewExp = 0;
};

}  // namespace crownlane
