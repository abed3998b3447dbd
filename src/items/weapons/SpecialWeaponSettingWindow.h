#pragma once

#include <string_view>
#include <vector>

#include "frame/Window.h"
#include "tables/CharInvenData.h"

namespace crownlane {

class BeforeChar;
class RecyclingList;
class WeaponExplainSlot;
struct ReplyPacket;
struct SpecialWeaponTable;

/// Hands special weapons to a hero: its weapon beside the owned ones, those of its class first. The owned counts live
/// in the records of SWT.
class SpecialWeaponSettingWindow : public Window {
public:
    SpecialWeaponSettingWindow() : Window("SpecialWeaponSettingWindow") {}

    void InitGUI() override;
    void OpenWindow(HeroPtr hero);
    void CloseWindow() override;
    void ShowChar(bool show);
    void LoadSpecialWeaponStateString(std::string_view state);

    // The Yes of the boxes that the rows ask.
    void ClickSpecialWeaponSettingBtn(const SpecialWeaponTable& weapon);
    void ClickSpecialWeaponRemoveBtn(const SpecialWeaponTable& weapon);

    Routine REQ_SettingSpecialWeapon();
    Routine REQ_RemoveSpecialWeapon();
    void RES_SettingSpecialWeapon(const ReplyPacket& reply);
    void RES_RemoveSpecialWeapon(const ReplyPacket& reply);

    HeroPtr m_TargetCharInvenData;
    const SpecialWeaponTable* m_LastSettingSpecialWeaponTable = nullptr;
    const SpecialWeaponTable* m_LastRemoveSpecialWeaponTable = nullptr;
    std::vector<const SpecialWeaponTable*> m_SortingSource;

private:
    using Window::OpenWindow;
    void Reopen() { OpenWindow(m_TargetCharInvenData); }

    RecyclingList* m_List = nullptr;
    BeforeChar* m_StatCard = nullptr;
    WeaponExplainSlot* m_CurSettingSpecialWeaponSlot = nullptr;
};

}  // namespace crownlane
