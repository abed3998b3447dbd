#pragma once

#include <array>

#include "engine/scene/Routine.h"
#include "frame/Window.h"
#include "tables/data/TableEnums.h"

namespace crownlane {

class EquipSlot;
class Label;
struct MaterialMixTable;
struct ReplyPacket;

/// The equipment room: a tab for each hero class, its four slots beside a hero of that class, and the making of the
/// slot chosen. It owns the one making request, which the costume window and the making room send too.
class EquipWindow : public Window {
public:
    EquipWindow() : Window("EquipWindow") {}

    void InitGUI() override;
    void OpenWindow() override;
    void CloseWindow() override;
    void ClickSort(ArmyType armyType, int tipText);
    void UpdateWindow();

    Routine REQ_MakingItem(const MaterialMixTable& recipe, int count);
    void RES_MakingItem(const ReplyPacket& reply);
    /// Takes the materials of the recipe just made, once whatever the count, and marks a piece or a dress owned.
    void ProcessingItemCnts();

    ArmyType m_CurArmyType = ArmyType::Princess;
    const MaterialMixTable* pCurMakingItemMIX = nullptr;
    int m_CurMakingCnt = 1;
    Label* m_TipLabel = nullptr;
};

/// The four slots of one class beside the first party hero of that class. It keeps the chosen slot across classes.
class EquipSlotWindow : public Component {
public:
    void OpenWindow(ArmyType armyType);
    void UpdateWindow();
    void ShowChar(ArmyType armyType);
    void ClickSlot(int slot);
    void CloseWindow();

    std::array<EquipSlot*, 4> m_EquipSlots{};
    ArmyType m_ArmyType = ArmyType::Knight;
    int m_CurSelectedSlotIndex = 0;

private:
    void Awake() override;
};

}  // namespace crownlane
