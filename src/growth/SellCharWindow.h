#pragma once

#include "growth/HeroPickWindow.h"

namespace crownlane {

/// Sells up to twenty heroes at once. Automatic selling fills its list too, and sells without showing it.
class SellCharWindow final : public HeroPickWindow {
public:
    SellCharWindow();

    void OpenWindow() override;
    void CloseWindow() override;
    void AddResourceChar(const HeroPtr& hero) override;
    /// Leaves the candidates as they are.
    void AddResourceCharSummonWindow(const HeroPtr& hero);
    /// Sells the listed heroes, but for any that has been locked, stored, fielded or used up since it was listed.
    void ClickEnchantBtn() override;
    Routine REQ_SellChar();
    void RES_SellChar(const ReplyPacket& reply);

    /// The sale is automatic, so its reply shows nothing. Opening the window clears it.
    bool m_NoOpenWindow = false;

private:
    void Sort(std::vector<HeroPtr>& heroes) const override { SortByChosenKey(heroes, true); }
    void UpdatePrice() override;

    std::int64_t m_GoldValue = 0;
    std::int64_t m_RubyValue = 0;
};

}  // namespace crownlane
