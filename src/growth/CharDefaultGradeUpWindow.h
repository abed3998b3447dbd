#pragma once

#include "growth/GrowthWindow.h"

namespace crownlane {

/// Turns a hero of a kind born at grade 7 into that kind's higher form, for another of its family and gold.
class CharDefaultGradeUpWindow final : public GrowthWindow {
public:
    CharDefaultGradeUpWindow();

    void ClickEnchantBtn() override { Start(REQ_chardefaultgradeup()); }
    Routine REQ_chardefaultgradeup() { return Request("chardefaultgradeup", Payment::HeroAndGold); }
    void RES_chardefaultgradeup(const ReplyPacket& reply);

private:
    void ShowTarget() override;
    bool isMatchingChar(const CharInvenData& hero) const override;
    void UpdatePrice() override;
};

}  // namespace crownlane
