#pragma once

#include "items/common/EnchantPopupWindow.h"
#include "tables/CharInvenData.h"

namespace crownlane {

class SpecialWeaponSlot;
struct ReplyPacket;
struct SpecialWeaponTable;

/// Raises the special weapon that a hero carries by one level. On success the hero carries the next weapon.
class EnchantWeaponWindow : public EnchantPopupWindow {
public:
    EnchantWeaponWindow();

    void InitGUI() override;
    void OpenWindow(HeroPtr hero);
    void CloseWindow() override;
    Routine REQ_EnchantWeapon();
    void RES_EnchantWeapon(const ReplyPacket& reply);

    HeroPtr m_pCharInvenData;

private:
    using Window::OpenWindow;
    const SpecialWeaponTable* Weapon() const;
    const EnchantPercentTable* Step() const override;
    void DrawCurrent() override;
    float NextValue() const override;
    Routine Send() override { return REQ_EnchantWeapon(); }

    SpecialWeaponSlot* m_WeaponSlot = nullptr;
};

}  // namespace crownlane
