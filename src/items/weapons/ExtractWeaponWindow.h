#pragma once

#include "items/common/CountPopupWindow.h"

namespace crownlane {

struct ReplyPacket;
struct SpecialWeaponTable;

/// Breaks owned special weapons of one kind into enchant stones, for gold.
class ExtractWeaponWindow : public CountPopupWindow {
public:
    ExtractWeaponWindow();

    void InitGUI() override;
    void OpenWindow(const SpecialWeaponTable& weapon);
    void UpdateWindow() override;
    void ClickBtn();

    Routine REQ_ExtractWeapon();
    void RES_ExtractWeapon(const ReplyPacket& reply);

    const SpecialWeaponTable* m_pSWT = nullptr;
    std::int64_t m_iNeedGold = 0;
};

}  // namespace crownlane
